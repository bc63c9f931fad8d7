#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/bitmap.h"

namespace Engine {

struct ResourceFile;

// Pixels for the graphics driver, premultiplied, with v = 0 at the top row. They are handed over at the first
// draw, so a texture can be made and measured with no display. Once the driver has them, main memory keeps
// none of them if the texture has a source to make them again for a new context; else it keeps them all.
class Texture : public SharedObject {
 public:
  enum class Sampling {
    Clamped,  // for pictures drawn near their own size
    Tiled,    // repeats, with mipmaps: for surfaces in 3D. Textures loaded from files are tiled.
  };

  // Makes the pixels again, at the texture's size. One that returns an empty bitmap leaves a new context's
  // texture blank (the atlas, whose pictures are added again whenever the context changes).
  using Source = std::function<Bitmap()>;

  static constexpr std::array<std::string_view, 2> kExtensions{".svg", ".png"};
  static Shared<Texture> FromFile(const ResourceFile& file);

  explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Clamped, Source source = {});
  // Blank until written to.
  Texture(int width, int height, Source source, Sampling sampling = Sampling::Clamped);
  ~Texture() override;

  int Width() const { return width; }
  int Height() const { return height; }

  // Replaces the pixels from (x, y), counted from the top left. The patch must fit.
  void Write(int x, int y, Bitmap patch);

  // Makes room to the right and below, keeping the pixels where they are. It cannot shrink.
  void Grow(int newWidth, int newHeight);

  // What texture coordinates are to be multiplied by, for those measured against `uvUnits`.
  Vec2 UvScale() const { return uvUnits.x > 0 ? uvUnits / Vec2(width, height) : Vec2(1); }

  // Binds to the active texture unit. Needs an open display.
  void Bind() const;

  // Textures of one kind are sampled by the same code in a software driver, which compiles a shader again for
  // each kind that it samples: the sampling, and whether each side is a power of two. Below 8.
  unsigned Kind() const;
  // A white texture of this one's kind, with as few pixels as that allows.
  const Texture& White() const;

  // Bytes of pixels that main memory holds for this texture: none once the driver has them, if it has a
  // source.
  size_t HeldBytes() const;

  std::string name;  // of the file, without folder and extension
  Vec2 uvUnits{0};   // the pixels that a texture coordinate of 1 spans, if not the texture's own size

 private:
  void Upload() const;
  void Regrow() const;
  void Allocate(const Pixel* data) const;

  int width = 0, height = 0;
  Sampling sampling;
  Source source;
  mutable Bitmap pixels;  // whole, until the driver has them
  // Written since. A glm vector's copy can throw, so a pair holding one would be copied whole, pixels and
  // all, each time the list grows.
  struct Patch {
    int x, y;
    Bitmap pixels;
  };
  mutable std::vector<Patch> patches;
  mutable unsigned glName = 0;
  mutable unsigned context = 0;
  mutable glm::ivec2 uploaded{0};  // the size that the driver has
};

// A rectangle of a texture.
struct TextureRegion {
  const Texture* texture = nullptr;
  Vec2 uvMin{0, 1};     // at the picture's bottom left
  Vec2 uvMax{1, 0};     // at its top right
  bool opaque = false;  // lets large quads skip blending

  // Both take fractions of the region, from its bottom left.
  Vec2 Uv(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
  TextureRegion Part(Vec2 from, Vec2 to) const { return {texture, Uv(from), Uv(to), opaque}; }
};

}  // namespace Engine
