#pragma once

#include "core/types/page.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/hero/data/records.h"

namespace Qavo::Hero {

class CameraController;
class GameController;
class LevelController;
class Player;

// Things of the play scene that change nothing in the game.

// The title, with the hints for the first tap below it. It flies off when a run begins.
class Logo : public Component {
 public:
  static void Describe(Fields<Logo>& fields);

  void Move();

  Handle<ParticleSystem> ps1, ps2;  // while it stands, and while it flies
  Handle<CameraController> camera;
  Handle<Camera> view;            // whose size it keeps to
  Handle<LevelController> level;  // whose hints stand below it

 private:
  void OnLateFrame() override;
  Routine FlyAway();

  bool firstMoveAlreadyHappened = false;
};

// Pulses.
class LevelFInger : public Component {
  void OnEnabled() override { StartRoutine(Pulse()); }
  Routine Pulse();
};

// Keeps hopping on her island.
class Princess : public Component, public IContactListener2D {
  void OnCollisionEnter(const Collision2D& collision) override { OnCollisionStay(collision); }
  void OnCollisionStay(const Collision2D& collision) override;

  RoutineHandle hop;
};

// Appears about where the best score will be beaten, seven dashes before that.
class RecordIndicator : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<RecordIndicator>& fields);

  std::string playerRefId = kPlayerId;
  Handle<GameController> game;
  Handle<Player> hero;

 private:
  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
  void Show();
};

// Shows `content` on the hub's listed pages only. It asks rather than listens, because a reloaded scene is
// not told of its first page.
class ShownOnPages : public Component {
 public:
  static void Describe(Fields<ShownOnPages>& fields);

  std::vector<Page> pages;
  Handle<SceneObject> content;

 private:
  void OnLateFrame() override;
};

// These only mark objects.
class FriendRecordIndicator : public Component {};
class ParticleSystemsTurnOner : public Component {};
class FPBodyAnimator : public Component {};

}  // namespace Qavo::Hero
