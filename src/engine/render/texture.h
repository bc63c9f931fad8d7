#pragma once

#include <array>
#include <string_view>

#include "engine/base/object.h"
#include "engine/render/bitmap.h"

namespace Engine {

struct ResourceFile;

// Pixels for the graphics driver, premultiplied, with v = 0 at the top row. They are handed over at the first
// draw, so a texture can be made and measured with no display.
class Texture : public SharedObject {
 public:
  enum class Sampling {
    Clamped,  // for pictures drawn near their own size
    Tiled,    // repeats, with mipmaps: for surfaces in 3D. Textures loaded from files are tiled.
  };

  static constexpr std::array<std::string_view, 2> kExtensions{".svg", ".png"};
  static Shared<Texture> FromFile(const ResourceFile& file);

  explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Clamped);
  ~Texture() override;

  int Width() const { return bitmap.Width(); }
  int Height() const { return bitmap.Height(); }
  const Bitmap& Pixels() const { return bitmap; }

  // Replaces the pixels from (x, y), counted from the top left. The patch must fit.
  void Write(int x, int y, const Bitmap& patch);

  // Binds to the active texture unit. Needs an open display.
  void Bind() const;

  std::string name;  // of the file, without folder and extension

 private:
  Bitmap bitmap;
  Sampling sampling;
  mutable unsigned glName = 0;
  mutable unsigned context = 0;
  mutable int staleFrom = 0, staleTo = 0;  // rows that the driver has not seen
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
