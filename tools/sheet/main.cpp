// qavo-sheet: lays pictures out on a contact sheet, drawn exactly as a game would draw them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>

#include "engine/base/program.h"
#include "engine/platform/disk.h"
#include "engine/platform/display.h"
#include "engine/render/atlas.h"
#include "engine/render/debug_gui.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/quad_batch.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr int kSheetWidth = 1600;  // pixels, about
constexpr int kGap = 6;
constexpr int kCaptionHeight = 36;

// Works out the grid when constructed; Capture then opens an offscreen display of that size, and
// the frame renderer calls back into DrawOverlay for the pictures. The captions go through
// DebugGui instead.
class Sheet : public IOverlay {
 public:
  // Needs at least one picture, since `squareColumns` is a divisor.
  Sheet(std::vector<Shared<Sprite>> pictures, int cellSide, Color background)
      : sprites(std::move(pictures)), background(background) {
    const int count = static_cast<int>(sprites.size());
    const int squareColumns = static_cast<int>(std::ceil(std::sqrt(count)));
    // Without a given side, the cells are sized for a grid about as wide as it is high: 10
    // pictures make 4 columns, and 1600 / 4 - 6 gives cells of 394.
    cell = cellSide > 0 ? cellSide : std::clamp(kSheetWidth / squareColumns - kGap, 128, 640);
    // Counted again from the final cell, which the clamp or the caller may have changed. 400
    // pictures would want 20 columns, but cells of at least 128 leave room for 11.
    columns = std::clamp(kSheetWidth / (cell + kGap), 1, count);
    const int rows = (count + columns - 1) / columns;
    size = {kGap + columns * (cell + kGap), kGap + rows * (cell + kCaptionHeight + kGap)};
  }

  Bitmap Capture() {
    Display::Open({.size = size, .mode = DisplayMode::Offscreen});
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
      const Area place = CellOf(i);
      const Vec2 own = sprites[i]->Size();
      // DebugGui counts y from the top and CellOf from the bottom. Flipping the cell's lower edge
      // puts the caption right below the picture.
      DebugGui::BeginWindow(i, {place.x, size.height - place.y, place.w, kCaptionHeight}, sprites[i]->name);
      DebugGui::Label({5, 0, place.w, kCaptionHeight - 1}, fmt::format("{} x {}", own.x, own.y));
      DebugGui::EndWindow();
    }
    DebugGui::CloseFrame();
    FrameRenderer::AddOverlay(*this);
    Bitmap bitmap = FrameRenderer::Capture();
    // The renderer was given a reference to this sheet, which may be a temporary, so it is taken
    // back before returning.
    FrameRenderer::RemoveOverlay(*this);
    Display::Close();
    return bitmap;
  }

 private:
  Area CellOf(int index) const {
    // Row 0 is at the top, so y shrinks as the index grows. With 4 columns of 394 and a height of
    // 1314, index 5 lands at x 406 and y 478.
    const Vec2 corner(kGap + index % columns * (cell + kGap),
                      size.height - kGap - cell - index / columns * (cell + kCaptionHeight + kGap));
    return {corner.x, corner.y, static_cast<float>(cell), static_cast<float>(cell)};
  }

  void DrawOverlay(QuadBatch& batch) override {
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
      const Area place = CellOf(i);
      batch.Add(Atlas::White(), place, Premultiply(background));
      const Vec2 own = sprites[i]->Size();
      // The longer side fills the cell less a gap on both sides, and small pictures are enlarged:
      // in a cell of 394, 200 x 100 is shown as 382 x 191. Rounding here and the floor below keep
      // the edges on whole pixels.
      const Vec2 shown = glm::round(own * (place.w - 2 * kGap) / std::max(own.x, own.y));
      const Vec2 corner = glm::floor(Vec2(place.x, place.y) + (place.w - shown) / 2.0f);
      sprites[i]->Draw(batch, Mat4(1), {corner.x, corner.y, shown.x, shown.y}, {255, 255, 255, 255}, 1);
    }
  }
  int OverlayOrder() const override { return 0; }
  float OverlayScale() const override { return 1; }

  std::vector<Shared<Sprite>> sprites;
  Color background;
  int cell = 0;
  int columns = 0;
  Resolution size;
};

int Run(int argc, char** argv) {
  std::string out, background = "#a9c3d4";
  std::vector<std::string> files;
  int cell = 0, picture = 0;
  CLI::App app("Lays SVG and PNG files out on a contact sheet, or draws one picture at a size.");
  app.add_option("out", out, "The PNG to write")->required();
  app.add_option("files", files, "The pictures")->required()->check(CLI::ExistingFile);
  app.add_option("--cell", cell, "The side of a cell in pixels")->check(CLI::Range(32, 4096));
  app.add_option("--background", background, "The colour behind the pictures, as #RRGGBB");
  app.add_option("--picture", picture, "Draw the one picture alone, this many pixels square, on nothing")
      ->check(CLI::Range(1, 4096));
  CLI11_PARSE(app, argc, argv);
  // Catches a forgotten output name when the first picture, which then takes its place, is an SVG.
  if (!out.ends_with(".png"))
    throw std::runtime_error("The first argument is the sheet to write, and must end in .png");
  // 0 means the option was not given, as its range starts at 1. This path needs no display and
  // ignores the cell and the background.
  if (picture > 0) {
    if (files.size() != 1) throw std::runtime_error("--picture draws one file");
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    if (!Picture(Disk::Read(files[0]).value_or("")).Rasterize(picture, picture).SavePng(out))
      throw std::runtime_error(fmt::format("{} cannot be written", out));
    return 0;
  }
  const std::optional<Color> color = Color::Parse(background);
  if (!color) throw std::runtime_error(fmt::format("{} is not a colour", background));

  std::vector<Shared<Sprite>> sprites;
  for (const std::string& file : files) {
    // A picture that fails is reported and left out, and the others are still drawn.
    try {
      sprites.push_back(
          std::make_shared<Sprite>(Disk::Read(file).value_or(""), std::filesystem::path(file).stem()));
    } catch (const std::runtime_error& error) {
      fmt::print(stderr, "{}: {}\n", file, error.what());
    }
  }
  // Must be worked out before the sprites are moved into the sheet.
  const bool allSound = sprites.size() == files.size();
  // If no picture could be loaded, nothing is written, and Sheet is spared an empty list.
  if (!sprites.empty() && !Sheet(std::move(sprites), cell, *color).Capture().SavePng(out)) {
    throw std::runtime_error(fmt::format("{} cannot be written", out));
  }
  // Tells a calling script that pictures are missing even though a sheet may have been written.
  return allSound ? 0 : 1;
}

}  // namespace
}  // namespace Engine

int main(int argc, char** argv) { return Engine::RunProgram(&Engine::Run, argc, argv); }
