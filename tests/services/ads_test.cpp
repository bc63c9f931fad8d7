/*
 * Shows ads and sends events through the services on stepped time, then checks the answers and the
 * files that the local providers write. AdsTest records each callback in `answers`, while the
 * rotation test puts fakes in the providers' place. An ad is still up after 1 second and over by
 * 2.2, and the RunFor lengths rest on that.
 */
#include "core/data/data_values.h"
#include "core/interfaces/analitycs.h"
#include "core/references/lookup.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/pointer.h"
#include "services/ads/ads_container.h"
#include "services/app_services_fixture.h"
#include "services/local/local_ad_mediation.h"
#include "services/local/local_analytics.h"

namespace Qavo {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

class AdsTest : public AppServicesTest {
 protected:
  AdsTest() {
    for (const char* service : {"AdsProvider", "Analitycs", "AppMetrica", "AppsFlyer"}) Add(service);
    Boot();
    Frames(3);
  }

  // A watched "rewarded" is recorded as "rewarded+", an unwatched one as "rewarded-", and a show
  // without an answer leaves no trace.
  void Show(const std::string& placement) {
    ads->ShowAds(placement,
                 [this, placement](bool watched) { answers.push_back(placement + (watched ? "+" : "-")); });
  }

  IADS* ads = Add<IADS>("Ads");
  Strings answers;
};

TEST_F(AdsTest, AnAdBlocksTheScreenThenPaysItsOwnCallerOnce) {
  // Game time stands still here, so the ad can end only if it counts unscaled time.
  Time::SetScale(0);
  ASSERT_TRUE(ads->AdAvailable("rewarded"));
  Show("rewarded");
  RunFor(1);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Pointer::IsOverUI(Screen::Size() * 0.1f));
  EXPECT_FALSE(ads->AdAvailable(""));
  RunFor(1.2f);
  EXPECT_FALSE(Pointer::IsOverUI(Screen::Size() * 0.1f));
  EXPECT_EQ(EventsIn("analytics.jsonl"),
            Strings{"video_ads_watch: placement: rewarded; result: True; type: AppLovin; "});
  EXPECT_EQ(EventsIn("attribution.jsonl"),
            Strings{"ad_watched: placement: rewarded; result: True; type: AppLovin; "});

  // Both placements use one ad unit.
  Show("");
  RunFor(2.2f);
  // A second reward for a show already paid must add neither an answer nor an event.
  Scene::FindComponent<LocalAdMediation>()->rewarded.reward("ad-unit-0000000000000000/0000000000", "again",
                                                            1);
  EXPECT_EQ(answers, (Strings{"rewarded+", "+"}));
  EXPECT_EQ(EventsIn("analytics.jsonl").size(), 2);
}

TEST_F(AdsTest, OnlyAFailedDisplayAnswersWithoutAReward) {
  const std::pair<AdOutcome, const char*> shows[] = {{AdOutcome::Skip, "rewarded"},
                                                     {AdOutcome::Reward, "interstitial"},
                                                     {AdOutcome::Reward, "unknown"},
                                                     {AdOutcome::Fail, ""}};
  // The failing show must stay last: its "-" would break the check for empty answers in any later
  // pass.
  for (const auto& [outcome, placement] : shows) {
    LocalAdMediation::outcome = outcome;
    Show(placement);
    EXPECT_TRUE(answers.empty());
    RunFor(2.2f);
    EXPECT_TRUE(ads->AdAvailable("") && ads->AdAvailable("interstitial")) << placement;
  }
  EXPECT_EQ(answers, Strings{"-"});
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainEveryThreeSeconds) {
  Show("rewarded");
  // Set while the first ad is up, so that the load after it fails. The checks fall 4.2 and 5.4
  // seconds after the show, on either side of the retry.
  LocalAdMediation::outcome = AdOutcome::None;
  RunFor(2.2f);
  LocalAdMediation::outcome = AdOutcome::Reward;
  RunFor(2);
  EXPECT_FALSE(ads->AdAvailable("rewarded"));
  EXPECT_TRUE(Logged("All ads is not AVAILABLE"));
  RunFor(1.2f);
  EXPECT_TRUE(ads->AdAvailable("rewarded"));
}

// Adds its letter to the shared string at each show and never calls the callback, so a null one
// will do. ServiceKey reads `key`, so OnCreated is called in the constructor's body, once `key` is
// set.
struct FakeProvider : StaticPattern, IADS {
  FakeProvider(StaticType as, char letter, std::string& shows) : key(as), letter(letter), shows(shows) {
    OnCreated();
  }
  StaticType ServiceKey() const override { return key; }
  void Init() override {}
  bool AdAvailable(const std::string&) override { return available; }
  void ShowAds(const std::string&, Callback) override { shows += letter; }

  StaticType key;
  char letter;
  std::string& shows;
  bool available = true;
};

TEST_F(AppServicesTest, ShowsRotateByTheWeightAndOrderRecords) {
  std::string shows;
  FakeProvider a(StaticType::AdsAdmob, 'A', shows), b(StaticType::AdsFacebook, 'B', shows),
      c(StaticType::AdsVeyla, 'C', shows);
  // "longs.season" starts at 5.
  auto* ads = Add<IADS>("Ads", R"("AdsContainer": {"advertisements": [
      {"staticType": "AdsVeyla", "count": 0, "dataLongId": "", "dataLongOrderId": "longs.season"},
      {"staticType": "AdsAdmob", "dataLongId": "longs.kills", "dataLongOrderId": "longs.daily"},
      {"staticType": "AdsFacebook", "dataLongId": "", "dataLongOrderId": ""}]})");
  Boot();
  const auto set = [](const char* id, int value) { GetData<DataLong>(ReferenceType::Longs, id)->Set(value); };
  const auto run = [&](int count) {
    while (count--) ads->ShowAds("any", nullptr);
    return std::exchange(shows, "");
  };

  set("longs.kills", 2);
  // A takes two turns a round, the value of longs.kills, to B's one; C, with count 0, takes none.
  EXPECT_EQ(run(6), "AABAAB");
  set("longs.daily", 3);
  // An order of 3 puts A behind B: lower orders go first.
  EXPECT_EQ(run(6), "BAABAA");
  a.available = b.available = false;
  // A zero count keeps C out of the rotation only while another provider has an ad.
  EXPECT_EQ(run(3), "CCC");
  c.available = false;
  EXPECT_FALSE(ads->AdAvailable("any"));
}

TEST_F(AppServicesTest, EventsReachOnlyTheListedBackends) {
  auto* analitycs = Add<IAnalitycs>(
      "Analitycs", R"("Analitycs": {"eventsAnalitycs": ["Amplitude", "AppsFlyer", "Facebook"]})");
  Add("AppMetrica");
  Add("Amplitude");
  const auto* social = Add<LocalSocial>("Facebook");
  Frames();
  analitycs->SendEvent("rateUs", Json::Object({{"rate", 3}}));
  EXPECT_EQ(EventsIn("social.jsonl"), Strings{"rateUs: rate: 3; "});
  // AppMetrica is running but not listed, so it must write nothing.
  EXPECT_TRUE(EventsIn("analytics.jsonl").empty());

  Scene::SetPaused(true);
  Scene::SetPaused(false);
  EXPECT_EQ(social->activations, 2);
}

TEST_F(AdsTest, TheKeysComeBackThoughTypingEndedDuringTheAd) {
  Input::SetTyping(true);
  Show("rewarded");
  RunFor(1);
  // Typing ends while the ad is up, so restoring the state from before the ad would leave typing
  // on.
  Input::SetTyping(false);
  RunFor(1.2f);
  EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Qavo
