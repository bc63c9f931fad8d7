#pragma once

#include "games/hero/scene/seasons.h"

namespace Qavo::Hero {

class CameraController;
class GameData;

NAMED_ENUM(ParalaxObjectType, Cloud = 0, Island = 1, Rock = 2, Mountain = 3, MountainBig = 4);

// Anything in the background. It follows the camera at a part of its speed, the less the bigger it is.
class Cloud : public IslandSpriteRandomiser {
 public:
  static void Describe(Fields<Cloud>& fields);

  ParalaxObjectType type = ParalaxObjectType::Cloud;

 private:
  void Start() override;
  void OnPhysicsStep() override;
  void OnSeasonChanged(int seasonId) override { Pick(seasonId, 2); }

  float speedCoefficent = 0;
  Handle<CameraController> camera;  // whose way it follows
};

// Scatters the clouds and far islands that the scene starts with.
class StartingCloudsRandomiser : public Component {
 public:
  static void Describe(Fields<StartingCloudsRandomiser>& fields);

  std::vector<Handle<Cloud>> clouds;
  Handle<GameData> gameData;

 private:
  void Start() override;
};

// Keeps a child of the camera at one point of the view, and at one size on the screen.
class ViewAnchor : public Component {
 public:
  static void Describe(Fields<ViewAnchor>& fields);

  Vec2 viewport{0.5f};  // fractions from the bottom left

  // For an endless horizon: the object slides by this share of the camera's way, and starts over after
  // `period` units, at which its picture must repeat.
  float drift = 0;
  float wind = 0;  // units a second on top of that
  float period = 1;

 private:
  void OnLateFrame() override;
};

}  // namespace Qavo::Hero
