#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/content/resources.h"
#include "engine/platform/workers.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/quad_batch.h"

namespace Engine {
namespace {

constexpr float kSmallestSide = 16;  // raster pixels, of the longer side
constexpr float kLargestSide = 4096;

// A raster serves while it is enlarged by no more than the first and reduced by no more than the second.
constexpr float kMostEnlarged = 1.06f;
constexpr float kMostReduced = 1.6f;

constexpr int kBandHeight = 64;             // raster pixels
constexpr int kSmallestBanded = 256 * 256;  // raster pixels

// A strip of a large picture, in fractions of it, without the clear pixels to its left and right. Background
// layers are mostly clear or solid, and blending all of them is what a software renderer cannot afford.
struct Band {
  Vec2 from, to;
  bool opaque;
};

std::vector<Band> FindBands(const Bitmap& bitmap) {
  const int width = bitmap.Width(), height = bitmap.Height();
  const auto fraction = [&](int x, int y) { return Vec2(x, height - y) / Vec2(width, height); };
  // Each row's inked columns, and whether it is opaque throughout.
  struct Row {
    int left, right;
    bool opaque;
  };
  std::vector<Row> rows(height);
  for (int y = 0; y < height; ++y) {
    const Pixel* pixels = &bitmap.At(0, y);
    int first = 0, last = width - 1;
    while (first < width && pixels[first].a == 0) ++first;
    while (last > first && pixels[last].a == 0) --last;
    bool opaque = first == 0 && last == width - 1;
    for (int x = first; opaque && x <= last; ++x) opaque = pixels[x].a == 255;
    rows[y] = first < width ? Row{first, last + 1, opaque} : Row{width, 0, false};
  }
  std::vector<Band> bands;
  for (int top = 0; top < height; top += kBandHeight) {
    const int bottom = std::min(top + kBandHeight, height);
    int left = width, right = 0;
    bool opaque = true;
    // Filtering reaches one pixel beyond the band.
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, height); ++y) {
      opaque = opaque && rows[y].opaque;
      if (rows[y].left >= rows[y].right) continue;
      left = std::min(left, std::max(rows[y].left - 1, 0));
      right = std::max(right, std::min(rows[y].right + 1, width));
    }
    if (left >= right) continue;
    const Band band{fraction(left, bottom), fraction(right, top), opaque};
    Band* above = bands.empty() ? nullptr : &bands.back();
    if (above && above->opaque == opaque && above->from == Vec2(band.from.x, band.to.y) &&
        above->to.x == band.to.x) {
      above->from = band.from;
    } else {
      bands.push_back(band);
    }
  }
  return bands;
}

// To a cool grey of lower contrast, so that dark and light colours end up alike.
void Desaturate(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      Pixel& pixel = bitmap.At(x, y);
      const float light = 0.24f * pixel.r + 0.46f * pixel.g + 0.1f * pixel.b + 0.2f * pixel.a;
      pixel = {static_cast<uint8_t>(light * 0.92f), static_cast<uint8_t>(light * 0.95f),
               static_cast<uint8_t>(light), pixel.a};
    }
  }
}

// The four edges of a nine-slice along one axis.
std::array<float, 4> SliceEdges(float start, float length, float before, float after) {
  return {start, start + before, start + length - after, start + length};
}

// A picture being rasterised on a worker, which fills its place in the atlas once done.
struct Aside {
  Atlas::Place place;
  std::future<void> done;
  // The worker's, until the frame has waited for it.
  Bitmap bitmap;
  std::optional<Bitmap> standIn;
  bool opaque = false;
  std::vector<Band> bands;
  bool filled = false;
};

bool rasterizingAside = false;
std::vector<std::shared_ptr<Aside>> aside;  // in the order they were asked for

}  // namespace

struct Sprite::Raster {
  float density;
  TextureRegion region;
  std::vector<Band> bands;        // none for a small picture
  std::shared_ptr<Aside> pixels;  // while they are drawn aside, and until it is next asked for
};

