#pragma once

#include "core/registry/static_behaviour.h"
#include "engine/prelude.h"

namespace Qavo {

NAMED_ENUM(GameMode, Solo = 0, Duet = 1, Squad = 2);
NAMED_ENUM(GameType, Hiding = 0, Cards = 1);

class IGameModeParameters {
 public:
  virtual ~IGameModeParameters() = default;
  virtual GameMode Mode() const = 0;
  virtual int Players() const = 0;
  virtual int Respawns() const = 0;
};

// A match mode, as a data asset.
class GameModeParameters : public SharedObject, public IGameModeParameters {
 public:
  static void Describe(Fields<GameModeParameters>& fields);
  GameMode Mode() const override { return mode; }
  int Players() const override { return players; }
  int Respawns() const override { return respawns; }

  GameMode mode = GameMode::Solo;
  int players = 0;
  int respawns = 0;
};

class IGameModeContainer {
 public:
  static constexpr StaticType kKey = StaticType::GameModeContainer;
  virtual ~IGameModeContainer() = default;
  // Makes that mode the current one. Null, with an error, when it has no asset.
  virtual IGameModeParameters* GetGameModeParameters(GameMode mode) = 0;

  Shared<IGameModeParameters> currentGameParameters;
  GameType currentGameType = GameType::Cards;
};

// Picks the mode of a match on ToBattle [mode, true].
class GameModeContainer : public StaticBehaviour, public IGameModeContainer {
 public:
  static void Describe(Fields<GameModeContainer>& fields);
  StaticType ServiceKey() const override { return kKey; }
  std::string Description() const override { return "[GameModeContainer]"; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  IGameModeParameters* GetGameModeParameters(GameMode mode) override;

  std::string gameModesPath = "Entities/Modes";

 private:
  void Start() override;

  std::optional<std::map<GameMode, Shared<IGameModeParameters>>> parametersDictionary;
};

class IGameOrderLogic : public virtual IStatic {};

// Turns a ToBattle that names no map into a request for a random one. Nobody looks it up, so it does not
// register.
class GameOrderLogic : public Component, public Sender, public IGameOrderLogic {
 public:
  StaticType ServiceKey() const override { return StaticType::GameOrderLogic; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void Start() override;
};

}  // namespace Qavo
