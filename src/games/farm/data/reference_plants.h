#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace Qavo::Farm {

NAMED_ENUM(PlantType, None = 0, Carrot = 1);

// How a slot's plant pictures stand. The numbers are labels, not counts.
NAMED_ENUM(SeedsImageDensity, None = 0, C1 = 1, C2 = 2, C3 = 3, C4 = 4, C6 = 6, C7 = 7, C9 = 9, C16 = 16,
           C17 = 17, C24 = 24, C31 = 31, C61 = 61, C63 = 63, C66 = 66, C92 = 92, C131 = 131, C121 = 121,
           C641 = 641, C661 = 661, C1002 = 1002, C1003 = 1003, C1004 = 1004, C1005 = 1005, C1006 = 1006,
           C1040 = 1040, C10022 = 10022);

// How they move.
NAMED_ENUM(SeedsImageAnimation, None = 0, Jerk = 4, JerkRnd = 5, Swinging = 10, SwingingRnd = 11,
           SwingingRndSynchro = 12, Bouncing = 20, BouncingLR1 = 21, BouncingLR2 = 22, BouncingRnd = 23,
           BouncingRndDelayed = 24, BouncingRndSynchro = 25, BouncingRndSwing = 26, Jumping = 30,
           JumpingRndDelayed = 31, JumpBounceSwing = 101, JumpBounceJSwing = 102, Dodge = 110,
           DodgeSwing = 111, DodgeJump = 112, DodgeJump1 = 113, SwingDoubleJump = 114, Walk2 = 120,
           Walk2Bounce = 121, RunRndDelayed = 130, CrazyChild = 140);

class ReferencePlant : public FieldForm<ReferencePlant, Reference> {
 public:
  static void Describe(Fields<ReferencePlant>& fields);

  PlantType plantType = PlantType::None;
  SeedsImageDensity seedsDensity = SeedsImageDensity::None;
  SeedsImageAnimation seedsAnimation = SeedsImageAnimation::None;
  double seedsAnimationSpeed = 1;  // scales the durations: larger is slower
  double seedsAnimationPower = 1;
  int64_t rarity = 1;  // 0 to 3
  double seedsScale = 1;
  int64_t group = 0;  // of the slots it can be planted in
  bool setup = false;
  bool water = false;       // grows in a pond
  int64_t unlockState = 0;  // a new player's part mask; 15 starts it grown
  int soundHarvest = -1;
};

class ReferencePlants : public EditableCollectionOf<ReferencePlant, ReferenceType::Plants> {
 public:
  static constexpr int kRarities = 4;
  static void Describe(Fields<ReferencePlants>& fields);
  // Reports tables that are too short for the levels and rarities, and pads them.
  void Derive() override;

  // The interval thresholds, then the profit thresholds.
  std::vector<int> Thresholds() const;

  // Ascending seed counts, at each of which a slot's profit doubles or its interval halves.
  std::vector<int> plantCountProfitMods, plantCountIntervalsMods;

  // By level. The colours have one entry more: a part is shown in the colour of the level it leads to.
  int plantLevelsCount = 5;
  std::vector<int> plantLevelsPartsCount;
  std::vector<std::string> plantLevelsIcons;
  std::vector<Color> plantLevelsColors, plantLevelsColorsBorder;
  std::vector<float> plantLevelsProfitBonuses;  // 0.5 is half as much again

  std::vector<Color> plantRaritiesColors;
};

}  // namespace Qavo::Farm
