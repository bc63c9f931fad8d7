/*
 * Chooses the match mode and asks for a level when a ToBattle message arrives. GameModeContainer
 * looks the mode up in a table of assets and keeps it as current; GameOrderLogic passes on a level
 * request when no map is named.
 */
#include "battle/control/game_modes.h"

namespace Qavo {

void GameModeParameters::Describe(Fields<GameModeParameters>& fields) {
  fields.Required("mode", &GameModeParameters::mode)
      .Optional("players", &GameModeParameters::players)
      .Optional("respawns", &GameModeParameters::respawns);
}

void GameModeContainer::Describe(Fields<GameModeContainer>& fields) {
  fields.Optional("gameModesPath", &GameModeContainer::gameModesPath);
}

void GameModeContainer::Start() {
  if (IStatic* hub = Instance(StaticType::UI)) {
    // Subscribes both ways: the hub hears the container's messages and the container hears the
    // hub's.
    AddSubscriber(hub);
    hub->AddSubscriber(this);
  }
}

void GameModeContainer::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ToBattle && parameters.Get<bool>())
    GetGameModeParameters(parameters.Get<GameMode>());
}

IGameModeParameters* GameModeContainer::GetGameModeParameters(GameMode mode) {
  if (!parametersDictionary) {
    // Created before loading, so a folder without assets isn't searched again. Of two assets with
    // one mode, try_emplace keeps the first.
    parametersDictionary.emplace();
    for (const auto& asset : Resources::LoadAll<GameModeParameters>(gameModesPath))
      parametersDictionary->try_emplace(asset->Mode(), asset);
  }
  // An unknown mode gets a null entry from operator[], so the current mode becomes null too, not
  // the previous one.
  currentGameParameters = (*parametersDictionary)[mode];
  if (!currentGameParameters) Log::Error("{} not contains game mode: {}", Owner()->name, mode);
  return currentGameParameters.get();
}

void GameOrderLogic::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  AddSubscriber(Instance(StaticType::SceneManager));
}

void GameOrderLogic::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ToBattle && Str(parameters).empty()) Event(Message::LoadLevelRequest);
}

}  // namespace Qavo
