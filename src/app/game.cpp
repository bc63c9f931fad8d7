#include "app/game.h"

#include <cstdio>
#include <stdexcept>

#include "core/register.h"
#include "engine/content/content_roots.h"
#include "engine/install.h"
#include "services/register.h"
#include "ui/register.h"

namespace Qavo {

void GameInfo::Describe(Fields<GameInfo>& fields) {
  fields.Optional("title", &GameInfo::title)
      .Optional("portrait", &GameInfo::portrait)
      .Optional("scene", &GameInfo::scene);
}

GameInfo LoadGame(const Game& game) {
  Install();
  RegisterCore();
  RegisterServices();
  RegisterUI();
  if (game.registerTypes) game.registerTypes();

  if (!Content::MountGame(game.name)) {
    throw std::runtime_error(fmt::format("the folder content/{} was not found near the program", game.name));
  }
  GameInfo info;
  ReadResource("Game", info);
  const auto [narrowest, widest] = info.AspectRange();
  Screen::SetAspectRange(narrowest, widest);
  return info;
}

std::optional<Resolution> ParseSize(const std::string& text) {
  constexpr int kSmallest = 64, kLargest = 8192;
  Resolution size;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2) return std::nullopt;
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter >= kSmallest && longer <= kLargest ? std::optional(size) : std::nullopt;
}

}  // namespace Qavo
