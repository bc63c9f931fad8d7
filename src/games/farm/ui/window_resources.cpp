/*
 * Keeps the currency, income and level readouts current and animates collected things into them.
 * Init ties the readouts to the data they depend on, so the Update methods run on change, while
 * collecting arrives as messages in Reaction, which hands the source image or rect to an
 * animation. The animations fly copies under goldAnimationParent or expAnimationParent, and Land
 * ends such a flight by destroying the copy and playing a sound. The flights are for show: the
 * numbers come from the data alone.
 */
#include "games/farm/ui/window_resources.h"

#include "core/data/data_values.h"
#include "core/helpers/random_helpers.h"
#include "core/references/rank.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {
namespace {

// The shop subtracts this from the index of its home tab: 4 - 4 = 0 opens the first tab.
constexpr int kGemsTab = 4;  // counted back from the shop's last
constexpr int kStars = 5, kSiloCoins = 20;
constexpr float kStagger = 0.05f;  // seconds between two flyers

}  // namespace

void WindowResources::Describe(Fields<WindowResources>& fields) {
  fields.Base<WindowFarm>()
      .Required("goldValue", &WindowResources::goldValue)
      .Required("ipsValue", &WindowResources::ipsValue)
      .Required("gemsValue", &WindowResources::gemsValue)
      .Required("seedsValue", &WindowResources::seedsValue)
      .Required("plantsValue", &WindowResources::plantsValue)
      .Required("levelValue", &WindowResources::levelValue)
      .Required("seedsButton", &WindowResources::seedsButton)
      .Required("plantsButton", &WindowResources::plantsButton)
      .Required("gemsButton", &WindowResources::gemsButton)
      .Required("statButton", &WindowResources::statButton)
      .Required("goldIcon", &WindowResources::goldIcon)
      .Required("levelBar", &WindowResources::levelBar)
      .Required("goldAnimationParent", &WindowResources::goldAnimationParent)
      .Required("expAnimationParent", &WindowResources::expAnimationParent)
      .Optional("soundMAC", &WindowResources::soundMAC)
      .Optional("soundEAC", &WindowResources::soundEAC);
}

void WindowResources::Init() {
  WindowMainScreen::Init();
  Registry::AddSubscriber(StaticType::RankSystem, this);
  // The income rate has several sources, and each must lead to the same update, or the figure
  // would go stale when that source changes.
  const auto rateFollows = [this](Signal<>& signal) {
    signal.Add(this, &WindowResources::UpdateIncomePerSecond);
  };
  for (DataSlotFarm* slot : Player::Slots()->Records()) rateFollows(slot->OnLocalBonusesModChanged);
  rateFollows(Player::Plants()->OnProfitGlobalModChanged);
  rateFollows(Player::Plants()->OnIntervalGlobalModChanged);
  rateFollows(Player::Plants()->OnChangedCollection);
  Watch(Player::Slots(), &WindowResources::UpdateIncomePerSecond);
  Watch(GetDatas(ReferenceType::Resources), &WindowResources::UpdateResources);
  Watch(Player::Experience(), &WindowResources::UpdateExp);
  Registry::AddSubscriber(StaticType::Localization, this);

  LeadTo(seedsButton, Page::SeedsInfo);
  LeadTo(plantsButton, Page::Crops);
  LeadTo(gemsButton, Page::Shop, kGemsTab);
  LeadTo(statButton, Page::Stat);
}

void WindowResources::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  switch (message) {
    case Message::RankUp: return UpdateExp();
    // The income line holds a translated phrase, so a change of language must rebuild it.
    case Message::TranslateAll: return UpdateIncomePerSecond();
    case Message::IncomeCollected:
      if (!Player::Farm()->IsBonusSunActive()) CoinAnimation(parameters.Get<Image>());
      return;
    case Message::ExpCollected: return ExpAnimation(parameters.Get<Image>());
    case Message::SiloCollect: return SiloAnimation(parameters.Get<Rect>());
    default: return;
  }
}

