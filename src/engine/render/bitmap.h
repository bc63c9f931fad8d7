#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace Engine {

// A colour of 8 bits a channel, premultiplied by its alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Premultiplied colours add light when their alpha is zero, so both modes share a draw call.
NAMED_ENUM(Blend, Alpha, Additive);

Pixel Premultiply(const Color& color, Blend blend = Blend::Alpha);

// A picture in main memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  static std::optional<Bitmap> DecodePng(std::string_view bytes);
  static std::optional<Bitmap> DecodeSvg(std::string_view text);  // at the size its root states
  bool SavePng(const std::string& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel* Data() const { return pixels.data(); }

  bool IsOpaque() const;

  // Replaces the pixels from (x, y). The patch must fit.
  void Paste(int x, int y, const Bitmap& patch);

  // Each new pixel is the mean of those it covers.
  Bitmap Shrunk(int newWidth, int newHeight) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Engine
