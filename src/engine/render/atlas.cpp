#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/display.h"
#include "engine/platform/frame_loop.h"

namespace Engine::Atlas {
namespace {

constexpr int kPageSide = 2048;                    // wide, and where a page stops growing
constexpr int kFirstHeight = 64;                   // where it starts
constexpr int kLargestShared = 768;                // a longer side gets a texture of its own
constexpr size_t kLeastBudget = 12 * 1024 * 1024;  // pixels

// A texture the width of a page whose height doubles while the pictures in it need more room. Texture
// coordinates are measured against a full page, so a picture keeps its coordinates as its page grows. Both
// sides are powers of two: a software driver compiles a shader again for each kind of texture that it
// samples, and pages of another kind would each cost one more compile where they are first drawn.
// Pictures go in from the top, each where its bottom edge comes highest: the skyline is the lowest row still
// free in each run of columns.
struct Page {
  struct Run {
    int x, y, width;
  };

  Texture* texture;
  int height;
  // What the budget counts: the rows that the page would have if it grew by half, in steps of 64, so that
  // the atlas starts afresh where it would with pages of any height.
  int counted = kFirstHeight;
  std::vector<Run> skyline{{0, 0, kPageSide}};
};

struct Store {
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<Page> pages;
  size_t pixels = 0;
  unsigned context = 0;
  std::optional<TextureRegion> white;
};

Store store;
std::vector<std::pair<const Texture*, std::unique_ptr<Texture>>> standIns;
unsigned generation = 1;
size_t budget = kLeastBudget;
bool justTrimmed = false;
// A page grows ahead after half a second with no new picture, as on a menu that waits for a tap, and only
// while it is short: growing a page takes its driver a new texture and a copy, 3 to 5 ms from 256 rows to 512
// and 7 from 512 to 1024, which would stand out in a round's quiet frames as it does not on a menu.
constexpr int kQuietFrames = 30;
constexpr int kGrownAheadAtMost = 512;
int quietFrames = 0;

// Drops every picture; the budget learnt from earlier frames stays.
void Drop() {
  store = {};
  standIns.clear();
  ++generation;
}

// The atlas adds its pictures again when the context changes, so a new context's page starts blank.
Bitmap Blank() { return {}; }

Texture* Keep(std::unique_ptr<Texture> texture) {
  store.pixels += static_cast<size_t>(texture->Width()) * texture->Height();
  return store.textures.emplace_back(std::move(texture)).get();
}

// The top left corner for a picture of this size, if the page can grow to hold it.
std::optional<glm::ivec2> PlaceOn(Page& page, int width, int height) {
  std::optional<glm::ivec2> best;
  for (size_t first = 0; first < page.skyline.size(); ++first) {
    const int x = page.skyline[first].x;
    if (x + width > kPageSide) break;
    int y = 0;
    for (size_t run = first; run < page.skyline.size() && page.skyline[run].x < x + width; ++run)
      y = std::max(y, page.skyline[run].y);
    if (y + height <= kPageSide && (!best || y < best->y)) best = glm::ivec2(x, y);
  }
  if (!best) return std::nullopt;

  auto& skyline = page.skyline;
  const int right = best->x + width;
  std::vector<Page::Run> next;
  for (const Page::Run& run : skyline) {
    if (run.x + run.width <= best->x || run.x >= right) {
      next.push_back(run);
      continue;
    }
    if (run.x < best->x) next.push_back({run.x, run.y, best->x - run.x});
    if (run.x <= best->x) next.push_back({best->x, best->y + height, width});
    if (run.x + run.width > right) next.push_back({right, run.y, run.x + run.width - right});
  }
  skyline.clear();
  for (const Page::Run& run : next) {
    if (!skyline.empty() && skyline.back().y == run.y) {
      skyline.back().width += run.width;
    } else {
      skyline.push_back(run);
    }
  }

  const int bottom = best->y + height;
  if (bottom > page.counted) {
    const int counted = std::min(kPageSide, (std::max(page.counted * 3 / 2, bottom) + 63) / 64 * 64);
    store.pixels += static_cast<size_t>(kPageSide) * (counted - page.counted);
    page.counted = counted;
  }
  if (bottom > page.height) {
    page.height = std::min(kPageSide, static_cast<int>(std::bit_ceil(static_cast<unsigned>(bottom))));
    page.texture->Grow(kPageSide, page.height);
  }
  return best;
}

glm::ivec2 PlaceOnAPage(int width, int height) {
  if (!store.pages.empty()) {
    if (const auto corner = PlaceOn(store.pages.back(), width, height)) return *corner;
  }
  auto texture = std::make_unique<Texture>(kPageSide, kFirstHeight, &Blank);
  texture->uvUnits = Vec2(kPageSide);
  store.pages.push_back({Keep(std::move(texture)), kFirstHeight});
  return *PlaceOn(store.pages.back(), width, height);
}

Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
  const int width = bitmap.Width(), height = bitmap.Height();
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < height + 2; ++y) {
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, height - 1));
    Pixel* padding = &padded.At(0, y);
    padding[0] = row[0];
    std::copy(row, row + width, padding + 1);
    padding[width + 1] = row[width - 1];
  }
  return padded;
}

}  // namespace

