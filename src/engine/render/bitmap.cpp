/*
 * Turns PNG and SVG bytes into premultiplied pixels, and premultiplied pixels back into PNG files.
 * Both decoders go through Decode, which differs between them just in the SDL_image loader it is
 * given. SavePng divides the alpha out again, since PNG stores straight colours.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream reads the bytes in place, so they must outlive it. SDL refuses a size of zero, which
// makes Decode return nothing for empty input.
SDL_RWops* Stream(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Bitmap> Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  SDL_RWops* stream = Stream(bytes);
  if (!stream) return std::nullopt;
  const Surface loaded(load(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!loaded) return std::nullopt;
  // RGBA32 means the byte order r, g, b, a on any machine, so in[3] below is alpha whatever the
  // file's own format was.
  const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are found by pitch, as SDL may pad them beyond four bytes a pixel.
    const uint8_t* in =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x, in += 4) {
      const auto scaled = [&](int channel) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255
        // a channel keeps its value.
        return static_cast<uint8_t>((in[channel] * in[3] + 127) / 255);
      };
      bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), in[3]};
    }
  }
  return bitmap;
}

}  // namespace

// The order of arguments in `within` matters: min passes a NaN on and max then picks its first
// argument, 0. A channel of 0.5 at alpha 0.5 gives 63.75, stored as 64.
Pixel Premultiply(const Color& color, Blend blend) {
  // Many things are tinted anew every frame: this rounds halves up as std::lround does, without its call. A
  // channel that is no number counts as none.
  const auto within = [](float value) { return std::max(0.0f, std::min(value, 1.0f)); };
  const float alpha = within(color.a);
  const auto scaled = [&](float value) {
    const float exact = within(value) * alpha * 255;
    const int whole = static_cast<int>(exact);
    return static_cast<uint8_t>(whole + (exact - static_cast<float>(whole) >= 0.5f));
  };
  return {scaled(color.r), scaled(color.g), scaled(color.b),
          blend == Blend::Additive ? uint8_t{0} : scaled(1)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) { return Decode(bytes, IMG_LoadPNG_RW); }

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view text) { return Decode(text, IMG_LoadSVG_RW); }

bool Bitmap::SavePng(const std::string& file) const {
  if (pixels.empty()) return false;
  std::vector<Pixel> straight = pixels;
  for (Pixel& pixel : straight) {
    // Alpha 0 would divide by zero, and at 255 straight and premultiplied are the same.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = std::min(255, *channel * 255 / pixel.a);
  }
  // The surface borrows the pixels of `straight`, which therefore has to live until the file is
  // written.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::IsOpaque() const {
  return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    // Source rows from top up to bottom, at least one even when enlarging: 5 rows shrunk to 2 are
    // split into 0-1 and 2-4. Columns work alike.
    const int top = y * height / newHeight, bottom = std::max(top + 1, (y + 1) * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int left = x * width / newWidth, right = std::max(left + 1, (x + 1) * width / newWidth);
      Vec4 sum{0};
      for (int v = top; v < bottom; ++v) {
        for (int u = left; u < right; ++u) sum += Vec4(At(u, v).r, At(u, v).g, At(u, v).b, At(u, v).a);
      }
      // The added half makes the truncating conversion round to the nearest. As colours are
      // premultiplied, transparent pixels do not tint the mean.
      const glm::vec<4, uint8_t> mean(sum / static_cast<float>((bottom - top) * (right - left)) + 0.5f);
      result.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return result;
}

void Bitmap::Paste(int x, int y, const Bitmap& patch) {
  for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &At(x, y + row));
}

}  // namespace Engine
