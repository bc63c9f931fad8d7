#pragma once

#include "games/farm/ui/window_farm.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

// The picture of one grade, lit once it is reached: [grade].
class ItemSilo : public UIItem {
 public:
  static void Describe(Fields<ItemSilo>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon, checker;
};

// Upgrades the silo.
class WindowSilo : public WindowFarm {
 public:
  static void Describe(Fields<WindowSilo>& fields);
  void Init() override;

  Handle<Button> btnUpgrade;
  Handle<Text> description, price, delta, status;
  Handle<Image> iconPrice, iconMain;
  Handle<SceneObject> levelsParent;
  int soundUpgrade = -1, soundLevelUp = -1;

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateUI();
  void Upgrade();

  ItemList<> items;
};

// Pays out what the silo holds, or twice that for an ad: [the silo's Button].
class WindowSiloCollect : public WindowFarm {
 public:
  static void Describe(Fields<WindowSiloCollect>& fields);
  void Init() override;

  Handle<Button> btnCollect, btnDouble;
  Handle<Text> val;

 private:
  void AfterShow(const Parameters& parameters) override;
  void Collect();
  void Double();
  void AdsResult(bool watched);

  Handle<Rect> siloObject;
};

// Hands the silo over.
class WindowSiloReceive : public WindowFarm {
 public:
  static void Describe(Fields<WindowSiloReceive>& fields);
  void Init() override;

  Handle<Button> btnAction;
};

}  // namespace Qavo::Farm
