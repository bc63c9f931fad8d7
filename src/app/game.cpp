/*
 * Turns a game's entry into something that can run: LoadGame registers the classes, mounts the
 * content folder, reads Game.json from it and limits the screen to the shapes that the layouts
 * hold. The order counts, since Game.json can be read only once its folder is mounted. IconOf
 * reads from the content too, so it comes after LoadGame. ParseSize stands apart and needs nothing
 * loaded.
 */
#include "app/game.h"

#include <cstdio>
#include <stdexcept>

#include "core/registry/register.h"
#include "engine/content/content_roots.h"
#include "engine/content/resources.h"
#include "engine/install.h"
#include "engine/render/picture.h"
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

std::string DesktopName(const std::string& game) { return "qavo-" + game; }

WindowIcon IconOf(const std::string& game, int side) {
  // For the game "hero" this reads "Desktop/qavo-hero" with the ending ".svg".
  const std::optional<ResourceFile> file = Resources::Read("Desktop/" + DesktopName(game), ".svg");
  if (!file) return {};
  const Bitmap bitmap = Picture(file->bytes).Rasterize(side, side);
  WindowIcon icon{.side = side};
  // The cast comes first so that the product is worked out in size_t, not int; a side of 64
  // reserves 16384 bytes.
  icon.rgba.reserve(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      // Divides the alpha back out of a channel: 100 at alpha 128 becomes 100 * 255 / 128 = 199.
      // Alpha 0 would divide by zero and gives 0, and the cap keeps a channel above its alpha from
      // wrapping round in eight bits.
      const auto straight = [&pixel](uint8_t channel) {
        return static_cast<uint8_t>(pixel.a == 0 ? 0 : std::min(255, channel * 255 / pixel.a));
      };
      icon.rgba.insert(icon.rgba.end(), {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a});
    }
  }
  return icon;
}

std::optional<Resolution> ParseSize(const std::string& text, int smallest, std::string* problem) {
  constexpr int kLargest = 8192;
  Resolution size;
  char extra = 0;
  const auto fail = [problem](std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  // Exactly two conversions must succeed. "960" stops at one, and "960x540p" reaches three because
  // %c takes the "p". Five characters a number keep the value within an int; a longer number
  // fails, as its next digit is not the "x" or lands in `extra`.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2)
    return fail("takes a width and a height, as in 960x540");
  // Checking the shorter side against the minimum and the longer against the maximum covers both;
  // a negative number ends up as too small.
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (shorter < smallest)
    return fail(fmt::format("{} is too small: each side needs {} pixels or more", text, smallest));
  if (longer > kLargest)
    return fail(fmt::format("{} is too large: no side may pass {} pixels", text, kLargest));
  return size;
}

}  // namespace Qavo
