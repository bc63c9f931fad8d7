#pragma once

#include "core/messages/bus.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/prelude.h"

namespace Qavo::Hero {

class CameraController;
class GameController;
class LevelController;
class Player;
class Tower;

// Turns touches into dashes. Until the first dash, a touch on a tower block chooses that block's weapon.
class InputController : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<InputController>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Once in a run of the program.
  void ShowPrincess();

  bool inputBlocked = true;  // in the menu; a reloaded scene is not told of its first page
  bool isCharactersGalleryOpened = false;
  bool menuIsOff = false;  // the first dash has come

  Handle<GameController> game;
  Handle<Player> hero;
  Handle<CameraController> camera;
  Handle<LevelController> level;
  Handle<Tower> tower;  // whose blocks a touch may choose

 private:
  void Start() override;
  void OnFrame() override;
  void OnQuit() override;

  bool ChooseBlockAt(Vec2 screenPoint) const;

  bool isPlayerDead = false;
  bool princessShowed = false;
};

}  // namespace Qavo::Hero
