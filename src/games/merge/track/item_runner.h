#pragma once

#include "engine/render/particle_system.h"
#include "games/merge/data/data_slots.h"
#include "services/ways/way.h"
#include "ui/items/ui_item.h"

namespace Qavo::Merge {

// A unit on its lane. It loads cargo at the way's Start, and at its Finish is paid for the time since it was
// last there. Its parent and the way's points share one frame.
class ItemUnitSpawnMergeGames : public UIItem {
 public:
  static void Describe(Fields<ItemUnitSpawnMergeGames>& fields);

  // [DataSlot, Way, bool: it was on the track already, and makes no splash]
  void Initialize(const Parameters& parameters) override;
  void OnReturnClick();

  Handle<Image> icon;  // faces left; within half its width a point counts as reached
  Handle<Text> level;
  Handle<SceneObject> cargo;  // shown while heading right
  float speed = 100;          // canvas units a second, for each unit of the unit's own speed
  int soundGetEarningOnWay = 3, soundGetCargoOnWay = 3;
  int effectGetEarningOnWay = 3, effectGetCargo = 6, effectTrail = 9, effectPutUnitToWay = 2;
  float delayMovement = 0.15f;  // seconds at rest after it appears
  float delayCargo = 0.6f;      // seconds, at speed 1, until the cargo flies aboard

  Handle<DataSlot> dataSlot;

 private:
  void OnFrame() override;
  void OnDestroyed() override;
  void OnPointerDown() { Log::Info("{} on mouse click!", Owner()->name); }
  void OnPointerUp() { Log::Info("{} OnPointerUp!", Owner()->name); }
  void OnPointerClick() { Log::Info("{} OnPointerClick!", Owner()->name); }

  void Arrive(float unitSpeed);
  void HeadFor(int index);
  void Release(ParticleSystem* particles);
  void LoadCargo();

  Handle<Way> way;
  Handle<Waypoint> currentWaypoint;
  Handle<ParticleSystem> getCargoParticles, getEarningParticles;
};

}  // namespace Qavo::Merge
