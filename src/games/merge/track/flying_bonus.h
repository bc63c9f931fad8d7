#pragma once

#include "games/merge/data/random_bonus.h"
#include "services/ways/way.h"
#include "ui/items/ui_item.h"

namespace Qavo::Merge {

// A bonus that flies in, patrols its way back and forth, and leaves. A tap opens its offer.
class ItemRandomBonus : public UIItem {
 public:
  static void Describe(Fields<ItemRandomBonus>& fields);

  // [DataRandomBonus, Way of two points or more]
  void Initialize(const Parameters& parameters) override;

  float speed = 200;  // canvas units a second
  Handle<Button> button;
  int soundRandomBonus = -1;
  int soundButtonClick = kClickSound;

 private:
  void OnFrame() override;
  void OnPointerDown() { Log::Info("{} on mouse click!", Owner()->name); }
  void OnPointerUp() { Log::Info("{} OnPointerUp!", Owner()->name); }
  void OnPointerClick();
  void Patrol();

  Handle<Way> way;
  Handle<Waypoint> currentWaypoint;
  Handle<DataRandomBonus> randomBonus;
  double time = 0;  // when it appeared
  int dir = 1;
  bool ended = true;  // while it flies in or out
};

// Sends a bonus now and then. Its timer starts once, so it must stay active from then on.
class PanelRandomBonus : public Component {
 public:
  static void Describe(Fields<PanelRandomBonus>& fields);
  void Spawn();

  Handle<Way> way;
  Handle<SceneObject> root;  // shares its frame with the way's points

 private:
  void Start() override { StartRoutine(Timer()); }
  Routine Timer();
};

}  // namespace Qavo::Merge
