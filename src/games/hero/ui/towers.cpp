/*
 * Fills the strip with the grades of a tower and offers to build them. The window lays out the
 * sorted grades and selects the current one; a chosen cell sends its grade with ItemClick, and the
 * window hands that to a single detail item. Cells and detail work out what is built and what can
 * be built from the tower record whenever they refresh.
 */
#include "games/hero/ui/towers.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "games/hero/scene/common.h"

namespace Qavo::Hero {

void ItemTower::Describe(Fields<ItemTower>& fields) {
  fields.Base<StripCell>()
      .Optional("lvlCaption", &ItemTower::lvlCaption)
      .Optional("dataTowerId", &ItemTower::allTowersData);
}

void ItemTower::Initialize(const Parameters& parameters) {
  towerData = parameters.Get<ReferenceTowerGradeHero>();
  toggle->SetGroup(parameters.Get<ToggleGroup>());
  // Leaving before the watches are set means that Refresh, which dereferences towerData, is not
  // called for a cell without a grade.
  if (!towerData) return;
  Watch(allTowersData, &ItemTower::Refresh);
  Watch(ResourceRecord(kGoldId), &ItemTower::Refresh);
}

void ItemTower::Refresh() {
  // Grades up to the tower's level count as built: at level 3, orders 1 to 3 are checked and 4 is
  // not. A built grade is drawn as available whatever Available says of it.
  const bool built = allTowersData->level >= towerData->order;
  Draw(towerData->Icon(), built || allTowersData->Available(*towerData, payer), built);
  SetText(lvlCaption, Translate(towerData->Name(), towerData->order));
}

void ItemTower::SendClick() {
  if (!towerData) return;
  Log::Info("ItemClicked {}", towerData->id);
  Hub::Send(Message::ItemClick, {towerData});
}

void ItemTowerInformer::Describe(Fields<ItemTowerInformer>& fields) {
  using I = ItemTowerInformer;
  fields.Base<UIBase>()
      .Required("upgradeButton", &I::upgradeButton)
      .Optional("updateButtonCostText", &I::updateButtonCostText)
      .Required("unawailableCostCaptionText", &I::unawailableCostCaptionText)
      .Optional("aboutText", &I::aboutText)
      .Required("upgradedTextPlacer", &I::upgradedTextPlacer)
      .Required("priceArea", &I::priceArea)
      .Optional("dataTowerId", &I::allTowersData);
}

void ItemTowerInformer::Init() {
  UIItem::Init();
  OnPress(upgradeButton, [this] {
    allTowersData->Upgrade(payer);
    Vibrate(100);
  });
}

void ItemTowerInformer::Initialize(const Parameters& parameters) {
  towerRef = parameters.Get<ReferenceTowerGradeHero>();
  Watch(allTowersData, &ItemTowerInformer::Refresh);
}

// The subscription is to the tower record, not to the grade, so it outlasts the change of grade
// and only a redraw is needed.
void ItemTowerInformer::UpdateItem(ReferenceTowerGradeHero* grade) {
  towerRef = grade;
  Refresh();
}

void ItemTowerInformer::Refresh() {
  if (!towerRef) return;
  // At the maximum, any grade shown counts as built. Exactly one of the three parts below is
  // visible: the built caption, the button, or the price of a grade that cannot be built yet.
  const bool built = allTowersData->Upgraded(*towerRef) || allTowersData->Max();
  const bool buildable = !built && allTowersData->Available(*towerRef, payer);
  SetVisible(upgradedTextPlacer, built);
  SetVisible(upgradeButton, buildable);
  SetVisible(priceArea, !built && !buildable);
  // Both price texts are written even for a built grade, so each grade needs a price.
  SetText(updateButtonCostText, ToText(towerRef->price->GetAmount(payer)));
  SetText(unawailableCostCaptionText, towerRef->price->GetAmountString(payer));
  SetText(aboutText, Translate(towerRef->id + ".description"));
}

void WindowTowers::Describe(Fields<WindowTowers>& fields) {
  fields.Base<StripWindow>().Optional("dataTowerId", &WindowTowers::allTowersData);
}

void WindowTowers::AfterShow(const Parameters& parameters) {
  StripWindow::AfterShow(parameters);
  // Without a tower record or a current grade the row is left as it was and nothing is selected.
  if (!allTowersData || !allTowersData->CurrentGrade()) return;
  ShowCells(UIItemType::ItemTower, allTowersData->Reference()->grades->Sorted());
  // IndexOf searches the order that ShowCells has just filled, so the two calls cannot be swapped.
  SelectCell(IndexOf(allTowersData->CurrentGrade()->id));
}

void WindowTowers::Reaction(Message message, const Parameters& parameters) {
  StripWindow::Reaction(message, parameters);
  auto* grade = message == Message::ItemClick ? parameters.Get<ReferenceTowerGradeHero>() : nullptr;
  if (!grade) return;
  currentItem = IndexOf(grade->id);
  if (towerInformer) return towerInformer->UpdateItem(grade);
  towerInformer = Create<ItemTowerInformer>(UIItemType::ItemTowerInformer, informerPlacer, {grade});
}

}  // namespace Qavo::Hero