void Sprite::RasterizeAside(bool on) { rasterizingAside = on; }

bool Sprite::RastersWaiting() { return !aside.empty(); }

void Sprite::FinishRasters() {
  for (const std::shared_ptr<Aside>& each : std::exchange(aside, {})) {
    Workers::Wait(each->done);
    each->done.get();
    if (each->standIn) Atlas::FillStandIn(each->place.texture, std::move(*each->standIn));
    Atlas::Fill(each->place, std::move(each->bitmap));
    each->filled = true;
  }
}

Shared<Sprite> Sprite::FromFile(const ResourceFile& file) {
  return std::make_shared<Sprite>(file.bytes, file.path.substr(file.path.rfind('/') + 1));
}

Sprite::Sprite(std::string bytes, std::string name)
    : Sprite(std::make_shared<Picture>(std::move(bytes)), std::move(name)) {}

Sprite::Sprite(Shared<Picture> source, std::string name)
    : name(std::move(name)),
      picture(std::move(source)),
      size(picture->Size()),
      sparsest(kSmallestSide / std::max(size.x, size.y)),
      densest(std::min(kLargestSide / std::max(size.x, size.y), picture->IsVector() ? INFINITY : 1.0f)) {
  if (const auto numbers = picture->Numbers("data-pivot"); !numbers.empty()) {
    if (numbers.size() != 2) throw std::runtime_error("data-pivot needs two numbers");
    pivot = {numbers[0], numbers[1]};
  }
  if (const auto numbers = picture->Numbers("data-ppu"); !numbers.empty()) {
    if (!(numbers[0] > 0)) throw std::runtime_error("data-ppu must be above zero");
    pixelsPerUnit = numbers[0];
  }
  if (auto numbers = picture->Numbers("data-border"); !numbers.empty()) {
    if (numbers.size() == 1) numbers.resize(4, numbers[0]);
    if (numbers.size() != 4) throw std::runtime_error("data-border needs one number or four");
    border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    if (border.left + border.right > size.x || border.top + border.bottom > size.y) {
      throw std::runtime_error("data-border is wider than the picture");
    }
  }
}

Sprite::~Sprite() = default;

const Sprite& Sprite::Greyed() const {
  if (!greyTwin) {
    greyTwin = std::make_unique<Sprite>(picture, name);
    greyTwin->grey = true;
  }
  return *greyTwin;
}

