#pragma once

#include "core/references/bonuses.h"
#include "ui/items/item_price_view.h"

namespace Qavo::Merge {

// Item kinds of the shops that none of the game's screens uses.

// One grade of a permanent bonus, with its buy button: [ReferenceBonusGrade].
class ItemBoostShopMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemBoostShopMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> unitName, descriptionText;
  Handle<Image> unitIcon;
  Handle<Button> buttonBuy;
  Handle<SceneObject> buttonContextPlacer;

 private:
  void UpdateItem();
  void Buy();

  Handle<ReferenceBonusGrade> bonusData;
  Handle<ItemPriceView> buttonBuyItem;
};

NAMED_ENUM(BoostIconType, None = 0, TimeLap = 1, TimeMoney = 2);

// [icon path, text key, int id, BoostIconType]
class ItemBoostIconMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemBoostIconMergeGames>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> boostInfoText;
  BoostIconType type = BoostIconType::None;
  std::string iconString;
};

// The look of a button, with no behaviour.
class ItemSpecButtonMergeGames : public UIItem {
 public:
  void Initialize(const Parameters&) override {}
};

}  // namespace Qavo::Merge
