/*
 * Shows the unit of one cell and turns taps, drags and drops into changes of its DataSlot. A box
 * falls, lands and is opened by a tap or a timer; the unit can then be dragged, swapped, merged,
 * or made Busy and returned. The records hold the state and UpdateInfo redraws from them, while
 * mergingInto marks the short time in which the picture lags behind a merge. OnSetDraggable tells
 * each view what is being dragged, so that a twin can light up.
 */
#include "games/merge/board/item_unit.h"

#include "core/data/payer.h"
#include "core/interfaces/analitycs.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Merge {
namespace {

constexpr float kFallSeconds = 2;
constexpr float kOpenSeconds = 4.5f;
constexpr float kBumpSeconds = 0.15f;  // each way
constexpr float kBumpWidths = 0.75f;
constexpr int kRestingOrder = 2, kMergingOrder = 3;
constexpr int64_t kLastLevelWithoutRating = 4;

}  // namespace

void ItemUnitMergeGames::Describe(Fields<ItemUnitMergeGames>& fields) {
  fields.Base<UIBase>()
      .Required("caseImage", &ItemUnitMergeGames::caseImage)
      .Required("icon0", &ItemUnitMergeGames::icon0)
      .Required("icon1", &ItemUnitMergeGames::icon1)
      .Optional("parachute", &ItemUnitMergeGames::parachute)
      .Required("level", &ItemUnitMergeGames::level)
      .Required("levelLabel", &ItemUnitMergeGames::levelLabel)
      .Required("mainButton", &ItemUnitMergeGames::mainButton)
      .Required("returnButton", &ItemUnitMergeGames::returnButton)
      .Required("canvasGroup", &ItemUnitMergeGames::canvasGroup)
      .Required("canvas", &ItemUnitMergeGames::canvas)
      .Required("caseUsual", &ItemUnitMergeGames::caseUsual)
      .Required("caseShop", &ItemUnitMergeGames::caseShop)
      .Required("caseGold", &ItemUnitMergeGames::caseGold)
      .Required("rateUsHelper", &ItemUnitMergeGames::rateUsHelper)
      .Optional("soundMerge", &ItemUnitMergeGames::soundMerge)
      .Optional("effectMerge", &ItemUnitMergeGames::effectMerge)
      .Optional("effectMergeHighlighter", &ItemUnitMergeGames::effectMergeHighlighter)
      .Optional("soundOpenCase", &ItemUnitMergeGames::soundOpenCase)
      .Optional("effectOpenCase", &ItemUnitMergeGames::effectOpenCase)
      .Optional("soundLandingCase", &ItemUnitMergeGames::soundLandingCase)
      .Optional("effectLandingCase", &ItemUnitMergeGames::effectLandingCase)
      .Optional("soundReturnUnit", &ItemUnitMergeGames::soundReturnUnit)
      .Optional("soundPutUnitToWay", &ItemUnitMergeGames::soundPutUnitToWay)
      .Operation("OnStartDrag", &ItemUnitMergeGames::OnStartDrag)
      .Operation("OnEndDrag", &ItemUnitMergeGames::OnEndDrag)
      .Operation("OnDrop", &ItemUnitMergeGames::OnDrop)
      .Operation("OnPointerClick", &ItemUnitMergeGames::OnPointerClick)
      .Operation("OnPointerDown", &ItemUnitMergeGames::OnPointerDown)
      .Operation("OnPointerUp", &ItemUnitMergeGames::OnPointerUp);
}

void ItemUnitMergeGames::Initialize(const Parameters& parameters) {
  dataSlot = parameters.Get<DataSlot>();
  Owner()->name = "ItemUnitMergeGames";
  // Both buttons lead to the same handler, which ignores them unless the unit is Busy.
  for (Button* button : {mainButton, returnButton})
    button->onClick.Add(this, &ItemUnitMergeGames::OnReturnClick);
  // Held as long as the view lives and only shown or hidden in between; OnDestroyed gives it back.
  highlighter = HoldEffect(effectMergeHighlighter, Owner());
  if (highlighter) highlighter->Owner()->SetAsFirstSibling();
  SetVisible(highlighter, false);
  UpdateInfo();
  if (dragAndDrop) dragAndDrop->OnSetDraggable.Add(this, &ItemUnitMergeGames::OnSetDraggable);
}

