#pragma once

#include "engine/prelude.h"

namespace Qavo::Hero {

class CameraController;
class GameController;
class GameData;
class LevelController;
class Player;

// The play scene's parts, as its controller links them. What the scene lays down reaches them through
// links of its own; a copy of a template made as the run goes (by the level, by the camera's preview of a
// section, or by hand) has no link into the scene, so it takes them here once, as it joins the play.
struct Stage {
  // Empty handles in a scene without a controller.
  static Stage Here();

  Handle<GameController> game;
  Handle<Player> hero;
  Handle<LevelController> level;
  Handle<CameraController> camera;
  Handle<GameData> data;
};

}  // namespace Qavo::Hero
