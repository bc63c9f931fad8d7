/*
 * Fills a labelled bar and the windows that present a unit, an opened feature, a bonus grade or a
 * bonus that has begun. Each window's AfterShow runs its base's version first, then reads its
 * record from the parameters and writes the widgets. ShowUnitBars makes the bars of the unit
 * window, and the research window inherits them, changing only the icon and adding the next
 * unit's.
 */
#include "games/merge/ui/news_windows.h"

#include "core/data/data_bonuses.h"
#include "core/data/payer.h"
#include "core/formats/text_format.h"

namespace Qavo::Merge {

void ItemCharacterMergeGames::Describe(Fields<ItemCharacterMergeGames>& fields) {
  using Self = ItemCharacterMergeGames;
  fields.Base<UIBase>()
      .Optional("characterName", &Self::characterName)
      .Optional("characterSlider", &Self::characterSlider)
      .Optional("unavailablePlacer", &Self::unavailablePlacer);
}

// Values are fetched by type, without an index, so a caller sends one string, one float and one
// bool. The label is handed over as a key, not as finished text.
void ItemCharacterMergeGames::Initialize(const Parameters& parameters) {
  id = parameters.Get<int>();
  if (characterName) characterName->SetKey(parameters.Get<std::string>());
  if (characterSlider) characterSlider->SetValue(parameters.Get<float>());
  SetVisible(unavailablePlacer, parameters.Get<bool>());
}

void ShowUnitBars(ItemList<>& bars, SceneObject* parent, const ReferenceUnit* unit) {
  // Clearing first lets a window be shown again without piling new bars on the old ones.
  bars.Clear();
  for (const auto& [label, setting] : {std::pair{"character_speed", SettingName::Speed},
                                       std::pair{"character_earning", SettingName::Earning}}) {
    // Without a unit the settings are not touched: each bar gets 0 as its value and true as its
    // unavailable flag.
    bars.Add(UIItemType::ItemCharacterView, parent,
             {label, unit ? unit->settings->Get(setting)->Percent() : 0.f, !unit});
  }
}

void WindowUnitFreeUpgradeWowMergeGame::Describe(Fields<WindowUnitFreeUpgradeWowMergeGame>& fields) {
  using Self = WindowUnitFreeUpgradeWowMergeGame;
  fields.Base<Window>()
      .Optional("txtNewUnitName", &Self::txtNewUnitName)
      .Optional("imgNewUnitIcon", &Self::imgNewUnitIcon)
      .Required("cntCharacterPlacer", &Self::cntCharacterPlacer);
}

void WindowUnitFreeUpgradeWowMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto* unit = parameters.Get<ReferenceUnit>();
  // With no unit the widgets keep what they held before.
  if (!unit) return;
  SetText(txtNewUnitName, Translate(unit->name));
  SetSprite(imgNewUnitIcon, unit->GetIcon("slot", "hr"));
  ShowUnitBars(charDescriptors, cntCharacterPlacer, unit);
}

void WindowNewResearchMergeGame::Describe(Fields<WindowNewResearchMergeGame>& fields) {
  fields.Base<WindowUnitFreeUpgradeWowMergeGame>().Optional(
      "imgNexUnitHiddenIcon", &WindowNewResearchMergeGame::imgNexUnitHiddenIcon);
}

void WindowNewResearchMergeGame::AfterShow(const Parameters& parameters) {
  WindowUnitFreeUpgradeWowMergeGame::AfterShow(parameters);
  const auto* unit = parameters.Get<ReferenceUnit>();
  // The base has just set the icon made with "slot" and "hr"; this replaces it, so it must come
  // after the base call.
  if (unit) SetSprite(imgNewUnitIcon, unit->GetIcon("slot"));
  if (!unit || !imgNexUnitHiddenIcon) return;
  const ReferenceUnit* next = unit->NextUnit();
  // Hides the parent of the image's owner, not just the image, so whatever surrounds the icon goes
  // too.
  SetVisible(imgNexUnitHiddenIcon->Owner()->Parent(), next);
  if (next) SetSprite(imgNexUnitHiddenIcon, next->iconHidden);
}

void WindowNewDepartmentCongratulateMergeGame::AfterShow(const Parameters& parameters) {
  WindowCongratulate::AfterShow(parameters);
  // Both parameters are strings, so the index tells them apart: 0 is the icon path, 1 the name
  // key.
  SetSprite(imgUpgradeIcon, parameters.Get<std::string>(0));
  SetText(txtUpgradeDescription, Translate(parameters.Get<std::string>(1)));
}

void WindowUpgradeCongratulateMergeGame::AfterShow(const Parameters& parameters) {
  WindowCongratulate::AfterShow(parameters);
  const auto* bonus = parameters.Get<DataPermanentBonus>();
  // Covers a missing bonus as well as a bonus without a current grade; either way the texts stay
  // as they are.
  const ReferenceBonusGrade* grade = bonus ? bonus->CurrentGrade() : nullptr;
  if (!grade) return;
  SetText(txtUpgradeDescription, grade->Description());
  SetSprite(imgUpgradeIcon, grade->Icon());
}

void WindowBonusInfoMergeGame::Describe(Fields<WindowBonusInfoMergeGame>& fields) {
  using Self = WindowBonusInfoMergeGame;
  fields.Base<Window>()
      .Optional("txtBonusName", &Self::txtBonusName)
      .Optional("imgBonusIcon", &Self::imgBonusIcon)
      .Optional("timeoutSec", &Self::timeoutSec);
}

void WindowBonusInfoMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  if (const auto* price = parameters.Get<IPrice>()) {
    const std::string text = price->TextRight();
    // The price's own text wins; the amount is used only when that text is empty.
    SetText(txtBonusName, Translate(text.empty() ? price->GetAmountString(payer) : text));
    SetLargeIcon(imgBonusIcon, *price);
  }
  // Outside the condition, so a window shown without a price closes by itself as well.
  Close(static_cast<float>(timeoutSec));
}

}  // namespace Qavo::Merge
