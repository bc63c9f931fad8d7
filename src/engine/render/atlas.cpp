#include "engine/render/atlas.h"

#include <algorithm>
#include <memory>

#include "engine/platform/display.h"

namespace Engine::Atlas {
namespace {

constexpr int kPageSide = 2048;                    // wide, and where a page stops growing
constexpr int kFirstHeight = 64;                   // where it starts
constexpr int kLargestShared = 768;                // a longer side gets a texture of its own
constexpr size_t kLeastBudget = 12 * 1024 * 1024;  // pixels

// A texture the width of a page whose height grows by half while the pictures in it need more room. Texture
// coordinates are measured against a full page, so a picture keeps its coordinates as its page grows.
struct Page {
  Texture* texture;
  int height;
  int used = 0;  // rows taken by shelves
};

// A row of a page that holds pictures of about one height.
struct Shelf {
  size_t page;
  int top;
  int height;
  int used;
};

struct Store {
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
  size_t pixels = 0;
  unsigned context = 0;
  std::optional<TextureRegion> white;
};

Store store;
unsigned generation = 1;
size_t budget = kLeastBudget;
bool justTrimmed = false;

// The atlas adds its pictures again when the context changes, so a new context's page starts blank.
Bitmap Blank() { return {}; }

Texture* Keep(std::unique_ptr<Texture> texture) {
  store.pixels += static_cast<size_t>(texture->Width()) * texture->Height();
  return store.textures.emplace_back(std::move(texture)).get();
}

bool Room(Page& page, int height) {
  if (page.used + height > kPageSide) return false;
  if (page.used + height <= page.height) return true;
  const int grown = std::min(kPageSide, (std::max(page.height * 3 / 2, page.used + height) + 63) / 64 * 64);
  store.pixels += static_cast<size_t>(kPageSide) * (grown - page.height);
  page.height = grown;
  page.texture->Grow(kPageSide, grown);
  return true;
}

Shelf& ShelfFor(int width, int height) {
  for (Shelf& shelf : store.shelves) {
    if (height <= shelf.height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= kPageSide)
      return shelf;
  }
  const int shelfHeight = (height + 7) / 8 * 8;
  if (store.pages.empty() || !Room(store.pages.back(), shelfHeight)) {
    auto texture = std::make_unique<Texture>(kPageSide, kFirstHeight, &Blank);
    texture->uvUnits = Vec2(kPageSide);
    store.pages.push_back({Keep(std::move(texture)), kFirstHeight});
    Room(store.pages.back(), shelfHeight);
  }
  Page& page = store.pages.back();
  store.shelves.push_back({store.pages.size() - 1, page.used, shelfHeight, 0});
  page.used += shelfHeight;
  return store.shelves.back();
}

Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
  Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
  for (int y = 0; y < padded.Height(); ++y) {
    for (int x = 0; x < padded.Width(); ++x) {
      padded.At(x, y) =
          bitmap.At(std::clamp(x - 1, 0, bitmap.Width() - 1), std::clamp(y - 1, 0, bitmap.Height() - 1));
    }
  }
  return padded;
}

}  // namespace

TextureRegion Add(const Bitmap& bitmap) {
  if (bitmap.Width() < 1 || bitmap.Height() < 1) return Add(Bitmap(1, 1));
  if (std::max(bitmap.Width(), bitmap.Height()) > kLargestShared) {
    return {.texture = Keep(std::make_unique<Texture>(bitmap, Texture::Sampling::Clamped, &Blank)),
            .opaque = bitmap.IsOpaque()};
  }
  const Bitmap padded = WithRepeatedEdge(bitmap);
  Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
  store.pages[shelf.page].texture->Write(shelf.used, shelf.top, padded);
  const Vec2 topLeft(shelf.used + 1, shelf.top + 1);
  shelf.used += padded.Width();
  return {store.pages[shelf.page].texture, (topLeft + Vec2(0, bitmap.Height())) / float{kPageSide},
          (topLeft + Vec2(bitmap.Width(), 0)) / float{kPageSide}, bitmap.IsOpaque()};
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
  if (store.context != 0 && store.context != context) Clear();
  store.context = context;
  // What one frame needs by itself must fit with room to spare, or every frame would rasterise everything.
  if (justTrimmed) budget = std::max(kLeastBudget, store.pixels * 2);
  justTrimmed = store.pixels > budget;
  if (justTrimmed) Clear();
}

void Clear() {
  store = {};
  ++generation;
}

}  // namespace Engine::Atlas
