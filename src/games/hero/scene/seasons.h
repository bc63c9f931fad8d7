#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace Qavo::Hero {

class LevelController;

// A part of the scene whose look goes with the level's season. It follows once the profile has loaded. It
// lies on scenery of every kind, laid by the scene and made as the run goes, and takes the level from
// `Stage` alike in both.
class SeasonFollower : public Component, public virtual ISubscriber {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 protected:
  void Start() override;
  virtual void OnSeasonChanged(int seasonId) = 0;

 private:
  void Follow();
  void Refresh();

  Handle<LevelController> level;  // whose season it shows
};

// One sprite for season 0 and one for season 1. Other seasons leave the picture as it is.
class SeasonSpriteChanger : public SeasonFollower {
 public:
  static void Describe(Fields<SeasonSpriteChanger>& fields);

  std::string Description() const override { return "[SesonSpriteChanger] " + Owner()->name; }

  Shared<Sprite> season1Sprite, season2Sprite;

 private:
  void Start() override;
  void OnSeasonChanged(int seasonId) override;
};

// The same with a choice of sprites for each season, of which one is taken at random.
class IslandSpriteRandomiser : public SeasonFollower {
 public:
  static void Describe(Fields<IslandSpriteRandomiser>& fields);

  // For a brick.
  void OnFallingStart();

  std::vector<Shared<Sprite>> sprites, sprites2;
  Shared<Sprite> fallingView;

 protected:
  void OnSeasonChanged(int seasonId) override { Pick(seasonId, 1); }
  void Pick(int seasonId, size_t fewestChoices);
};

// The gradient of the camera on its object, for each season.
class SeasonSky : public SeasonFollower {
 public:
  static void Describe(Fields<SeasonSky>& fields);

  std::vector<Color> tops, bottoms;

 private:
  void OnSeasonChanged(int seasonId) override;
};

// From the first change of season on, its object is active in every season but 0.
class SeasonSun : public Component {
  void OnCreated() override;
};

}  // namespace Qavo::Hero
