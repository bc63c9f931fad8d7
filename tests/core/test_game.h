#pragma once

#include "core/data/data_bonuses.h"
#include "core/data/data_offers.h"
#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/data/profile_base.h"
#include "core/interfaces/ads.h"
#include "core/interfaces/analitycs.h"
#include "core/references/lookup.h"
#include "support/game_fixture.h"

namespace Qavo {

// Passes every message on, as the UI hub does, and remembers it.
class RecordingHub : public StaticPattern {
 public:
  StaticType ServiceKey() const override { return StaticType::UI; }
  void Reaction(Message message, const Parameters& parameters = {}) override {
    // Recorded before it is passed on, so messages that listeners send in reply stand after the
    // one that caused them.
    heard.emplace_back(message, parameters);
    Event(message, parameters);
  }

  // Returns copies in the order of arrival, and an empty list if the message was not heard.
  std::vector<Parameters> Heard(Message message) const {
    std::vector<Parameters> found;
    for (const auto& [kind, parameters] : heard) {
      if (kind == message) found.push_back(parameters);
    }
    return found;
  }

  std::vector<std::pair<Message, Parameters>> heard;
};

// Shows an ad until the test finishes it.
class ManualAds : public StaticPattern, public IADS {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void Init() override {}
  // Keeps just the latest callback, so a second ad replaces the first. The test calls finish
  // itself, with the outcome it wants.
  void ShowAds(const std::string&, Callback callback) override { finish = std::move(callback); }
  bool AdAvailable(const std::string&) override { return available; }

  bool available = true;
  Callback finish;
};

class RecordingAnalytics : public StaticPattern, public IAnalitycs {
 public:
  StaticType ServiceKey() const override { return kKey; }
  // Name and data are joined without a separator, which is the form that tests have to compare
  // with.
  void SendEvent(const std::string& name, const Json& data) override { events.push_back(name + data.Dump()); }
  void SendADS(const std::string&, const Json&) override {}

  std::vector<std::string> events;
};

// The test game without its screens, with stand-ins for the services that core calls up to.
class TestGame : public GameFixture {
 protected:
  TestGame() {
    // Filled in the constructor, ahead of each Launch or Boot that a test makes.
    onlyServices = {"Files",      "EventsQueue",          "ReferencesContainer", "Profile",
                    "RankSystem", "DailyBonusController", "SummaryInfo"};
    for (StaticPattern* service : StandIns()) service->OnCreated();
  }
  ~TestGame() override {
    Shutdown();
    for (StaticPattern* service : StandIns()) service->OnDestroyed();
  }

  // The short name gets its collection's prefix, so "gold" finds "resources.gold". The result is
  // dereferenced unchecked, so the record has to exist and the profile has to be loaded.
  static DataResource& Resource(std::string_view name) {
    return *GetData<DataResource>(ReferenceType::Resources, fmt::format("resources.{}", name));
  }
  static DataLong& Long(std::string_view name) {
    return *GetData<DataLong>(ReferenceType::Longs, fmt::format("longs.{}", name));
  }
  static DataQuest& Quest(std::string_view name) {
    return *GetData<DataQuest>(ReferenceType::Quests, fmt::format("quests.{}", name));
  }
  static DataAction& Action(std::string_view name) {
    return *GetData<DataAction>(ReferenceType::Actions, fmt::format("actions.{}", name));
  }
  static double Gold() { return Resource("gold").value; }
  static double Gems() { return Resource("gems").value; }

  RecordingHub hub;
  ManualAds ads;
  RecordingAnalytics analytics;

 private:
  std::vector<StaticPattern*> StandIns() { return {&hub, &ads, &analytics}; }
};

}  // namespace Qavo
