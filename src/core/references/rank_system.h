#pragma once

#include "core/references/rank.h"
#include "core/registry/static_behaviour.h"
#include "core/types/page.h"

namespace Qavo {

class IRankSystem {
 public:
  static constexpr StaticType kKey = StaticType::RankSystem;
  virtual ~IRankSystem() = default;

  // Null until the profile has loaded.
  virtual IRank* Current() const = 0;
  // By list position, clamped. Both forms yield null only when there are no ranks.
  virtual IRank* GetRank(int index) const = 0;
  // The rank that an amount of experience has reached.
  virtual IRank* GetRank(double experience) const = 0;
};

// Follows the player's experience. On a change of rank it pays every level passed, sends RankUp [IRank] and
// queues the level-up page. A design of only two or three ranks is extended to level 100.
class RankSystem : public StaticBehaviour, public IRankSystem {
 public:
  static void Describe(Fields<RankSystem>& fields);

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  IRank* Current() const override { return current; }
  ReferenceRank* GetRank(int index) const override;
  ReferenceRank* GetRank(double experience) const override;

  std::string expResourceId = "resources.experience";
  Page callPageOnLevelUp = Page::LevelUp;  // None queues nothing

 protected:
  void Start() override;

 private:
  void GenerateRanks();
  void OnExperienceUpdate();
  void UpdateRank();
  void Announce(ReferenceRank& rank);

  Handle<DataResource> resource;
  Handle<ReferenceRanks> ranks;
  Handle<ReferenceRank> current;
  bool updating = false;
  bool updateAgain = false;
};

}  // namespace Qavo