void WindowResources::UpdateResources() {
  goldValue->text = ToFormatNumberFarm(Player::Gold()->value, 4);
  gemsValue->text = Short(Player::Resource(kGems)->value);
  seedsValue->text = Short(Round(Player::Seeds()->value, 0));
  plantsValue->text = Format("{0}/{1}", Player::Farm()->openedPlants, Player::Plants()->Items().size());
}

void WindowResources::UpdateIncomePerSecond() {
  ipsValue->text =
      Translate("stuff_incomePerSecondShort", ToFormatNumberFarm(Player::Slots()->EarningPerSecond(), 4));
}

void WindowResources::UpdateExp() {
  levelValue->text = std::to_string(Player::Rank()->Level());
  levelBar->fillAmount = Player::Rank()->expa.Percent();
}

TweenId WindowResources::Land(Rect* flyer, float duration, Ease ease, int sound, float delay) {
  // Zero means the parent's centre only for a flyer anchored there, which is why the silo coins
  // are anchored anew before they land.
  const TweenId flight = MoveTo(morvex, flyer, Vec2(0), duration, ease, delay);
  morvex->OnComplete(flight, [flyer, sound] {
    Destroy(flyer->Owner());
    PlaySound(sound);
  });
  return flight;
}

void WindowResources::CoinAnimation(Image* coin) {
  if (!coin) return;
  // The copy is made before the original is hidden, so the flyer takes over from a coin that still
  // shows.
  Land(CopyUnder(coin, goldAnimationParent), 0.8f, Ease::InQuad, soundMAC);
  SetVisible(coin, false);
}

void WindowResources::ExpAnimation(const Image* star) {
  for (int i = 0; star && i < kStars; ++i) {
    Rect* flyer = CopyUnder(star, expAnimationParent);
    // Each star starts 0.05 s after the one before, and its landing waits for its 0.15 s burst:
    // star 2 bursts at 0.10 s and heads for the bar at 0.25 s.
    const float delay = static_cast<float>(i) * kStagger;
    const Vec2 burst{GetRnd(200, true), GetRnd(160)};
    MoveTo(morvex, flyer, flyer->AnchoredPosition() + burst, 0.15f, Ease::OutQuad, delay);
    Land(flyer, 1, Ease::InCubic, soundEAC, delay + 0.15f);
  }
}

void WindowResources::SiloAnimation(const Rect* silo) {
  if (!silo) return;
  for (int i = 0; i < kSiloCoins; ++i) {
    SceneObject* coin = Instantiate(goldIcon->Owner(), silo->Owner());
    Rect* rect = Rect::Of(coin);
    coin->name = Format("Silo_{0}", i);
    // Scale zero hides the coin until its own delay is over and OnStart shows it; otherwise all
    // twenty would lie on the silo from the first moment.
    coin->SetLocalScale(0);
    rect->SetSizeDelta(Vec2(80));
    rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    rect->SetAnchoredPosition({-110, 0});

    const Vec2 burst{GetNegative_50x50(GetRandom(50, 180)), GetRnd(180) + 50};
    const TweenId out =
        MoveTo(morvex, rect, burst, 0.2f, Ease::OutQuad, static_cast<float>(i) * kStagger + GetRndF(0.4f));
    morvex->OnStart(out, [coin] { coin->SetLocalScale(1); });
    morvex->OnComplete(out, {this, [this, coin, rect] {
                               // A new parent and new anchors can both shift the coin, so its
                               // position is read first and put back last.
                               const Vec3 place = coin->Position();
                               coin->SetParent(goldAnimationParent, Keep::Local);
                               coin->SetAsFirstSibling();
                               rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
                               coin->SetPosition(place);
                             }});
    // The sequence puts the landing after the burst, so it aims at the centre of the parent that
    // the coin gets when the burst completes.
    morvex->CreateSequence({out, Land(rect, 0.8f, Ease::InQuad, soundMAC)});
  }
  // The last coin starts after at most about 19 * 0.05 + 0.4 = 1.35 s and needs one second more,
  // so this batch has landed by then. The sweep spares the icon that the coins are copied from.
  After(5, [this] {
    for (SceneObject* child : goldAnimationParent->Children()) {
      if (child != goldIcon->Owner()) Destroy(child);
    }
  });
}

}  // namespace Qavo::Farm
