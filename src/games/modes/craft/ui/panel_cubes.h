#pragma once

#include "engine/widgets/toggle.h"
#include "games/modes/craft/data/cubes.h"
#include "ui/items/ui_item.h"

namespace Qavo::Craft {

// The toggle of one kind of cube. Takes a DataCube, its ToggleGroup and its index.
class ItemCube : public UIItem {
 public:
  static void Describe(Fields<ItemCube>& fields);

  UIItemType ItemType() const override { return UIItemType::ItemCube; }
  void Initialize(const Parameters& parameters) override;
  void UpdateInfo();
  void OnToogle(bool on) { dataCube->SetUse(on); }

  Handle<Text> title, number;
  Handle<Image> icon;
  Handle<Toggle> toggle;
  Handle<DataCube> dataCube;
};

// A toggle for each kind of cube.
class PanelCubes : public UIBase {
 public:
  static void Describe(Fields<PanelCubes>& fields);

  Handle<SceneObject> root;
  Handle<ToggleGroup> toggleGroup;

 private:
  void Start() override;
};

}  // namespace Qavo::Craft
