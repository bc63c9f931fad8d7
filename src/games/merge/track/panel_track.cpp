/*
 * Keeps the track's lanes, runners and markers in step with the data slots. The slots hold the
 * truth: a drop on a marker just makes its slot Busy, and the watching panels then rebuild what
 * differs. PanelTrack first adds missing lanes, then removes runners whose slot is no longer busy,
 * and last gives a lane to each busy slot without one, as far as lanes go.
 */
#include "games/merge/track/panel_track.h"

#include "engine/widgets/layout.h"
#include "games/merge/board/item_unit.h"

namespace Qavo::Merge {

void TrackDropTarget::OnDropObject(IDraggableObject& draggable) {
  if (auto* unit = ItemUnitMergeGames::Of(draggable); unit && Board()->HasFreeWay()) unit->PutIntoWay();
}

void ItemWayMergeGames::Describe(Fields<ItemWayMergeGames>& fields) {
  fields.Base<UIBase>()
      .Required("unitsRoot", &ItemWayMergeGames::unitsRoot)
      .Required("canvasGroup", &ItemWayMergeGames::canvasGroup)
      .Required("way", &ItemWayMergeGames::way)
      .Optional("back", &ItemWayMergeGames::back)
      .Optional("buoys", &ItemWayMergeGames::buoys)
      .Optional("fullHeight", &ItemWayMergeGames::fullHeight)
      .Operation("OnDrop", &ItemWayMergeGames::OnDrop);
}

// Kept before any scaling, so that OnFrame works from the full-size place and repeated changes do
// not add up.
void ItemWayMergeGames::Start() { routeY = Rect::Of(canvasGroup->Owner())->AnchoredPosition().y; }

void ItemWayMergeGames::OnFrame() {
  // With a fullHeight of 200, a lane 150 high gives 0.75, and one 300 high gives 1.
  const float wanted = fullHeight > 0 ? std::min(1.f, GetRect()->Height() / fullHeight) : 1;
  // Done before the early return, because a new runner needs its scale even when the lane's fit
  // has not changed.
  if (unit) unit->Owner()->SetLocalScale(wanted);
  if (wanted == std::exchange(fit, wanted)) return;
  // The route keeps its length; the buoys on it keep their shape.
  SceneObject* route = canvasGroup->Owner();
  route->SetLocalScale({1, fit, 1});
  Rect::Of(route)->SetAnchoredPosition({Rect::Of(route)->AnchoredPosition().x, routeY * fit});
  for (SceneObject* buoy : buoys) buoy->SetLocalScale({fit, 1, 1});
}

void ItemWayMergeGames::Initialize(const Parameters& parameters) {
  SetVisible(back, parameters.Get<int>() % 2 == 0);
  SetActive(parameters.Get<bool>());
}

void PanelTrack::Describe(Fields<PanelTrack>& fields) {
  fields.Base<UIBase>().Required("waysRoot", &PanelTrack::waysRoot).Operation("OnDrop", &PanelTrack::OnDrop);
}

void PanelTrack::Start() {
  dataSlots = Board();
  Watch(dataSlots, &PanelTrack::UpdateWays);
}

void PanelTrack::UpdateWays() {
  for (ItemWayMergeGames* lane : ways) lane->SetActive(lane->unit);
  const int64_t busy = dataSlots->BusyCount();
  for (auto index = static_cast<int>(ways.size()); index < dataSlots->spawns; ++index) {
    // Initialize fetches these by type, so their order here does not matter.
    ways.Add(UIItemType::ItemWay, waysRoot, {index < busy, index});
  }
  UpdateSlots();
}

void PanelTrack::UpdateSlots() {
  for (ItemWayMergeGames* lane : ways) {
    if (!lane->unit || (lane->unit->dataSlot && lane->unit->dataSlot->Holds(UnitState::Busy))) continue;
    // The handle is emptied as the runner goes, so the lane already counts as free in the loop
    // below.
    std::exchange(lane->unit, nullptr)->DestroySelf();
    lane->SetActive(false);
  }
  for (DataSlot* slot : dataSlots->Records()) {
    const auto shows = [slot](const auto& lane) { return lane->unit && lane->unit->dataSlot.Get() == slot; };
    // A slot that has its runner is skipped, so the runner keeps its place on the route through
    // each update.
    if (slot->state != UnitState::Busy || !slot->DataUnit() || std::ranges::any_of(ways, shows)) continue;
    ItemWayMergeGames* lane = GetFreeWay();
    if (!lane) break;
    Layout::Flush();  // a new lane's points are not in their places yet
    lane->unit = Create<ItemUnitSpawnMergeGames>(UIItemType::ItemUnitSpawn, lane->unitsRoot,
                                                 {slot, lane->way, firstUpdate});
    lane->SetActive(true);
  }
  // Runners made in the first pass were on the track already and make no splash; later ones do.
  firstUpdate = false;
}

ItemWayMergeGames* PanelTrack::GetFreeWay() const {
  std::vector<ItemWayMergeGames*> free;
  for (ItemWayMergeGames* lane : ways) {
    if (!lane->unit) free.push_back(lane);
  }
  // Five empty lanes fill in the order 2, 3, 1, 4, 0. For an even count this takes the later of
  // the two middle lanes.
  return free.empty() ? nullptr : free[free.size() / 2];
}

void ItemSpawnMergeGames::Describe(Fields<ItemSpawnMergeGames>& fields) {
  fields.Base<UIBase>()
      .Required("toggle", &ItemSpawnMergeGames::toggle)
      .Operation("OnDrop", &ItemSpawnMergeGames::OnDrop);
}

void ItemSpawnMergeGames::OnDropObject(IDraggableObject& draggable) {
  const auto* unit = ItemUnitMergeGames::Of(draggable);
  if (unit && Board()->HasFreeWay()) unit->dataSlot->SetState(UnitState::Busy);
}

void PanelSpawns::Describe(Fields<PanelSpawns>& fields) {
  fields.Base<UIBase>().Required("info", &PanelSpawns::info).Required("spawnsRoot", &PanelSpawns::spawnsRoot);
}

void PanelSpawns::UpdateSpawns() {
  const int64_t busy = Board()->BusyCount(), places = Board()->spawns;
  for (auto index = std::ssize(spawns); index < places; ++index)
    spawns.Add(UIItemType::ItemSpawn, spawnsRoot);
  // The markers show a count, not particular lanes: with 2 of 4 places busy the first two are on,
  // whichever lanes the runners use.
  for (int index = 0; ItemSpawnMergeGames * marker : spawns) marker->Initialize({index++ < busy});
  info->text = fmt::format("{}/{}", busy, places);
}

}  // namespace Qavo::Merge
