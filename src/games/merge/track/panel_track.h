#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "games/merge/board/drag_and_drop.h"
#include "games/merge/track/item_runner.h"

namespace Qavo::Merge {

// Sends a dropped unit out, while the track has a place for it.
class TrackDropTarget : public IDroppableObject {
 public:
  void OnDropObject(IDraggableObject& draggable) override;
};

// A lane, for one runner. Lanes share the track's height, so that many of them are narrow: the ship, the
// buoys and the route then shrink with their lane, to keep clear of the next.
class ItemWayMergeGames : public UIItem, public TrackDropTarget {
 public:
  static void Describe(Fields<ItemWayMergeGames>& fields);

  // [int index, bool active]
  void Initialize(const Parameters& parameters) override;
  void SetActive(bool on) { canvasGroup->alpha = on ? 1 : 0.5f; }

  Handle<SceneObject> unitsRoot;
  Handle<CanvasGroup> canvasGroup;
  Handle<Way> way;
  Handle<SceneObject> back;  // on every other lane
  std::vector<Handle<SceneObject>> buoys;
  float fullHeight = 0;  // the lane's height at which its contents show at their own size; 0: always

  Handle<ItemUnitSpawnMergeGames> unit;

 private:
  void Start() override;
  void OnFrame() override;

  float routeY = 0;  // the route's place in a lane of its full height
  float fit = 1;
};

// Shows a lane for each place on the track, and a runner for each busy cell. Lanes are never taken away.
class PanelTrack : public UIBase, public TrackDropTarget {
 public:
  static void Describe(Fields<PanelTrack>& fields);

  Handle<SceneObject> waysRoot;

 private:
  void Start() override;
  void UpdateWays();
  void UpdateSlots();
  // The middle one of the free lanes, or null.
  ItemWayMergeGames* GetFreeWay() const;

  Handle<DataSlots> dataSlots;
  ItemList<ItemWayMergeGames> ways;
  bool firstUpdate = true;
};

// The marker of one place. A unit dropped on it goes out without the sound and the message.
class ItemSpawnMergeGames : public UIItem, public IDroppableObject {
 public:
  static void Describe(Fields<ItemSpawnMergeGames>& fields);

  // [bool taken]
  void Initialize(const Parameters& parameters) override { toggle->SetOn(parameters.Get<bool>()); }
  void OnDropObject(IDraggableObject& draggable) override;

  Handle<Toggle> toggle;
};

// How many of the track's places are taken.
class PanelSpawns : public UIBase {
 public:
  static void Describe(Fields<PanelSpawns>& fields);

  Handle<Text> info;
  Handle<SceneObject> spawnsRoot;

 private:
  void Start() override { Watch(Board(), &PanelSpawns::UpdateSpawns); }
  void UpdateSpawns();

  ItemList<ItemSpawnMergeGames> spawns;
};

}  // namespace Qavo::Merge
