#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

class Picture;
class QuadBatch;

// A picture from an SVG or PNG file, rasterised when first drawn, at the density it is drawn at.
//
// Its measures are in the picture's own pixels. An SVG gives them on its root element:
//   width, height      the size (else that of viewBox)
//   data-pivot="x y"   fractions from the bottom left (0.5 0.5)
//   data-ppu="n"       pixels per world unit (100)
//   data-border="n"    nine-slice borders: one number, or "left top right bottom"
class Sprite : public SharedObject {
 public:
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  static constexpr std::array<std::string_view, 2> kExtensions{".svg", ".png"};
  static Shared<Sprite> FromFile(const ResourceFile& file);

  // From the contents of a file of either format. Throws std::runtime_error for one that is unsound.
  explicit Sprite(std::string bytes, std::string name = {});
  Sprite(Shared<Picture> source, std::string name);
  ~Sprite() override;

  Vec2 Size() const { return size; }
  bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

  // In world units, around the pivot.
  Area Bounds() const;

  // The picture, sharp at `density` screen pixels per own pixel. Valid for this frame.
  TextureRegion Region(float density) const;

  // Stretches the picture over `area` in the z = 0 plane of `transform`, one unit of which (before the
  // transform) covers `screenScale` screen pixels.
  void Draw(QuadBatch& batch, const Mat4& transform, const Area& area, Pixel color, float screenScale) const;

  // The same with unstretched borders, each own pixel of them `borderScale` units wide. They shrink together
  // where the area is too small for them.
  void DrawSliced(QuadBatch& batch, const Mat4& transform, const Area& area, Pixel color, float screenScale,
                  float borderScale = 1) const;

  // The same picture without its colours: the look of something disabled.
  const Sprite& Greyed() const;

  // While on, a picture that has to be rasterised is rasterised on a worker thread, side by side with the
  // others, and takes its place in the atlas at once; until the next frame it is drawn whole and blended, as
  // what it holds is not yet known. FinishRasters waits for them and writes their pixels into their places;
  // the frame renderer calls it before it draws. A launch's first pages are gathered so.
  static void RasterizeAside(bool on);
  static bool RastersWaiting();
  static void FinishRasters();

  std::string name;  // of the file, without folder and extension
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  Border border;

 private:
  struct Raster;
  const Raster& RasterFor(float density) const;

  Shared<Picture> picture;
  mutable std::unique_ptr<Sprite> greyTwin;
  bool grey = false;
  Vec2 size{0};
  float sparsest, densest;  // densities that it is rasterised at, in screen pixels per own pixel
  mutable std::vector<Raster> rasters;
  mutable unsigned atlasGeneration = 0;
};

}  // namespace Engine
