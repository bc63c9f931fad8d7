/*
 * Fills the shop's tabs with rows and asks for confirmation of a purchase. A tab change, a new
 * show or a change in the bonuses leads to UpdateUI, which builds the row list for the current
 * tab's kind, and UpdateItems then fits the tab's cells to it. Each tab keeps its own cells, so
 * toggles, resources, itemsParent and items must agree in length and order. The confirm window
 * holds one row from AfterShow until Action takes it.
 */
#include "games/farm/ui/window_shop.h"

#include "core/data/payer.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/loot_boxes.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {
namespace {

constexpr int kHomeTab = 4;

ShopRows BuildBonusesList(std::string_view currency) {
  ShopRows rows = Player::Bonuses()->shopList;
  std::erase_if(rows, [currency](const auto& row) { return row->ResourceID() != currency; });
  return rows;
}

ShopRows BuildGemsList() {
  ShopRows rows;
  for (const auto& offer : GetRefs<ReferenceRewardsUniversal>(ReferenceType::Rewards)->items) {
    // A null or a record of another type fails all three casts and adds no row; a bonus without a
    // next grade is skipped too.
    Data* sold = GetData(offer->resourceType, offer->resourceId);
    if (auto* warp = dynamic_cast<DataTimeWarp*>(sold)) rows.push_back(std::make_shared<ShopItemData>(warp));
    if (auto* action = dynamic_cast<DataAction*>(sold))
      rows.push_back(std::make_shared<ShopItemData>(action));
    if (auto* bonus = dynamic_cast<DataBonusFarm*>(sold); bonus && bonus->NextGrade()) {
      rows.push_back(std::make_shared<ShopItemData>(bonus, bonus->NextGrade()));
    }
  }
  rows.push_back(std::make_shared<ShopItemData>(Player::Action(kBoxPackOffer).Get()));
  return rows;
}

ShopRows BuildQuickList() {
  ShopRows rows;
  const auto take = [&rows](const ShopRows& list, size_t index) {
    // A list too short for the index gives no row, so the home tab may hold fewer than three.
    if (index < list.size()) rows.push_back(list[index]);
  };
  take(BuildBonusesList(kGold), 0);
  take(BuildBonusesList(kSeeds), 0);
  take(BuildGemsList(), Player::Farm()->purchaseGemsWithPriority);
  return rows;
}

}  // namespace

void WindowShopFarm::Describe(Fields<WindowShopFarm>& fields) {
  fields.Base<WindowFarm>()
      .Required("itemsParent", &WindowShopFarm::itemsParent)
      .Required("toggles", &WindowShopFarm::toggles)
      .Required("resources", &WindowShopFarm::resources)
      .Optional("advice", &WindowShopFarm::advice)
      .Optional("adviceKeys", &WindowShopFarm::adviceKeys);
}

void WindowShopFarm::Init() {
  WindowFarm::Init();
  items.resize(toggles.size());
  for (int tab = 0; tab < std::ssize(toggles); ++tab) {
    toggles[tab]->onValueChanged.Add(this, [this, tab](bool on) {
      // The signal carries both states, and only the toggle that goes on may choose the tab.
      if (!on) return;
      currentTab = tab;
      UpdateUI();
    });
  }
  Player::Bonuses()->OnChangedCollection.Add(this, &WindowShopFarm::UpdateUI);
}

void WindowShopFarm::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  // What the quick seeds are worth has grown since the last purchase.
  Player::Bonuses()->GenerateGrades(false);
  // A request of 0 opens tab 4, 1 opens tab 3, and anything above 4 is clamped to tab 0.
  currentTab = std::clamp(kHomeTab - Int(parameters), 0, kHomeTab);
  toggles.at(currentTab)->SetOn(true);
  UpdateUI();
}

void WindowShopFarm::UpdateUI() {
  // The bonuses' signal can come while the shop is hidden; AfterShow rebuilds the rows anyway.
  if (!onScreen) return;
  if (advice && adviceKeys.size() == 2)
    advice->text = Translate(adviceKeys[ShopItemData::AFarmhandWorks() ? 1 : 0]);
  const std::string& kind = resources.at(currentTab);
  UpdateItems(kind == "home" ? BuildQuickList() : kind == kGems ? BuildGemsList() : BuildBonusesList(kind));
}

// Cells are reused in order: with 3 cells and 5 rows three are filled again and two created, with
// 5 cells and 3 rows the last two are destroyed. The design's shopItemsCount caps the number
// shown.
void WindowShopFarm::UpdateItems(const ShopRows& rows) {
  auto& cells = items.at(currentTab);
  const size_t count = std::min<size_t>(rows.size(), Player::Bonuses()->Reference()->shopItemsCount);
  for (size_t i = 0; i < count; ++i) {
    const Parameters parameters{rows[i], Page::Shop};
    if (i < cells.size()) {
      cells[i]->Initialize(parameters);
    } else {
      cells.emplace_back(Create<ItemShop>(UIItemType::ItemShop, itemsParent.at(currentTab), parameters));
    }
  }
  for (; cells.size() > count; cells.pop_back()) cells.back()->DestroySelf();
}

void WindowPurchaseConfirm::Describe(Fields<WindowPurchaseConfirm>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnAction", &WindowPurchaseConfirm::btnAction)
      .Optional("icon", &WindowPurchaseConfirm::icon)
      .Optional("title", &WindowPurchaseConfirm::title)
      .Optional("price", &WindowPurchaseConfirm::price)
      .Optional("soundBuy", &WindowPurchaseConfirm::soundBuy);
}

// Both buttons go back to the page that asked, so the base's close is left out.
void WindowPurchaseConfirm::Init() {
  Window::Init();
  OnClick(btnClose, [this] { Close(); });
  OnClick(btnAction, &WindowPurchaseConfirm::Action);
}

void WindowPurchaseConfirm::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  data = parameters.Get<Shared<ShopItemData>>();
  if (!data) return;
  SetSprite(icon, data->Icon());
  SetText(title, Translate(Sibling(data->design->name, "name", "title")));
  SetText(price, Short(data->price->GetAmount(payer)));
}

void WindowPurchaseConfirm::Action() {
  // The row is taken out before the purchase, so a second press finds nothing to buy and only
  // closes.
  if (const auto row = std::exchange(data, nullptr); row && row->Buy(payer, true)) PlaySound(soundBuy);
  Close();
}

}  // namespace Qavo::Farm