void ItemUnitMergeGames::OnDestroyed() {
  // The fall and the bump move these images and call back into this view, so they must stop before
  // it goes.
  for (const Image* image : {caseImage, icon0, icon1}) TweenExtensions::StopAllTweens(image->Owner());
  // Ends the drag only if this view is the one being dragged; a drag of another unit goes on.
  if (dragAndDrop) dragAndDrop->EndDragObject(this);
  ReturnEffect(effectMergeHighlighter, highlighter);
}

std::string ItemUnitMergeGames::Icon() const {
  const DataUnit* unit = dataSlot ? dataSlot->DataUnit() : nullptr;
  return unit ? unit->Reference()->iconSlot : "";
}

ItemUnitMergeGames* ItemUnitMergeGames::Of(IDraggableObject& draggable) {
  auto* unit = dynamic_cast<ItemUnitMergeGames*>(&draggable);
  // Idleness is asked again at each use, because a unit may have become Busy or begun a merge
  // since its drag started.
  return unit && unit->IsIdle() ? unit : nullptr;
}

void ItemUnitMergeGames::UpdateInfo() {
  unitId = dataSlot->unitId;
  if (const DataUnit* unit = dataSlot->DataUnit()) level->text = std::to_string(unit->Level());
  const bool boxed = Is(UnitState::Hidden);
  SetVisible(caseImage, boxed);
  const UnitBoxType box = dataSlot->boxType;
  caseImage->sprite = box == UnitBoxType::Gold ? caseGold : box == UnitBoxType::Shop ? caseShop : caseUsual;
  for (Image* icon : {icon0, icon1}) {
    SetVisible(icon, !boxed);
    SetSprite(icon, Icon());
  }
  canvasGroup->alpha = Is(UnitState::Busy) ? 0.3f : 1;
  SetVisible(returnButton, Is(UnitState::Busy));
  SetVisible(levelLabel, Is(UnitState::Normal));
  // UpdateInfo runs at each change of the cell; landed keeps a box that is already down from
  // falling again.
  if (boxed && !landed) Fall();
}

void ItemUnitMergeGames::Fall() {
  // Starts one screen height above the unit's place and ends at offset zero.
  TweenExtensions::TweenPosition(caseImage->Owner(), {this, &ItemUnitMergeGames::OnLanding},
                                 Vec3(0, ScreenHeightInUnits(), 0), Vec3(0), kFallSeconds, TweenMode::OneWay);
}

void ItemUnitMergeGames::OnLanding() {
  // The end of the fall may still be reported to a view that is marked for destruction, which must
  // not announce a landing.
  if (Owner()->Doomed()) return;
  landed = true;
  SetVisible(parachute, false);
  Hub::Send(Message::LandingBox);
  PlaySound(soundLandingCase);
  PlayEffect(effectLandingCase, Owner()->Position());
  // During the tutorial no timer is set, and the box waits for a tap.
  if (IsTutorialOver()) After(kOpenSeconds, [this] { SetNormal(); });
}

void ItemUnitMergeGames::SetNormal() {
  // Tap and timer both come here: the first opens the box, and the second finds it no longer
  // Hidden. A tap during the fall does nothing.
  if (!landed || !Is(UnitState::Hidden)) return;
  dataSlot->SetState(UnitState::Normal);
  PlaySound(soundOpenCase);
  PlayEffect(effectOpenCase, Owner()->Position());
  Hub::Send(Message::OpenBox);
}

void ItemUnitMergeGames::PutIntoWay() {
  // SetState also stamps the time, from which the earnings of a Busy unit are counted.
  dataSlot->SetState(UnitState::Busy);
  PlaySound(soundPutUnitToWay);
  Hub::Send(Message::PutUnitToWay);
}

void ItemUnitMergeGames::OnReturnClick() {
  if (!Is(UnitState::Busy)) return;
  PlaySound(soundReturnUnit);
  dataSlot->SetState(UnitState::Normal);
  Hub::Send(Message::ReturnUnit);
}

void ItemUnitMergeGames::OnStartDrag() {
  // A box, a Busy unit and one that is still merging cannot be picked up.
  if (IsIdle()) OnStartDragObject();
}

void ItemUnitMergeGames::OnStartDragObject() {
  if (dragAndDrop) dragAndDrop->StartDragObject(this);
  canvasGroup->alpha = 0.5f;
}

void ItemUnitMergeGames::OnEndDrag() {
  // A unit that became Busy during the drag keeps the 0.3 that UpdateInfo has given it.
  if (Is(UnitState::Normal)) canvasGroup->alpha = 1;
  if (dragAndDrop) dragAndDrop->EndDragObject(this);
}

