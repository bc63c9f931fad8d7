#pragma once

#include "core/messages/bus.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "games/hero/data/records.h"
#include "games/hero/scene/game_data.h"

namespace Qavo::Hero {

class GameController;
class LevelController;
class Player;

NAMED_ENUM(GameState, MainMenu = 0, SkinShop = 1, Battle = 2);

// The play scene's camera. It follows the hero by its body's velocity; glides and shakes add to that.
class CameraController : public Component, public virtual ISubscriber {
 public:
  // The view's size at which what keeps to it (the title, the horizon) has scale 1.
  static constexpr float kReferenceSize = 10;

  static void Describe(Fields<CameraController>& fields);

  // For tools and tests; the scene's parts link it.
  static Handle<CameraController> Instance();

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Slows time, closes in on the hero, and ends on the result page.
  void OnPlayerDeath() { StartRoutine(DeathMove()); }
  void Shake(bool isDeath) { StartRoutine(Shaking(isDeath)); }

  // Makes a copy of `section` far ahead, travels there and back, and destroys it. A pattern is seen from
  // farther away, anything else from closer by.
  void ShowNewPattern(const Template& section, bool isPattern);
  bool ShowingContent() const { return preview.Running(); }

  void IncreazeCameraSizeOnTowerBuilding(int level);
  void MoveDownwards(float duration) { StartRoutine(Sink(duration)); }
  // To the size of the present view.
  void ChangeSize() { ResizeTo(currentSize, 0.5f); }

  Handle<SceneObject> coinHolderTransform;  // where coins fly to
  Handle<SceneObject> levelGenerator;       // off while it looks at something else
  Handle<Player> hero;                      // whom it follows
  Handle<GameController> game;
  Handle<LevelController> level;
  Handle<GameData> gameData;
  float sizePortrait = 15, sizeLandscape = 15;

  // The follow's, in units a second.
  float cameraSpeed = 0, verticalSpeed = 0;

 private:
  void Start() override;
  void OnPhysicsStep() override;

  void OnPageChanged(Page page);
  void SwitchTo(Vec2 island);
  Vec2 HeroPosition() const;
  void SolveOrientation();
  void Follow();
  float HeightError() const;
  // How far from the view's middle a point at that fraction of its width lies.
  float Lead(float size, float percent) const { return size * camera->Aspect() * 2 * (0.5f - percent); }

  void OnCharacterGalleryOpened();
  void OnCharacterGalleryClosed();

  void GlideTo(Vec2 position, float size, float duration);
  void ResizeTo(float size, float duration);
  Routine Glide(Vec2 position, float size, float duration);
  Routine DeathMove();
  Routine Shaking(bool isDeath);
  Routine Preview(bool isPattern);
  Routine Sink(float duration);

  TowerRecord dataTower{kTowerId};
  CameraData tuning;
  Handle<Camera> camera;
  Handle<Rigidbody2D> body;

  GameState currentState = GameState::MainMenu;
  bool hasFirstMove = false;
  std::optional<Vec2> respawnIsland;
  Vec2 res{0};  // the screen at the last solve
  float currentSize = 0;
  float distanceDelta = 0;   // its lead on the hero
  float heightDeltaTop = 0;  // its height above the line that he is kept near
  float maxHeightDelta = 3;  // how far he may rise above that line

  bool isCharacterGalleryOpened = false;
  Vec2 cameraPreviousPosition{0};
  float previousCameraSize = 0;

  RoutineHandle smoothMover, camSizeChanger, preview;
  Handle<SceneObject> shownSection;
};

}  // namespace Qavo::Hero
