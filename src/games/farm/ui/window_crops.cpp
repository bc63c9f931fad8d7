/*
 * Builds the page of the plant collection, with its box offers and its legend of levels, and the
 * page that lists the boxes' odds. AfterShow fills the collection from the player's data and
 * AfterHide empties the cards and the legend again, while the offers stay and are refreshed in
 * place. After Init, a change in the player's boxes refreshes the offers, and an opened box
 * reaches the reveal panel through Reaction. The cards' places are computed here from itemSize and
 * itemSpacing.
 */
#include "games/farm/ui/window_crops.h"

#include "games/farm/data/loot_boxes.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/shop_item_data.h"

namespace Qavo::Farm {
namespace {

constexpr int kRows = 3;

// Rarities are matched to the box's reward tiers by index alone, so the tiers must be listed in
// order of rarity. A tier's weight is printed as it stands, so it reads as a true percentage only
// if the box's weights add up to 100.
void ShowOdds(std::string_view boxId, const std::vector<Handle<Text>>& names,
              const std::vector<Handle<Text>>& values) {
  const auto& tiers = Player::LootBoxes()->Reference()->Get(boxId)->rewards->items;
  for (size_t i = 0; i < names.size(); ++i) names[i]->text = Translate(Format("plantRarity_{0}", i));
  // The lists may differ in length; a value without a tier keeps the text it had.
  for (size_t i = 0; i < std::min(values.size(), tiers.size()); ++i)
    values[i]->text = Format("{0}%", tiers[i]->weight);
}

}  // namespace

void ItemCropsLevel::Describe(Fields<ItemCropsLevel>& fields) {
  fields.Base<UIBase>()
      .Required("value", &ItemCropsLevel::value)
      .Required("text", &ItemCropsLevel::text)
      .Required("icon", &ItemCropsLevel::icon);
}

void ItemCropsLevel::Initialize(const Parameters& parameters) {
  const ReferencePlants& design = *Player::Plants()->Reference();
  // The same parameters are read twice, the number as the level and the string as the count, such
  // as "4/12".
  const int level = Int(parameters);
  value->text = Str(parameters);
  text->text = Translate(Format("crops_level_{0}", level));
  SetSprite(icon, design.plantLevelsIcons.at(level));
  if (auto* plate = GetComponent<Image>()) plate->color = design.plantLevelsColors.at(level);
}

void WindowCrops::Describe(Fields<WindowCrops>& fields) {
  fields.Base<WindowFarm>()
      .Required("itemsParent", &WindowCrops::itemsParent)
      .Required("cropsLevelsParent", &WindowCrops::cropsLevelsParent)
      .Required("boxesPanel", &WindowCrops::boxesPanel)
      .Optional("itemSize", &WindowCrops::itemSize)
      .Optional("itemSpacing", &WindowCrops::itemSpacing)
      .Required("types", &WindowCrops::types)
      .Required("unlockGO", &WindowCrops::unlockGO)
      .Required("unlockCardParent", &WindowCrops::unlockCardParent)
      .Required("unlockGOButton", &WindowCrops::unlockGOButton)
      .Optional("btnCheat", &WindowCrops::btnCheat)
      .Optional("btnInfo", &WindowCrops::btnInfo)
      .Optional("gems", &WindowCrops::gems);
}

void WindowCrops::Init() {
  WindowFarm::Init();
  Player::LootBoxes()->OnChangedCollection.Add(this, &WindowCrops::UpdatePurchases);
  OnClick(unlockGOButton, [this] { unlockGO->SetActive(false); });
  OnClick(btnCheat, [this] {
    if (auto* purse = gems.GetData<DataResource>()) purse->Increment(1e7);
    Player::Gold()->Increment(1e10);
  });
  LeadTo(btnInfo, Page::LootBoxesInfo);
}

void WindowCrops::Reaction(Message message, const Parameters& parameters) {
  WindowFarm::Reaction(message, parameters);
  // The panel is filled even while the window is off the screen. The last card is cleared first,
  // so that the panel holds one card at a time.
  if (message != Message::OpenBox) return;
  unlockedCard.Clear();
  unlockGO->SetActive(true);
  unlockedCard.Add(UIItemType::ItemPickPlant, unlockCardParent,
                   {parameters.Get<DataPlant>(), Page::Crops, true});
  // Off the screen the legend can wait, because AfterShow builds it anew.
  if (onScreen) CreateLevels();
}

void WindowCrops::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  UpdatePurchases();
  CreateCards();
  CreateLevels();
}

void WindowCrops::AfterHide(const Parameters& parameters) {
  WindowFarm::AfterHide(parameters);
  unlockGO->SetActive(false);
  items.Clear();
  levelItems.Clear();
}