Area Sprite::Bounds() const {
  const Vec2 extent = size / pixelsPerUnit;
  return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

const Sprite::Raster& Sprite::RasterFor(float density) const {
  const unsigned generation = Atlas::Generation();
  if (atlasGeneration != generation) rasters.clear();
  atlasGeneration = generation;

  density = std::min(std::fmax(density, sparsest), densest);
  const auto sharpEnough = std::find_if(rasters.begin(), rasters.end(), [&](const Raster& raster) {
    return raster.density * kMostEnlarged >= density;
  });
  if (sharpEnough != rasters.end() && sharpEnough->density <= density * kMostReduced) {
    if (sharpEnough->pixels && sharpEnough->pixels->filled) {
      sharpEnough->region.opaque = sharpEnough->pixels->opaque;
      sharpEnough->bands = std::move(sharpEnough->pixels->bands);
      sharpEnough->pixels.reset();
    }
    return *sharpEnough;
  }

  // Most pictures keep the size they first show at, so that raster is exact (or, for one whose size changes
  // from run to run, the one kept from a run that drew it at nearly that size). Later ones come in steps of
  // the square root of two, which bounds what a growing or shrinking picture costs.
  const bool first = rasters.empty();
  if (!first) density = std::min(std::exp2(std::ceil(2 * std::log2(density / kMostEnlarged)) / 2), densest);
  const glm::ivec2 pixels(glm::max(glm::round(size * density), 1.0f));
  Picture::Raster started = picture->Start(pixels.x, pixels.y, first, rasterizingAside);
  if (!started.ready && rasterizingAside) {
    // Its place now, its pixels before the frame draws; until then it is drawn whole and blended.
    if (started.size != pixels)
      density = static_cast<float>(std::max(started.size.x, started.size.y)) / std::max(size.x, size.y);
    auto drawn = std::make_shared<Aside>();
    drawn->place = Atlas::Reserve(started.size.x, started.size.y);
    const bool standIn = !drawn->place.shared && !started.kept;
    if (standIn) Atlas::AddStandIn(drawn->place.texture, started.size.x, started.size.y);
    drawn->done =
        Workers::Start([drawn, draw = std::move(started.draw), size = started.size, grey = grey, standIn] {
          Bitmap bitmap = draw();
          // It has the size asked for; were it otherwise, the place would not fit it.
          if (bitmap.Width() != size.x || bitmap.Height() != size.y) bitmap = bitmap.Shrunk(size.x, size.y);
          if (grey) Desaturate(bitmap);
          drawn->opaque = bitmap.IsOpaque();
          if (bitmap.Width() * bitmap.Height() >= kSmallestBanded) drawn->bands = FindBands(bitmap);
          if (standIn) drawn->standIn = Atlas::StandInPixels(bitmap);
          drawn->bitmap = std::move(bitmap);
        });
    aside.push_back(drawn);
    return *rasters.insert(sharpEnough, Raster{density, drawn->place.region, {}, drawn});
  }
  Bitmap bitmap = started.ready ? std::move(*started.ready) : started.draw();
  if (bitmap.Width() != pixels.x || bitmap.Height() != pixels.y)
    density = static_cast<float>(std::max(bitmap.Width(), bitmap.Height())) / std::max(size.x, size.y);
  if (grey) Desaturate(bitmap);
  Raster raster{density, Atlas::Add(bitmap), {}, {}};
  if (bitmap.Width() * bitmap.Height() >= kSmallestBanded) raster.bands = FindBands(bitmap);
  return *rasters.insert(sharpEnough, std::move(raster));
}

TextureRegion Sprite::Region(float density) const { return RasterFor(density).region; }

void Sprite::Draw(QuadBatch& batch, const Mat4& transform, const Area& area, Pixel color,
                  float screenScale) const {
  const Vec2 stretch = glm::abs(area.Size()) / size;
  // A picture pulled far out of shape is a gradient or a bar, which needs no detail along the pull.
  const float detail = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
  const Raster& raster = RasterFor(screenScale * detail);
  // Turned bands could show cracks where they meet.
  if (raster.bands.empty() || transform[0].y != 0) return batch.Add(raster.region, transform, area, color);
  for (const Band& band : raster.bands) {
    TextureRegion part = raster.region.Part(band.from, band.to);
    part.opaque = band.opaque;
    const Area strip =
        Area::Between(area.Min() + band.from * area.Size(), area.Min() + band.to * area.Size());
    batch.Add(part, transform, strip, color);
  }
}

void Sprite::DrawSliced(QuadBatch& batch, const Mat4& transform, const Area& area, Pixel color,
                        float screenScale, float borderScale) const {
  if (!HasBorder()) return Draw(batch, transform, area, color, screenScale);
  if (area.w <= 0 || area.h <= 0) return;
  const float across = border.left + border.right, down = border.top + border.bottom;
  if (across > 0) borderScale = std::min(borderScale, area.w / across);
  if (down > 0) borderScale = std::min(borderScale, area.h / down);

  const TextureRegion region = Region(screenScale * borderScale);
  const auto xs = SliceEdges(area.x, area.w, border.left * borderScale, border.right * borderScale);
  const auto ys = SliceEdges(area.y, area.h, border.bottom * borderScale, border.top * borderScale);
  const auto us = SliceEdges(0, 1, border.left / size.x, border.right / size.x);
  const auto vs = SliceEdges(0, 1, border.bottom / size.y, border.top / size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Area cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      if (cell.w <= 0 || cell.h <= 0) continue;
      batch.Add(region.Part({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), transform, cell, color);
    }
  }
}

}  // namespace Engine
