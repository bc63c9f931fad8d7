#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace Engine {

// The contents of an SVG or PNG file, which can be turned into pixels at any size.
class Picture {
 public:
  // Throws std::runtime_error for a file that is neither, has no size, or uses what cannot be drawn.
  explicit Picture(std::string bytes);

  Vec2 Size() const { return size; }

  // A PNG gains nothing from more pixels than it has.
  bool IsVector() const { return !png; }

  // The numbers in an attribute of the SVG's root; none when it is absent.
  std::vector<float> Numbers(const std::string& attribute) const;

  // The picture stretched over exactly this many pixels.
  Bitmap Rasterize(int width, int height) const;

  // The same, or the pixels kept from a run that drew the picture at nearly that size, or up to a quarter of
  // an octave larger (its aspect the same to a pixel). A picture drawn at a size that changes from run to
  // run, such as one of a random scale, is then drawn only now and then; one of a steady size gets its own
  // pixels back.
  Bitmap RasterizeNear(int width, int height) const;

  // Either of those in two halves, so that the work may go to another thread: the pixels where they are at
  // hand (a PNG's), else how to draw them, or with `readLater` also how to read those kept from an earlier
  // run, which needs nothing but what it holds. `size` is theirs.
  struct Raster {
    std::optional<Bitmap> ready;
    std::function<Bitmap()> draw;
    glm::ivec2 size{0};
    bool kept = false;  // read from an earlier run's
  };
  Raster Start(int width, int height, bool near, bool readLater = false) const;

 private:
  void ReadSvg(const std::string& text);
  std::string SourceAt(int width, int height) const;

  Vec2 size{0};
  std::optional<Bitmap> png;
  std::map<std::string, std::string> rootAttributes;
  std::string body;  // what follows the root's opening tag
};

}  // namespace Engine
