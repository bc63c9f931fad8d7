#pragma once

#include "engine/physics2d/collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/hero/data/records.h"
#include "games/hero/data/weapon_hero_type.h"

namespace Qavo::Hero {

class CameraController;
class LevelController;
class Player;
class Tower;

// One block of the tower, with the weapon that a run can start with.
class TowerLevel : public Component {
 public:
  static void Describe(Fields<TowerLevel>& fields);

  // Its tap area.
  BoxCollider2D* Collider() const { return GetComponent<BoxCollider2D>(); }

  // Moves the hero here, and hands him the weapon.
  void OnClickThisLevel();
  void ActivateVisually();
  void DeactivateVisually();

  int towerLevel = 1;
  WeaponHeroType bonusForCurrentLevel = WeaponHeroType::None;
  Handle<SceneObject> torchEffect, bonusTurnedOff;
  Handle<SpriteRenderer> lightEffect;
  Handle<ParticleSystem> bonusEffect;
  int touchesCount = 0;
  Handle<Tower> tower;  // that it is a block of

 private:
  void Light(bool lit);
  Routine FadeInLight();

  RoutineHandle lighting;
};

// Where every run starts. It has a block for each level that the player has built.
class Tower : public Component {
 public:
  static void Describe(Fields<Tower>& fields);

  // For tools and tests; the scene's parts link it.
  static Handle<Tower> Instance();

  // The player's, as far as there are blocks for it.
  int Level() const;

  // At the start of a run: the height at once, then the weapon that was chosen last.
  void SetTowerLevel(int level);
  void UpdateLastBonus() { StartRoutine(TakeLastBonus()); }

  // Raises the block of a new level, then shows off the islands that it brings.
  void ImproveLevel(int level);

  void DeactivateAllVisually();
  void PutPlayerOnTheTop(int level) const;

  std::vector<Handle<TowerLevel>> towerBlocks;  // from the bottom
  Handle<SceneObject> towerTop;
  std::vector<Template> islandPatterns;  // for each level
  Template buildEffect;
  Handle<Player> hero;
  Handle<CameraController> camera;
  Handle<LevelController> level;  // whose finger points at the blocks

 private:
  void RestartHint() const;
  void InstantlySetHeightAccordingToLevel(int level);
  void GivePlayerBonus(int level);
  Routine TakeLastBonus();
  Routine RaiseBlock(int level);

  TowerRecord towerData{kTowerId};
  LongRecord lastSelectedWeapon{kLastWeaponId};
  RoutineHandle raising;
};

// Points at each built block in turn.
class TowerFinger : public Component {
 public:
  void StartJumping(const Tower& tower);
  void StopJumping() { jumping.Stop(); }

 private:
  Routine Jump(std::vector<Vec3> positions);

  RoutineHandle jumping;
};

}  // namespace Qavo::Hero
