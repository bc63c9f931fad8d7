#pragma once

#include "engine/widgets/slider.h"
#include "games/merge/data/reference_unit.h"
#include "ui/items/ui_item.h"
#include "ui/windows/window_congratulate.h"

namespace Qavo::Merge {

// A labelled bar: [label key, float value, bool unavailable, int id].
class ItemCharacterMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemCharacterMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> characterName;
  Handle<Slider> characterSlider;
  Handle<SceneObject> unavailablePlacer;
};

// Replaces `bars` with those of a unit's speed and earning; without a unit they are empty and unavailable.
void ShowUnitBars(ItemList<>& bars, SceneObject* parent, const ReferenceUnit* unit);

// Presents a unit: [ReferenceUnit].
class WindowUnitFreeUpgradeWowMergeGame : public Window {
 public:
  static void Describe(Fields<WindowUnitFreeUpgradeWowMergeGame>& fields);

  Handle<Text> txtNewUnitName;
  Handle<Image> imgNewUnitIcon;
  Handle<SceneObject> cntCharacterPlacer;

 protected:
  void AfterShow(const Parameters& parameters) override;

 private:
  ItemList<> charDescriptors;
};

// The same for the first unit of its kind, with a glimpse of the next.
class WindowNewResearchMergeGame : public WindowUnitFreeUpgradeWowMergeGame {
 public:
  static void Describe(Fields<WindowNewResearchMergeGame>& fields);

  Handle<Image> imgNexUnitHiddenIcon;  // its parent is hidden at the end of the chain

 private:
  void AfterShow(const Parameters& parameters) override;
};

// A feature has opened: [icon path, name key].
class WindowNewDepartmentCongratulateMergeGame : public WindowCongratulate {
  void AfterShow(const Parameters& parameters) override;
};

// A bonus's current grade: [DataPermanentBonus].
class WindowUpgradeCongratulateMergeGame : public WindowCongratulate {
  void AfterShow(const Parameters& parameters) override;
};

// A bonus has begun: [IPrice]. It closes by itself.
class WindowBonusInfoMergeGame : public Window {
 public:
  static void Describe(Fields<WindowBonusInfoMergeGame>& fields);

  Handle<Text> txtBonusName;
  Handle<Image> imgBonusIcon;
  int timeoutSec = 5;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Merge
