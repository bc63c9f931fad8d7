#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"

namespace Qavo {

// A game's name, which is also that of its content and data folders, and its code.
struct Game {
  std::string name;
  void (*registerTypes)() = nullptr;  // null for a game that is content alone
};

// The games in this build, by name.
std::span<const Game> BuiltGames();

// What "Game.json" in a game's content says.
struct GameInfo {
  static void Describe(Fields<GameInfo>& fields);

  // Half the size that its layouts are made for.
  Resolution WindowSize() const { return portrait ? Resolution{540, 960} : Resolution{960, 540}; }

  // The shapes, width over height, that its layouts hold: 4:3 to 21:9 in its own orientation. A window
  // beyond them frames the game.
  std::pair<float, float> AspectRange() const {
    return portrait ? std::pair(9.f / 21, 3.f / 4) : std::pair(4.f / 3, 21.f / 9);
  }

  std::string title = "Qavo";
  bool portrait = false;
  std::string scene = "Main";
};

// Registers the engine's, the framework's and the game's classes and mounts its content. Throws
// std::runtime_error, with one line for the player, when the content is not there.
GameInfo LoadGame(const Game& game);

// How the desktop tells the game from the others: "qavo-hero" is the class of its window and the name of its
// desktop entry and its icon alike.
std::string DesktopName(const std::string& game);

// The game's icon, drawn `side` pixels square, for its window; none when its content has none. Call it after
// LoadGame.
WindowIcon IconOf(const std::string& game, int side = 64);

// "960x540", with each side from `smallest` to 8192 pixels. Otherwise none, and `problem`, when given, says
// what is wrong in words for the player: "is too small", or how a size is written.
std::optional<Resolution> ParseSize(const std::string& text, int smallest = 64,
                                    std::string* problem = nullptr);

}  // namespace Qavo
