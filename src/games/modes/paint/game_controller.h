#pragma once

#include "core/registry/static_behaviour.h"
#include "games/modes/paint/camera_system.h"
#include "games/modes/paint/data/levels.h"
#include "games/modes/paint/unit.h"

namespace Qavo::Paint {

// The flow of levels: the page Base loads the one to play, GameMode lets the unit roll, and a finished level
// leads to Result.
class GameControllerDaubry : public StaticBehaviour {
 public:
  static void Describe(Fields<GameControllerDaubry>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  // Loads the current level, unless it is loaded or there is none left.
  void StartGame();
  void EndGame();

  Handle<FieldDaubry> currentLevel;
  Handle<UnitDaubry> currentUnit;
  Handle<CameraSystemDaubry> cameraSystem;  // the one below it unless set
  Handle<DataLevelDaubry> currentData;

 private:
  void Start() override;
  Routine Begin();
  Routine End(Handle<DataLevelDaubry> finished);
};

}  // namespace Qavo::Paint
