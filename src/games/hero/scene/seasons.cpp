/*
 * Matches scenery to the level's season. Each follower waits for the profile if it has not loaded,
 * then takes the level from the stage, listens to its season signal and applies the current season
 * at once. Subclasses supply only the response to a season number. The sun stands apart and hooks
 * the signal at creation.
 */
#include "games/hero/scene/seasons.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

void SeasonFollower::Start() {
  if (ProfileLoaded()) return Follow();
  Registry::AddSubscriber(StaticType::ProfileCommon, this);
}

void SeasonFollower::Reaction(Message message, const Parameters&) {
  if (message == Message::ProfileLoaded) Follow();
}

void SeasonFollower::Follow() {
  // The level is taken before anything reads it, and the closing Refresh is needed because the
  // signal only tells of later changes.
  level = Stage::Here().level;
  level->SeasonChanged.AddOnce(this, &SeasonFollower::Refresh);
  Refresh();
}

void SeasonFollower::Refresh() { OnSeasonChanged(level->seasonId); }

void SeasonSpriteChanger::Describe(Fields<SeasonSpriteChanger>& fields) {
  fields.Optional("season1Sprite", &SeasonSpriteChanger::season1Sprite)
      .Optional("season2Sprite", &SeasonSpriteChanger::season2Sprite);
}

void SeasonSpriteChanger::Start() {
  // Season 0 is shown while the profile is still loading; the base Start then replaces it as soon
  // as the real season can be read.
  OnSeasonChanged(0);
  SeasonFollower::Start();
}

void SeasonSpriteChanger::OnSeasonChanged(int seasonId) {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (renderer && (seasonId == 0 || seasonId == 1))
    renderer->sprite = seasonId == 0 ? season1Sprite : season2Sprite;
}

void IslandSpriteRandomiser::Describe(Fields<IslandSpriteRandomiser>& fields) {
  fields.Optional("sprites", &IslandSpriteRandomiser::sprites)
      .Optional("sprites2", &IslandSpriteRandomiser::sprites2)
      .Optional("fallingView", &IslandSpriteRandomiser::fallingView);
}

void IslandSpriteRandomiser::Pick(int seasonId, size_t fewestChoices) {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || (seasonId != 0 && seasonId != 1)) return;
  const auto& choices = seasonId == 0 ? sprites : sprites2;
  // A list shorter than `fewestChoices` leaves the sprite alone. The minimum of 1 passed by
  // OnSeasonChanged also keeps RandomElement from an empty list.
  if (choices.size() >= fewestChoices) renderer->sprite = RandomElement(choices);
}

void IslandSpriteRandomiser::OnFallingStart() {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (renderer && fallingView) renderer->sprite = fallingView;
}

void SeasonSky::Describe(Fields<SeasonSky>& fields) {
  fields.Required("tops", &SeasonSky::tops).Required("bottoms", &SeasonSky::bottoms);
}

void SeasonSky::OnSeasonChanged(int seasonId) {
  auto* camera = GetComponent<Camera>();
  // The cast turns a negative season into a huge number, so one comparison rejects both ends. With
  // 3 tops and 2 bottoms, only seasons 0 and 1 change the sky.
  if (!camera || static_cast<size_t>(seasonId) >= std::min(tops.size(), bottoms.size())) return;
  camera->background = tops[seasonId];
  camera->backgroundBottom = bottoms[seasonId];
}

// Not in Start, which an object that begins inactive would never reach.
void SeasonSun::OnCreated() {
  if (LevelController* level = Stage::Here().level) {
    level->SeasonChanged.Add(this, [this, level] { Owner()->SetActive(level->seasonId != 0); });
  }
}

}  // namespace Qavo::Hero
