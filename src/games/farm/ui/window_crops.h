#pragma once

#include "core/references/reference_getter.h"
#include "games/farm/ui/window_farm.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

// An entry of the collection's legend: [level, the count as text].
class ItemCropsLevel : public UIItem {
 public:
  static void Describe(Fields<ItemCropsLevel>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> value, text;
  Handle<Image> icon;
};

// The collection of plants by rarity, the loot boxes on sale, and the card that an opened box reveals.
class WindowCrops : public WindowFarm {
 public:
  static void Describe(Fields<WindowCrops>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Rect> itemsParent;
  Handle<SceneObject> cropsLevelsParent, boxesPanel;
  int itemSize = 200;
  Vec2 itemSpacing{20, 30};
  std::vector<Handle<Text>> types;  // a caption for each rarity
  Handle<SceneObject> unlockGO;
  Handle<SceneObject> unlockCardParent;
  Handle<Button> unlockGOButton, btnCheat, btnInfo;
  ReferenceGetter gems;

 private:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
  void UpdatePurchases();
  void CreateCards();
  void CreateLevels();

  ItemList<> shopItems, items, levelItems, unlockedCard;
};

// The odds of each rarity in the two boxes.
class WindowLootBoxesInfo : public WindowFarm {
 public:
  static void Describe(Fields<WindowLootBoxesInfo>& fields);

  std::vector<Handle<Text>> commonTexts, goldenTexts, commonValues, goldenValues;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Farm