void WindowCrops::UpdatePurchases() {
  // The first place changes between the free box and the paid one, depending on whether the player
  // owns a box. That is why existing cells are initialized again rather than kept.
  const std::array offers{Player::LootBoxes()->owned > 0 ? kFreeBoxOffer : kSingleBoxOffer, kBoxPackOffer,
                          kGoldenBoxOffer};
  for (size_t i = 0; i < offers.size(); ++i) {
    const Parameters parameters{Page::Crops, std::make_shared<ShopItemData>(Player::Action(offers[i]).Get())};
    if (i < shopItems.size()) {
      shopItems[i]->Initialize(parameters);
    } else if (const IUIItem* cell = shopItems.Add(UIItemType::ItemShop, boxesPanel, parameters)) {
      // Anchor and pivot are the same point, at x 0, 0.5 and 1 for the three offers, so the first
      // touches the panel's left edge, the second is centred and the third touches the right edge.
      const Vec2 anchor{0.5f * static_cast<float>(i), 0.5f};
      cell->GetRect()->SetAnchors(anchor, anchor);
      cell->GetRect()->SetPivot(anchor);
      cell->GetRect()->SetAnchoredPosition({0, -100});
    }
  }
}

// Columns of three, with the rarities side by side and a wider gap between them.
void WindowCrops::CreateCards() {
  // Adds to `items` without clearing it, so it relies on AfterHide having emptied the list. With
  // the default sizes the pitch is 220 by 230.
  const auto size = static_cast<float>(itemSize), half = size / 2;
  const Vec2 pitch = itemSpacing + size;
  float left = 0;
  for (int rarity = 0; rarity < ReferencePlants::kRarities; ++rarity) {
    // Counts the cards made in this rarity. A card that can't be made takes no place, so it leaves
    // no hole.
    int placed = 0;
    for (DataPlant* plant : Player::Plants()->Records()) {
      if (plant->Reference()->rarity != rarity) continue;
      const IUIItem* card = items.Add(UIItemType::ItemPickPlant, itemsParent->Owner(), {plant, Page::Crops});
      if (!card) continue;
      Rect& rect = *card->GetRect();
      // Pins the card to the parent's left edge, from which `left` is measured, and keeps its
      // vertical anchors.
      rect.SetAnchors({0, rect.AnchorMin().y}, {0, rect.AnchorMax().y});
      // Fills each column downwards before starting the next: the seventh card, with `placed` at
      // 6, goes to column 2, row 0.
      const int column = placed / kRows, row = placed % kRows;
      rect.SetAnchoredPosition(Vec2(left + half, 250) + pitch * Vec2(column, -row));
      ++placed;
    }
    Text& caption = *types.at(rarity);
    caption.GetRect().SetAnchoredPosition({left, caption.GetRect().AnchoredPosition().y});
    caption.color = Player::Plants()->Reference()->plantRaritiesColors[rarity];
    // Rounds up, so 7 cards need 3 columns. By default `left` then advances by 3 * 220 + 40 = 700.
    // The last pitch already holds one spacing, so the visible gap between rarities is three
    // spacings, 60. A rarity without cards advances by just 40.
    const int columns = (placed + kRows - 1) / kRows;
    left += pitch.x * static_cast<float>(columns) + 2 * itemSpacing.x;
  }
  itemsParent->SetSizeDelta({left, itemsParent->SizeDelta().y});
}

void WindowCrops::CreateLevels() {
  // Cleared here because Reaction may rebuild the legend while it is showing.
  levelItems.Clear();
  const ReferencePlants& design = *Player::Plants()->Reference();
  const std::vector<DataPlant*> plants = Player::Plants()->Records();
  for (int level = 0; level < design.plantLevelsCount - 1; ++level) {
    // The count is cumulative: plants at levels 0, 2 and 3 give 3 for level 0 and 2 for level 2.
    const auto reached =
        std::ranges::count_if(plants, [level](const DataPlant* plant) { return plant->level >= level; });
    const IUIItem* entry = levelItems.Add(UIItemType::ItemCropsLevel, cropsLevelsParent,
                                          {level, Format("{0}/{1}", reached, design.items.size())});
    if (entry) entry->GetRect()->SetAnchoredPosition({400 * level, 0});
  }
}

void WindowLootBoxesInfo::Describe(Fields<WindowLootBoxesInfo>& fields) {
  fields.Base<WindowFarm>()
      .Required("commonTexts", &WindowLootBoxesInfo::commonTexts)
      .Required("goldenTexts", &WindowLootBoxesInfo::goldenTexts)
      .Required("commonValues", &WindowLootBoxesInfo::commonValues)
      .Required("goldenValues", &WindowLootBoxesInfo::goldenValues);
}

void WindowLootBoxesInfo::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  ShowOdds(kCommonBox, commonTexts, commonValues);
  ShowOdds(kGoldenBox, goldenTexts, goldenValues);
}

}  // namespace Qavo::Farm
