#include "engine/render/atlas.h"

#include <algorithm>
#include <memory>

namespace Engine::Atlas {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 768;                // a longer side gets a texture of its own
constexpr size_t kLeastBudget = 12 * 1024 * 1024;  // pixels

// A row of a page that holds pictures of about one height.
struct Shelf {
  Texture* page;
  int top;
  int height;
  int used;
};

struct Store {
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<Shelf> shelves;
  Texture* openPage = nullptr;
  int openPageUsed = 0;
  size_t pixels = 0;
  std::optional<TextureRegion> white;
};

Store store;
unsigned generation = 1;
size_t budget = kLeastBudget;
bool justTrimmed = false;

Texture* Keep(Bitmap bitmap) {
  store.pixels += static_cast<size_t>(bitmap.Width()) * bitmap.Height();
  return store.textures.emplace_back(std::make_unique<Texture>(std::move(bitmap))).get();
}

Shelf& ShelfFor(int width, int height) {
  for (Shelf& shelf : store.shelves) {
    if (height <= shelf.height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= kPageSide)
      return shelf;
  }
  const int shelfHeight = (height + 7) / 8 * 8;
  if (!store.openPage || store.openPageUsed + shelfHeight > kPageSide) {
    store.openPage = Keep(Bitmap(kPageSide, kPageSide));
    store.openPageUsed = 0;
  }
  store.shelves.push_back({store.openPage, store.openPageUsed, shelfHeight, 0});
  store.openPageUsed += shelfHeight;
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
    return {.texture = Keep(bitmap), .opaque = bitmap.IsOpaque()};
  }
  const Bitmap padded = WithRepeatedEdge(bitmap);
  Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
  shelf.page->Write(shelf.used, shelf.top, padded);
  const Vec2 topLeft(shelf.used + 1, shelf.top + 1);
  shelf.used += padded.Width();
  return {shelf.page, (topLeft + Vec2(0, bitmap.Height())) / float{kPageSide},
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
