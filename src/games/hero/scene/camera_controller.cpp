/*
 * Moves the play scene's view: in a run it follows the hero, and otherwise it glides to the tower,
 * the skin gallery, a previewed section or the dying hero. Messages set currentState and
 * hasFirstMove, and SolveOrientation turns these, the screen and the tower's level into a target
 * size and offsets. Follow turns the offsets into a velocity in physics steps, while routines add
 * small shares to position and size. Because they add instead of setting, a shake can run on top
 * of a glide or the follow.
 */
#include "games/hero/scene/camera_controller.h"

#include "engine/platform/screen.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"

namespace Qavo::Hero {

namespace {

// Also a marker: Glide takes any target size up to this for the gallery and leaves the follow off.
// Other views must be larger.
constexpr float kGallerySize = 6;
constexpr float kTick = 0.03f;  // of shakes, and the unit of the preview's speed

// A run is seen as wide as on a 16:9 screen: a narrower one sees more sky and abyss, never fewer islands.
float KeptWidth() {
  // A 4:3 landscape screen gives 16/9 * 3/4 = 1.33, so a size of 15 becomes 20. Screens wider than
  // 16:9 keep 1.
  constexpr float kWidest = 16.f / 9;
  return Screen::IsLandscape() ? std::max(1.f, kWidest * Screen::Size().y / Screen::Size().x) : 1;
}

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
  using C = CameraController;
  fields.Required("coinHolderTransform", &C::coinHolderTransform)
      .Required("levelGenerator", &C::levelGenerator)
      .Required("hero", &C::hero)
      .Required("game", &C::game)
      .Required("level", &C::level)
      .Required("gameData", &C::gameData)
      .Optional("sizePortrait", &C::sizePortrait)
      .Optional("sizeLandscape", &C::sizeLandscape)
      .Optional("dataTowerId", &C::dataTower)
      .Operation("MoveDownwards", &C::MoveDownwards)
      .Operation("ChangeSize", &C::ChangeSize);
}

Vec2 CameraController::HeroPosition() const { return hero->Owner()->Position(); }

void CameraController::Start() {
  camera = GetComponent<Camera>();
  body = GetComponent<Rigidbody2D>();
  tuning = gameData->camera;
  currentSize = camera->orthographicSize;
  distanceDelta = Lead(currentSize, tuning.distancePercent);
  heightDeltaTop = Lead(currentSize, tuning.heightPercentTop);
  Hub::Subscribe(this);
  // If the data loaded before this subscription, no message need come, so the first view is solved
  // here.
  if (ProfileLoaded()) SolveOrientation();
}

void CameraController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Movement: hasFirstMove = true; return SolveOrientation();
    case Message::ProfileLoaded: return SolveOrientation();
    case Message::ToBattle:
      // This solve still uses the state and flag from before the message; both change only
      // afterwards.
      SolveOrientation();
      currentState = GameState::Battle;
      // A revived hero is far from the tower, to which a pause before his first dash would take the view.
      hasFirstMove = game->AfterRespawn();
      return;
    case Message::ToHangar:
      currentState = GameState::MainMenu;
      hasFirstMove = false;
      return;
    case Message::SetPage: return OnPageChanged(parameters.Get<Page>());
    case Message::SwitchCamera: return SwitchTo(parameters.Get<Vec2>());
    default: return;
  }
}

void CameraController::OnPageChanged(Page page) {
  if (page == Page::Shop) {
    currentState = GameState::SkinShop;
    OnCharacterGalleryOpened();
  } else if (page == Page::Base || page == Page::Battle) {
    currentState = page == Page::Base ? GameState::MainMenu : GameState::Battle;
    SolveOrientation();
    if (page == Page::Base) OnCharacterGalleryClosed();
  }
}

void CameraController::SwitchTo(Vec2 island) {
  StopAllRoutines();
  // DeathMove slows time and restores it later. Stopped between the two, it would leave the game
  // slow.
  Time::SetScale(1);
  hasFirstMove = true;
  respawnIsland = island;
  Owner()->SetPosition({HeroPosition() + Vec2(distanceDelta, 0), -50});
  SolveOrientation();
  level->towerFinger->SetActive(false);
}

// Glides to the view that suits the state and the screen.
void CameraController::SolveOrientation() {
  res = Screen::Size();
  // The gallery and a preview steer the camera themselves, and a glide from here would pull
  // against them. The screen size is noted even so.
  if (currentState == GameState::SkinShop || ShowingContent()) return;
  if (currentState == GameState::Battle && hasFirstMove) {
    currentSize = (Screen::IsLandscape() ? sizeLandscape : sizePortrait) * KeptWidth();
    maxHeightDelta = Screen::IsLandscape() ? 2.2f : 4;
    distanceDelta = Lead(currentSize, tuning.distancePercent);
    heightDeltaTop = Lead(camera->orthographicSize, tuning.heightPercentTop);
    // A revived hero is still falling; from his island the land below can be seen.
    const Vec2 aim = respawnIsland && !hero->cameraCamMove ? *respawnIsland : HeroPosition();
    return GlideTo(aim + Vec2(distanceDelta, heightDeltaTop), currentSize, 0.5f);
  }
  if (!dataTower) return;
  // Levels beyond the last grade widen the view no further. At level 4 in the menu the size is 16
  // and the height 5. With an aspect of 2 the lead is 16 * 2 * 2 * 0.2 = 12.8, which puts the view
  // at x = 14.8.
  const auto level = static_cast<float>(std::min(dataTower->level, dataTower->GradeCount()));
  currentSize = level * 1.5f + 10;
  heightDeltaTop = currentState == GameState::MainMenu ? level : -(level + 2);
  if (currentState == GameState::MainMenu) distanceDelta = Lead(currentSize, 0.3f);
  GlideTo({distanceDelta + 2, level + 1}, currentSize, 0.5f);
}

