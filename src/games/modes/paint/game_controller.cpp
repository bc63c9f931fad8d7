/*
 * Runs the cycle of levels in answer to page changes. Base starts the routine that swaps in the
 * current level, GameMode turns on the unit's input, and the field calls EndGame when it is
 * finished. currentData remembers which level was last asked for, so coming back to Base without
 * finishing keeps the board as it is.
 */
#include "games/modes/paint/game_controller.h"

#include "core/interfaces/analitycs.h"
#include "ui/hub.h"

namespace Qavo::Paint {

void GameControllerDaubry::Describe(Fields<GameControllerDaubry>& fields) {
  fields.Optional("cameraSystem", &GameControllerDaubry::cameraSystem);
}

void GameControllerDaubry::Start() {
  if (!cameraSystem) cameraSystem = GetComponentInChildren<CameraSystemDaubry>();
  Hub::Subscribe(this);
}

void GameControllerDaubry::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::SetPage) return;
  const Page page = parameters.Get<Page>();
  if (page == Page::GameMode && currentUnit) currentUnit->EnableInput(true);
  // The clock of a level runs from when its page first shows, not from when it was laid out behind the menu.
  if (const DataLong* moves = MoveCounter();
      page == Page::GameMode && currentLevel && moves && moves->value == 0)
    LevelProgress()->StartLevel();
  if (page == Page::Base) StartGame();
}

void GameControllerDaubry::StartGame() {
  Log::Error("StartGame");
  DataLevelDaubry* level = LevelProgress()->CurrentLevel();
  if (!level) return Log::Info("All levels complete!");
  if (level == currentData.Get()) return;
  // Set before the routine starts, so a second Base message during its wait does not load the
  // level twice.
  currentData = level;
  StartRoutine(Begin());
}

Routine GameControllerDaubry::Begin() {
  co_await NextFrame();
  if (currentLevel) Destroy(currentLevel->Owner());
  const std::string path = currentData->Reference() ? currentData->Reference()->prefab : "";
  currentLevel = Instantiate<FieldDaubry>(Resources::LoadTemplate(path));
  if (!currentLevel) {
    Log::Error("Prefab of {0} is NULL: {1}", currentData->referenceId, path);
    co_return;
  }
  // The field reports its end through this handle. Without it the progress would still move on,
  // but Result would not be requested from here.
  currentLevel->gameController = this;

  co_await NextFrame();
  // The unit is created once and reused for the levels that follow.
  if (!currentUnit)
    currentUnit = Instantiate<UnitDaubry>(Resources::LoadTemplate("Prefabs/Units/unit.logic"));
  currentUnit->StartGame(currentLevel);
  // A level without a camera mark leaves the camera where it was.
  if (const SceneObject* view = currentLevel->CameraPosition()) cameraSystem->SetPosition(view->Position());
}

void GameControllerDaubry::EndGame() {
  if (currentUnit) currentUnit->EndGame();
  StartRoutine(End(currentData));
}

// By the end of the wait a quick player may have gone to Base, and `currentData` on to the next level.
Routine GameControllerDaubry::End(Handle<DataLevelDaubry> finished) {
  co_await Seconds(1);
  // Requested before the check below, so the player reaches Result even when there is no analytics
  // to send to.
  Hub::RequestPage(Page::Result);
  if (!analitycs || !finished) co_return;
  Json event = Json::Object();
  event.Set("level", finished->referenceId);
  event.Set("skin", "units.Bison");
  event.Set("time", finished->Duration());
  analitycs->SendEvent("level_finish", event);
}

}  // namespace Qavo::Paint
