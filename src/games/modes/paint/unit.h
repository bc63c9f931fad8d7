#pragma once

#include <deque>
#include <string_view>

#include "core/registry/orvane_base.h"
#include "engine/animation/animator.h"
#include "games/modes/paint/field.h"

namespace Qavo::Paint {

// Rolls from wall to wall on a swipe, painting as it goes. One unit serves every level.
class UnitDaubry : public OrvaneBase {
 public:
  static void Describe(Fields<UnitDaubry>& fields);

  // Puts it on the level's start cell.
  void StartGame(FieldDaubry* level);
  void EndGame() { EnableInput(false); }
  void EnableInput(bool enabled) { inputEnabled = enabled; }

  // A swipe with equal sides counts as vertical.
  void CheckInput(Vec2 swipe);
  // Ignored while it is walking. Towards a wall it only squashes and bumps, once in a short while.
  void Move(std::string_view direction);
  bool IsWalking() const { return walk.Running(); }
  void PlayEffectsCompete();

  Handle<CellDaubry> currentCell;
  Handle<FieldDaubry> field;
  float speed = 10;  // world units a second
  Handle<SceneObject> modelRoot, model;
  int cellEffectId = -1, victoryEffectId = -1, cellSoundId = -1, wallSoundId = -1;
  Handle<Animator> animator;
  bool inputEnabled = false;

 private:
  void Start() override;
  void OnFrame() override;
  void OnChangeUnits();

  Routine MovePath(CellPath path);
  Routine Step(Handle<CellDaubry> target);
  void FinalMove(CellDaubry* target);
  void Bump();
  void HitWall();

  RoutineHandle walk;
  static constexpr size_t kKeysAhead = 3;
  std::deque<std::string_view> keysAhead;  // directions of keys pressed during a roll
  double wallQuietUntil = 0;               // so that a finger held against a wall bumps once, not every frame
};

}  // namespace Qavo::Paint
