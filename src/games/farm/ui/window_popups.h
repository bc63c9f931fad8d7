#pragma once

#include "games/farm/ui/window_farm.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

class DataSlotFarm;

NAMED_ENUM(PopupType, None = 0, Profits = 1, Interval = 2);

// Tells that a slot has passed a seed threshold, and goes away: [DataSlotFarm, PopupType].
class ItemPopup : public UIItem {
 public:
  static void Describe(Fields<ItemPopup>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> text;
  float lifetime = 2.5f;  // seconds
};

// The popups that tell of seed thresholds, and the notice of a new level.
class WindowPopups : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowPopups>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> levelUpNotice;
  Handle<Text> textLevelUp, valueLevelUp;
  Handle<Text> numberLevelUp;  // the level reached
  float noticeTime = 3;        // seconds
  int soundPopup = -1, soundLevelUp = -1;

 private:
  void AfterHide(const Parameters& parameters) override;
  void NewPopup(DataSlotFarm* slot, PopupType popupType);
  void ShowLevelUp();

  std::vector<Handle<IUIItem>> popups;  // by place, from the right; an empty handle is a free place
  RoutineHandle hidingNotice;
};

}  // namespace Qavo::Farm
