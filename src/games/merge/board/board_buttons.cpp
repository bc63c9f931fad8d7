/*
 * Gives the merge board a button that buys a unit and a bin that removes one. The button shows the
 * unit currently chosen for fast buying and asks for it through a hub message, while the bin
 * empties the slot of a unit dropped on it directly.
 */
#include "games/merge/board/board_buttons.h"

#include "core/data/payer.h"
#include "games/merge/board/item_unit.h"
#include "games/merge/data/ids.h"
#include "games/merge/data/pacing.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Merge {

using ReferenceSettingsLevelHelper::CurrentFastBuyUnitId;

void ButtonFastBuyUnitMergeGames::Describe(Fields<ButtonFastBuyUnitMergeGames>& fields) {
  using Self = ButtonFastBuyUnitMergeGames;
  fields.Base<UIBase>()
      .Required("button", &Self::button)
      .Optional("iconUnit", &Self::iconUnit)
      .Optional("level", &Self::level)
      .Optional("price", &Self::price)
      .Required("noSlotsCaptionPanel", &Self::noSlotsCaptionPanel)
      .Optional("timeToShowNoSlotCaption", &Self::timeToShowNoSlotCaption);
}

void ButtonFastBuyUnitMergeGames::Start() {
  OnPress(button, &ButtonFastBuyUnitMergeGames::FastBuy, -1);
  Watch(GetData(ReferenceType::Resources, kGold), &ButtonFastBuyUnitMergeGames::UpdateInfo);
  // Gold decides whether the price can be met; units and bonuses are watched as well, so that the
  // button is also redrawn when their data changes.
  for (const ReferenceType source : {ReferenceType::Units, ReferenceType::PermatentBonuses}) {
    Watch(GetDatas(source), &ButtonFastBuyUnitMergeGames::UpdateInfo);
  }
}

void ButtonFastBuyUnitMergeGames::UpdateInfo() {
  const auto* unit = GetRef<ReferenceUnit>(ReferenceType::Units, CurrentFastBuyUnitId());
  const IPrice* cost = unit ? unit->GetPrice(payer) : nullptr;
  // With no unit or no price the button is disabled, and the icon and texts keep their last
  // values.
  button->interactable = cost && cost->Check(payer);
  if (!cost) return;
  SetSprite(iconUnit, unit->iconSlot);
  SetText(level, std::to_string(unit->level));
  SetText(price, cost->GetAmountString(payer));
}

void ButtonFastBuyUnitMergeGames::FastBuy() {
  // UpdateInfo takes no account of free slots, so the button can still be pressed on a full board;
  // the press then shows the caption and sends no request.
  if (!Board()->GetFree()) return noSlotsCaption.Show(*this, noSlotsCaptionPanel, timeToShowNoSlotCaption);
  // The id is asked for again at the press, not kept from the last redraw.
  Hub::Send(Message::ItemShopBuy, {ReferenceType::Units, CurrentFastBuyUnitId(), true});
}

void ButtonRemoveUnitMergeGames::Describe(Fields<ButtonRemoveUnitMergeGames>& fields) {
  using Self = ButtonRemoveUnitMergeGames;
  fields.Base<UIBase>()
      .Optional("soundRemoveUnit", &Self::soundRemoveUnit)
      .Optional("effectRemoveUnit", &Self::effectRemoveUnit)
      .Optional("hint", &Self::hint)
      .Operation("ShowHint", &Self::ShowHint)
      .Operation("OnDrop", &Self::OnDrop);
}

void ButtonRemoveUnitMergeGames::ShowHint() { Hub::Send(Message::ShowWarning, {hint}); }

void ButtonRemoveUnitMergeGames::OnDropObject(IDraggableObject& draggable) {
  const auto* unit = ItemUnitMergeGames::Of(draggable);
  // Dropped objects that are not units are ignored, with no sound or effect.
  if (!unit) return;
  // The unit is removed by clearing the slot's data; the rest is only feedback.
  unit->dataSlot->Clear();
  PlaySound(soundRemoveUnit);
  PlayEffect(effectRemoveUnit, rectTransform->WorldCenter());
  // The bin gulps, so that the ship is seen to go into it.
  TweenExtensions::TweenScale(Owner(), {}, Vec3(1), Vec3(1.1f), 0.12f, TweenMode::PingPong);
}

}  // namespace Qavo::Merge
