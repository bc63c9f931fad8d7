/*
 * Turns new touches into hero movement while input is not blocked. Before the first dash a touch
 * is offered to the tower blocks; if none takes it, the menu hints go away and the same touch
 * makes the hero move. Page messages switch the blocking on and off, and a stored setting keeps
 * the princess island from being shown again when the scene reloads.
 */
#include "games/hero/scene/input_controller.h"

#include "engine/input/input.h"
#include "engine/platform/settings_store.h"
#include "engine/widgets/pointer.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/tower.h"
#include "ui/hub.h"

namespace Qavo::Hero {

namespace {

constexpr std::string_view kApplicationHolderPrefs = "applicationStart";

}  // namespace

void InputController::Describe(Fields<InputController>& fields) {
  fields.Optional("inputBlocked", &InputController::inputBlocked)
      .Optional("isCharactersGalleryOpened", &InputController::isCharactersGalleryOpened)
      .Required("game", &InputController::game)
      .Required("hero", &InputController::hero)
      .Required("camera", &InputController::camera)
      .Required("level", &InputController::level)
      .Required("tower", &InputController::tower)
      .Operation("ShowPrincess", &InputController::ShowPrincess);
}

void InputController::Start() {
  Hub::Subscribe(this);
  hero->OnPlayerDeath.Add(this, [this] { isPlayerDead = true; });
}

void InputController::Reaction(Message message, const Parameters& parameters) {
  // The page is read only from a SetPage message; for others it stays None. Base blocks input,
  // Battle frees it, and other pages leave it as it was.
  const Page page = message == Message::SetPage ? parameters.Get<Page>() : Page::None;
  if (page == Page::Base || page == Page::Battle) inputBlocked = page == Page::Base;
}

void InputController::OnFrame() {
  if (inputBlocked) return;
  for (const Touch& touch : Input::Touches()) {
    // A tap on the pause button must not also throw the hero off his island.
    if (touch.phase != TouchPhase::Began || Pointer::IsOverUI(touch.position)) continue;
    if (!menuIsOff) {
      // These returns also drop the frame's remaining touches, so a second finger cannot start the
      // run while a block is being chosen.
      if (isPlayerDead || camera->ShowingContent()) return;
      level->towerFinger->SetActive(false);
      if (ChooseBlockAt(touch.position)) return;
      menuIsOff = true;
      level->ShowHints(false);
    }
    hero->PerformMovement();
  }
}

// True means that a block took the touch, so it must not become a dash. Inactive blocks are passed
// over, and where blocks overlap the first in the list wins.
bool InputController::ChooseBlockAt(Vec2 screenPoint) const {
  if (!tower || isCharactersGalleryOpened) return false;
  const Vec2 point = game->mainCamera->ScreenToWorldPoint({screenPoint, 0});
  for (TowerLevel* block : tower->towerBlocks) {
    if (!block->Owner()->Active() || !block->Collider()->OverlapPoint(point)) continue;
    block->OnClickThisLevel();
    return true;
  }
  return false;
}

// The stored 1 lasts until OnQuit, so a controller made by a scene reload stops at the first line
// although its own princessShowed is false again.
void InputController::ShowPrincess() {
  if (SettingsStore::GetInt(kApplicationHolderPrefs) == 1) return;
  SettingsStore::SetInt(kApplicationHolderPrefs, 1);
  if (!std::exchange(princessShowed, true)) game->ShowPrincessIsland();
}

void InputController::OnQuit() { SettingsStore::SetInt(kApplicationHolderPrefs, 0); }

}  // namespace Qavo::Hero