TextureRegion Add(const Bitmap& bitmap) {
  if (bitmap.Width() < 1 || bitmap.Height() < 1) return Add(Bitmap(1, 1));
  if (std::max(bitmap.Width(), bitmap.Height()) > kLargestShared) {
    quietFrames = 0;
    Texture* texture = Keep(std::make_unique<Texture>(bitmap, Texture::Sampling::Clamped, &Blank));
    return {.texture = texture, .opaque = bitmap.IsOpaque()};
  }
  const Place place = Reserve(bitmap.Width(), bitmap.Height());
  Fill(place, bitmap);
  TextureRegion region = place.region;
  region.opaque = bitmap.IsOpaque();
  return region;
}

Place Reserve(int width, int height) {
  quietFrames = 0;
  if (width < 1 || height < 1) return Reserve(1, 1);
  if (std::max(width, height) > kLargestShared) {
    Texture* texture = Keep(std::make_unique<Texture>(width, height, &Blank));
    return {.region = {.texture = texture}, .texture = texture};
  }
  const glm::ivec2 corner = PlaceOnAPage(width + 2, height + 2);
  Texture* page = store.pages.back().texture;
  const Vec2 topLeft(corner.x + 1, corner.y + 1);
  return {.region = {page, (topLeft + Vec2(0, height)) / float{kPageSide},
                     (topLeft + Vec2(width, 0)) / float{kPageSide}},
          .texture = page,
          .corner = corner,
          .shared = true};
}

void Fill(const Place& place, Bitmap bitmap) {
  if (!place.shared) return place.texture->Write(0, 0, std::move(bitmap));
  place.texture->Write(place.corner.x, place.corner.y, WithRepeatedEdge(bitmap));
}

void AddStandIn(const Texture* texture, int width, int height) {
  auto standIn =
      std::make_unique<Texture>(static_cast<int>(std::bit_ceil(static_cast<unsigned>(width))),
                                static_cast<int>(std::bit_ceil(static_cast<unsigned>(height))), &Blank);
  standIn->uvUnits = Vec2(width, height);
  standIns.emplace_back(texture, std::move(standIn));
}

Bitmap StandInPixels(const Bitmap& bitmap) {
  const int width = bitmap.Width(), height = bitmap.Height();
  Bitmap pixels(static_cast<int>(std::bit_ceil(static_cast<unsigned>(width))),
                static_cast<int>(std::bit_ceil(static_cast<unsigned>(height))));
  for (int y = 0; y <= height && y < pixels.Height(); ++y) {
    const Pixel* row = &bitmap.At(0, std::min(y, height - 1));
    Pixel* to = &pixels.At(0, y);
    std::copy(row, row + width, to);
    if (width < pixels.Width()) to[width] = row[width - 1];
  }
  return pixels;
}

void FillStandIn(const Texture* texture, Bitmap pixels) {
  for (const auto& [shown, standIn] : standIns) {
    if (shown == texture) return standIn->Write(0, 0, std::move(pixels));
  }
}

const Texture* StandInFor(const Texture* texture) {
  for (const auto& [shown, standIn] : standIns) {
    if (shown == texture) return standIn.get();
  }
  return texture;
}

TextureRegion White() {
  if (!store.white) {
    store.white = Add(Bitmap(2, 2, {255, 255, 255, 255})).Part({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  return *store.white;
}

unsigned Generation() { return generation; }

void Trim() {
  // Pictures that a context has had went with it.
  const unsigned context = Display::ContextNumber();
  if (store.context != 0 && store.context != context) Drop();
  store.context = context;
  // What one frame needs by itself must fit with room to spare, or every frame would rasterise everything.
  if (justTrimmed) budget = std::max(kLeastBudget, store.pixels * 2);
  justTrimmed = store.pixels > budget;
  if (justTrimmed) Drop();
  if (!FrameLoop::IsLaunching()) standIns.clear();
}

void GrowAhead() {
  if (quietFrames > kQuietFrames || ++quietFrames != kQuietFrames || store.pages.empty()) return;
  Page& page = store.pages.back();
  if (page.height >= kGrownAheadAtMost) return;
  int used = 0;
  for (const Page::Run& run : page.skyline) used = std::max(used, run.y);
  if (used * 2 <= page.height) return;
  // Both heights are powers of two, so the scale of its texture coordinates halves exactly and every picture
  // on it is sampled where it was.
  page.height *= 2;
  page.texture->Grow(kPageSide, page.height);
  if (Display::IsOpen()) page.texture->Bind();
}

void Clear() {
  Drop();
  budget = kLeastBudget;
  justTrimmed = false;
}

}  // namespace Engine::Atlas