void CameraController::OnPhysicsStep() {
  if (isCharacterGalleryOpened) return;
  // Zeroed first, so that when Follow is skipped or returns early the body stands still. After the
  // hero's death this leaves the movement to DeathMove.
  cameraSpeed = verticalSpeed = 0;
  if (!hero->IsDead() && Screen::Size() != res) SolveOrientation();
  if (!hero->IsDead() && hero->cameraCamMove) Follow();
  body->velocity = {cameraSpeed, verticalSpeed};
}

void CameraController::Follow() {
  const float error = hero->body->Position().x + distanceDelta - body->Position().x;
  if (error <= 0 && glm::distance(hero->Owner()->Position(), Owner()->Position()) <= std::abs(distanceDelta))
    return;
  // The speed shrinks with the distance left: 3 units behind gives 6 units a second in landscape
  // and 12 in portrait.
  cameraSpeed = error * (Screen::IsLandscape() ? 2 : 4);
  if (cameraSpeed == 0) return;

  // Between the two limits the height is left alone, so small hops don't rock the view. In
  // landscape, with a limit of 2.2, a height of 3 gives a rise of 4 units a second, and a height
  // of -1 gives (-1 - 0.66) * 5 = -8.3.
  const float height = HeightError();
  if (height > maxHeightDelta) verticalSpeed = (height - maxHeightDelta) * 5;
  // Below the zone it drops at once, to show the fall.
  if (height < -0.3f * maxHeightDelta) verticalSpeed = (height - 0.3f * maxHeightDelta) * 5;
}

float CameraController::HeightError() const {
  return hero->body->Position().y - (body->Position().y - heightDeltaTop);
}

void CameraController::OnCharacterGalleryOpened() {
  levelGenerator->SetActive(false);
  isCharacterGalleryOpened = true;
  // Position and size are remembered before the glide below changes them, for the way back.
  cameraPreviousPosition = Owner()->Position();
  previousCameraSize = camera->orthographicSize;
  // The middle of his hop, wherever in it he is just now.
  const Vec2 hop(HeroPosition().x, hero->standingHeight + 1.35f);
  GlideTo(hop - Vec2(0, Screen::IsLandscape() ? 2 : 1), kGallerySize, 0.5f);
}

// Runs after SolveOrientation has set the menu's currentSize, and may replace that glide with a
// return to the remembered view. If the sizes differ, say 8 remembered against 13 for a level 2
// tower, the glide already started is kept.
void CameraController::OnCharacterGalleryClosed() {
  // A gallery that was opened again at once remembers a view that is still too close.
  if (camera->orthographicSize <= kGallerySize && previousCameraSize == currentSize)
    GlideTo(cameraPreviousPosition, previousCameraSize, 1);
}

void CameraController::GlideTo(Vec2 position, float size, float duration) {
  // One glide at a time: two together would each add their full way and overshoot.
  smoothMover.Stop();
  smoothMover = StartRoutine(Glide(position, size, duration));
}

Routine CameraController::Glide(Vec2 position, float size, float duration) {
  const Vec3 way = Vec3(position, -50) - Owner()->Position();
  const float growth = size - camera->orthographicSize;
  co_await Over(duration, [&](float progress, float gained) {
    // The share of the eased way that falls to this frame. Going from 0.25 to 0.5 gives 0.5 -
    // 0.156 = 0.344. The shares add up to 1 at any frame rate, so the whole way is covered.
    const float eased = glm::smoothstep(0.f, 1.f, progress) - glm::smoothstep(0.f, 1.f, progress - gained);
    body->Translate(way * eased);
    camera->orthographicSize += growth * eased;
  });
  // Only a glide to an ordinary view hands control back to the follow and the generator. A preview
  // does that itself at its end.
  if (size <= kGallerySize || ShowingContent()) co_return;
  isCharacterGalleryOpened = false;
  levelGenerator->SetActive(true);
}

void CameraController::ResizeTo(float size, float duration) {
  // It has its own handle, so a resize and a glide can overlap, and their changes of size add up.
  camSizeChanger.Stop();
  const float growth = size - camera->orthographicSize;
  camSizeChanger = StartRoutine(
      Over(duration, [this, growth](float, float gained) { camera->orthographicSize += growth * gained; }));
}

