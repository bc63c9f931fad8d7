/*
 * Small parts that dress the play scene and mostly run themselves from engine hooks. The title
 * keeps its place in the menu view and flies off at the first move, the princess hops, and the
 * record mark waits for an event from the game controller.
 */
#include "games/hero/scene/dressing.h"

#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"

namespace Qavo::Hero {

void Logo::Describe(Fields<Logo>& fields) {
  fields.Required("ps1", &Logo::ps1)
      .Required("ps2", &Logo::ps2)
      .Required("camera", &Logo::camera)
      .Required("view", &Logo::view)
      .Required("level", &Logo::level);
}

// The menu's view widens with the tower, and the title keeps its place and size in it.
void Logo::OnLateFrame() {
  if (firstMoveAlreadyHappened || camera->ShowingContent()) return;
  // At a view size of 16 the scale is 1.6: the title sits 6.4 above the view's middle and the
  // level text 10.72 below the title.
  const float scale = view->orthographicSize / CameraController::kReferenceSize;
  const Vec3 at = view->Owner()->Position() + Vec3(0, 4 * scale, 10);
  Owner()->SetPosition(at);
  Owner()->SetLocalScale(scale);
  level->levelText->SetPosition(at - Vec3(0, 6.7f * scale, 0));
  level->levelText->SetLocalScale(scale);
  level->levelFinger->SetPosition(at - Vec3(0, 4.8f * scale, 0));
}

void Logo::Move() {
  // Only the first call acts. The flag also stops OnLateFrame from putting the title back while it
  // flies.
  if (std::exchange(firstMoveAlreadyHappened, true)) return;
  SetVisible(ps2, true);
  ps2->Play();
  ps1->Stop();
  StartRoutine(FlyAway());
}

Routine Logo::FlyAway() {
  const Handle body = GetComponent<Rigidbody2D>();
  // Speeds up evenly from 0 to 100 within a second, and then coasts for five more before it is
  // switched off.
  co_await Over(1, [&](float progress, float) { body->velocity.x = 100 * progress; });
  co_await Seconds(5);
  body->velocity = Vec2(0);
  Owner()->SetActive(false);
}

Routine LevelFInger::Pulse() {
  for (bool big = true;; big = !big) {
    Owner()->SetLocalScale(big ? 1.3f : 1);
    co_await Seconds(0.2);
  }
}

void Princess::OnCollisionStay(const Collision2D& collision) {
  // The contact is reported again while it lasts. Without the wait in hop, each report would add
  // another 5 to her speed.
  if (hop || collision.other.Owner()->tag != "Island") return;
  GetComponent<Rigidbody2D>()->velocity.y += 5;
  hop = After(0.1, [] {});  // until she is off the ground
}

void RecordIndicator::Describe(Fields<RecordIndicator>& fields) {
  fields.Optional("playerRefId", &RecordIndicator::playerRefId)
      .Required("game", &RecordIndicator::game)
      .Required("hero", &RecordIndicator::hero);
}

void RecordIndicator::Start() {
  After(0, [this] {
    // Added before the object is switched off; Show switches it on again when the event comes.
    game->On7pointsToRecord.Add(this, &RecordIndicator::Show);
    Owner()->SetActive(false);
  });
}

void RecordIndicator::Show() {
  const auto* tuning = GetRef<ReferencePlayerHero>(ReferenceType::Players, playerRefId);
  if (!tuning) return;
  // Seven dashes ahead, each lengthened by a fifth: speed 10 for 0.2 seconds gives 10 * 0.2 * 1.2
  // * 7 = 16.8 units.
  const float ahead = tuning->jumpSpeed * tuning->jumpMovementDuration * 1.2f * 7;
  Owner()->SetPosition(hero->Owner()->Position() + Vec3(ahead, 0, -20));
  Owner()->SetActive(true);
}

void RecordIndicator::OnTriggerEnter(Collider2D& other) {
  if (other.Owner()->tag == "Player") Owner()->SetActive(false);
}

void ShownOnPages::Describe(Fields<ShownOnPages>& fields) {
  fields.Required("pages", &ShownOnPages::pages).Required("content", &ShownOnPages::content);
}

// Compared anew in each late frame, so no page message is needed. An empty list of pages keeps the
// content hidden.
void ShownOnPages::OnLateFrame() { content->SetActive(std::ranges::count(pages, Hub::CurrentPage()) > 0); }

}  // namespace Qavo::Hero
