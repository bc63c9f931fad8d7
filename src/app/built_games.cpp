/*
 * The list is built once, on the first call; later calls return views of the same static vector,
 * so a span or an iterator into it stays valid while the program runs.
 */
#include "built_games.h"

#include "app/game.h"

namespace Qavo {

std::span<const Game> BuiltGames() {
  static const std::vector<Game> games{QAVO_BUILT_GAMES};
  return games;
}

}  // namespace Qavo