void CameraController::IncreazeCameraSizeOnTowerBuilding(int level) {
  if (ShowingContent()) return;
  // At least 0.2, so that a view already wide enough still grows a little. Level 5 at size 10
  // grows by 5 in half a second.
  const float growth = std::max(level * 3 - camera->orthographicSize, 0.2f);
  ResizeTo(camera->orthographicSize + growth, growth / 10);
  GlideTo(Vec2(Owner()->Position()) + Vec2(0, level * 0.5f), currentSize, 0.5f);
}

Routine CameraController::DeathMove() {
  // The way is fixed here, before the pause; the camera heads for where the hero was at this
  // moment.
  const Vec3 way = Vec3(HeroPosition(), -50) - Owner()->Position();
  Time::SetScale(0.4f);
  co_await Seconds(0.5);
  Time::SetScale(1);
  co_await Over(0.2f, [&](float, float gained) {
    body->Translate(way * gained);
    // The exponents add up to 20, so the size ends at 0.975^20, about 0.6 of what it was, whatever
    // the frame rate.
    camera->orthographicSize *= std::pow(0.975f, 20 * gained);
  });
  co_await EndOfFrame();
  StaticNativeShare::CapruteScreenshot();
  co_await Seconds(1.5);
  Hub::RequestPage(Page::Result);
}

Routine CameraController::Shaking(bool isDeath) {
  // The counter runs faster than the waits. A death shake lasts about shakeDuration, and any other
  // about 0.43 of it.
  for (float elapsed = 0; elapsed < tuning.shakeDuration * 1.5f; elapsed += kTick * (isDeath ? 1.5f : 3.5f)) {
    co_await Seconds(kTick);
    // Depth shows nowhere in this view, and nothing would bring it back.
    const Vec2 jolt = Random::InsideUnitSphere() * tuning.shakeRadius * (isDeath ? 1 : 0.7f);
    body->Translate({jolt, 0});
  }
}

void CameraController::ShowNewPattern(const Template& section, bool isPattern) {
  // A second preview takes the place of the first, wherever the camera is by now.
  const Vec2 place =
      shownSection ? Vec2(shownSection->Position()) : Vec2(Owner()->Position()) + Vec2(100, -4);
  // Asked before preview.Stop(), while a running preview still shows. A second preview thus keeps
  // the first one's way home instead of taking a point on the journey for it.
  if (!ShowingContent()) cameraPreviousPosition = Owner()->Position();
  preview.Stop();
  Destroy(shownSection);
  shownSection = Instantiate(section, {place, 0}, {});
  if (shownSection) preview = StartRoutine(Preview(isPattern));
}

Routine CameraController::Preview(bool isPattern) {
  Hub::Send(Message::HidePanels, {true});
  // A glide still under way would add its movement to the journey's.
  smoothMover.Stop();
  levelGenerator->SetActive(false);
  if (isPattern) co_await Seconds(tuning.delayBeforeShowingNewPattern);

  // Units per tick of 0.03 seconds, not per second. A distance of 100 at speed 2 makes 50 ticks,
  // or 1.5 seconds each way.
  const float speed = tuning.showingNewPatternMovementSpeed;
  const float target = shownSection->Position().x - (isPattern ? 0 : 2);
  const float home = cameraPreviousPosition.x;
  const float aimedSize = currentSize * (isPattern ? 2 : 2.f / 3) * (Screen::IsLandscape() ? 1 : 3);
  const float ticks = (target - home) / speed;
  // The zoom goes only part of the way to aimedSize, depending on distance and speed. With the
  // numbers above the part is 0.03 / 2 * 50 = 0.75, so 15 aimed at 30 reaches 26.25.
  const float farSize = currentSize + (aimedSize - currentSize) * kTick / speed * ticks;
  co_await Glide({target, cameraPreviousPosition.y}, farSize, ticks * kTick);

  // The islands that the new floor brings are named, or they would look like anybody's.
  if (isPattern) Hub::Send(Message::InformerShow, {Page::NewIsland});
  // Other sections are held three times the base length while at most one game has been played,
  // and once after that.
  const int hold = isPattern ? 2 : game->TimesPlayed() <= 1 ? 3 : 1;
  co_await Seconds(tuning.showingNewPatternLength * hold);
  co_await Glide(cameraPreviousPosition, currentSize, ticks * kTick);

  Destroy(shownSection);
  levelGenerator->SetActive(true);
  level->ShowHints(true);
  // Must come before SolveOrientation, which returns at once while ShowingContent is true.
  preview = {};
  SolveOrientation();
  Hub::Send(Message::HidePanels, {false});
}

Routine CameraController::Sink(float duration) {
  constexpr float kStep = 0.05f;
  for (float elapsed = 0; elapsed < duration; elapsed += kStep) {
    body->Translate({0, (HeightError() - maxHeightDelta) * 5 * kStep * Time::Delta(), 0});
    co_await Seconds(kStep);
  }
}

}  // namespace Qavo::Hero
