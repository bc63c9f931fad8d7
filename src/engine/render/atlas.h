#pragma once

#include "engine/render/texture.h"

// The texture pages that sprites and glyphs share, so that a whole screen takes a few draw calls.
// It works with no display.
namespace Engine::Atlas {

// Copies the picture in, with its edge pixels repeated around it so that no neighbour bleeds in. A picture
// that should fade out at its edge (a glyph) needs a clear border of its own.
TextureRegion Add(const Bitmap& bitmap);

// Add in two halves, for a picture whose pixels are still being drawn: its place now, where Add would put it
// (so that the pictures after it go where they would), and its pixels later, of the size given, before the
// frame draws with it. Its region is taken for not opaque until then.
struct Place {
  TextureRegion region;
  Texture* texture = nullptr;
  glm::ivec2 corner{0};  // of its padding, on a page
  bool shared = false;   // on a page
};
Place Reserve(int width, int height);
void Fill(const Place& place, Bitmap bitmap);

// While a launch's first pages are drawn, a picture drawn anew with a texture of its own is drawn from a
// stand-in of the pages' kind, whose program the pages' quads have the driver compile anyway (on a later
// launch the driver finds its own program on disk): the picture at its top left, with its last column and row
// repeated once. AddStandIn makes one, blank, for a reserved place's texture, and FillStandIn writes these
// pixels into it. Stand-ins go once the launch is over.
void AddStandIn(const Texture* texture, int width, int height);
Bitmap StandInPixels(const Bitmap& bitmap);  // on any thread
void FillStandIn(const Texture* texture, Bitmap pixels);
// The texture's stand-in, or the texture itself where it has none.
const Texture* StandInFor(const Texture* texture);

// A region of plain white, for flat colours.
TextureRegion White();

// Regions are valid while this number stands. It changes only between frames; whoever keeps regions then
// adds the pictures again.
unsigned Generation();

// Starts afresh when pictures have piled up beyond the memory budget. The frame renderer calls it.
void Trim();
// After frames that added no pictures, doubles the latest page if it is short and more than half full, and
// hands the driver its pixels in the larger texture, so that the frame that next fills it (the next page's
// pictures, after a tap on a menu) does not also grow it. The frame renderer calls it at the end of each
// frame.
void GrowAhead();
// Starts afresh, as at launch: no pictures and the least budget.
void Clear();

}  // namespace Engine::Atlas