void ItemUnitMergeGames::OnDrop() {
  // The controller answers this by calling OnDropObject with the dragged unit.
  if (IsIdle()) return IDroppableObject::OnDrop();
  // Its twin stays where it was, and the player learns why.
  if (twinOffered && Is(UnitState::Busy)) Hub::Send(Message::ShowWarning, {std::string("merge_twinAtSea")});
}

void ItemUnitMergeGames::OnSetDraggable(IDraggableObject* draggable) {
  const ItemUnitMergeGames* dragged = draggable ? Of(*draggable) : nullptr;
  // Set for a twin that is not idle too, though only an idle one lights up: OnDrop needs it to
  // warn about a Busy one.
  twinOffered = dragged && dragged != this && dragged->unitId == unitId;
  SetVisible(highlighter, IsIdle() && twinOffered);
}

void ItemUnitMergeGames::OnDropObject(IDraggableObject& draggable) {
  const ItemUnitMergeGames* dragged = Of(draggable);
  // Past this line both units are Normal and neither is merging: Of has checked the dragged one,
  // IsIdle this one.
  if (!dragged || dragged == this || !IsIdle()) return;
  DataSlot& source = *dragged->dataSlot;
  if (dragged->unitId != unitId) {
    // Moved leaves the count of owned units as it is, since a swap makes no new unit.
    source.SetUnit(unitId, UnitAction::Moved);
    dataSlot->SetUnit(dragged->unitId, UnitAction::Moved);
  } else if (const DataUnit* unit = dataSlot->DataUnit()) {
    ReferenceUnit* next = unit->Reference()->NextUnit();
    // Both stay, and the player learns why.
    if (!next) return Hub::Send(Message::ShowWarning, {std::string("merge_topShip")});
    Merge(source, *next);
  }
}

// The records change at once, so that a save at any moment holds the merged unit and its reward; the bump
// that follows only shows it. Until it ends, this view stays as it was and its cell leaves it alone. The news
// of a new kind goes out with the records too: a view rebuilt or closed mid-bump must not take it along.
void ItemUnitMergeGames::Merge(DataSlot& source, ReferenceUnit& next) {
  // Must come before the records change: each change is reported to the cells, and this one spares
  // the view only while Merging is true.
  mergingInto = &next;
  source.Clear();
  dataSlot->SetUnit(next.id, UnitAction::Merged);
  next.rewardOnCreate->Pay(payer);
  // SetUnit has counted the new unit by now, so 1 stands for the first of its kind.
  if (dataSlot->DataUnit() && dataSlot->DataUnit()->ownNumber == 1) AnnounceFirst(next);
  // Lifts the two halves above the neighbours, which rest one order lower.
  canvas->order = kMergingOrder;
  // A half that is 200 wide moves 150 outwards and comes back, one to the right and the other to
  // the left.
  const auto bump = [](SceneObject* half, float direction, TweenCallback onEnd) {
    const Vec3 shift(direction * kBumpWidths * Rect::Of(half)->Width(), 0, 0);
    TweenExtensions::TweenPosition(half, std::move(onEnd), half->LocalPosition() + shift, kBumpSeconds,
                                   TweenMode::PingPong);
  };
  bump(icon1->Owner(), 1, {});
  // Both bumps take equally long, so one callback is enough to end the show.
  bump(icon0->Owner(), -1, {this, &ItemUnitMergeGames::OnMerge});
}

void ItemUnitMergeGames::OnMerge() {
  // Emptied first, or the cell would still take the view for merging and ignore the Send below. It
  // also makes a second call harmless when PanelSlots has ended the merge before the bump did.
  ReferenceUnit* next = std::exchange(mergingInto, nullptr);
  if (!next || !dataSlot) return;
  canvas->order = kRestingOrder;
  const Vec3 position = Owner()->Position();
  PlayEffect(effectMerge, position);
  PlaySound(soundMerge);
  // Goes out before the cell is told, while rectTransform still belongs to a living view.
  Hub::Send(Message::MergeUnit, {rectTransform});
  // The cell now shows what it holds, which replaces this view.
  dataSlot->Send();
}

void ItemUnitMergeGames::AnnounceFirst(ReferenceUnit& unit) {
  Hub::QueuePage(Page::NewResearch, {&unit}, true);
  // With the limit at 4, the first unit of level 5 or above starts the rating helper.
  if (unit.level > kLastLevelWithoutRating) rateUsHelper.Init(payer);
  if (analitycs)
    analitycs->SendEvent("ship_unlock", Json::Object({{"ship_id", unit.id}, {"ship_rank", unit.level}}));
}

}  // namespace Qavo::Merge
