#pragma once

#include "core/data/data_bonuses.h"
#include "core/data/data_quest.h"
#include "ui/items/ui_item.h"

namespace Qavo::Merge {

// The medal of one grade of a quest: [DataQuest, ReferenceQuestGrade].
class ItemAwardMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemAwardMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
};

// A permanent bonus, which leads to where it is sold: [DataPermanentBonus], which may be missing.
class ItemEquipmentMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemEquipmentMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> caption;
  Handle<Button> button;
  Shared<Sprite> emptySprite;

 private:
  void OnEnabled() override { UpdateItem(); }
  void UpdateItem();

  Handle<DataPermanentBonus> bonusData;
};

// [caption key, value, icon path]
class ItemParameterViewMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemParameterViewMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;
  UIItemType ItemType() const override { return UIItemType::ItemParameterView; }

  Handle<Text> textCaption, textValue;
  std::string iconPath;  // the template's own picture is the one shown
};

}  // namespace Qavo::Merge
