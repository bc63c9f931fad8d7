#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>

#include "engine/content/resources.h"
#include "engine/platform/display.h"
#include "engine/render/gl/surface.h"
#include "engine/render/picture.h"

namespace Engine {
namespace {

// The smaller levels of a tiled texture, each from the one above. The driver could make them, but a software
// one draws them with shaders that it compiles for each kind of texture: a tenth of a second at the first.
void AllocateSmallerLevels(const Bitmap& pixels, int width, int height) {
  Bitmap level;
  for (int index = 1; width > 1 || height > 1; ++index) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    if (!pixels.Empty()) level = (index == 1 ? pixels : level).Shrunk(width, height);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.Empty() ? nullptr : level.Data());
  }
}

}  // namespace

Shared<Texture> Texture::FromFile(const ResourceFile& file) {
  constexpr float kLargestSide = 2048;
  auto bytes = std::make_shared<const std::string>(file.bytes);
  const Picture picture(*bytes);
  const glm::ivec2 size(glm::clamp(glm::round(picture.Size()), 1.0f, kLargestSide));
  // The file's bytes are a small part of its pixels, and all that a new context needs.
  auto texture = std::make_shared<Texture>(picture.Rasterize(size.x, size.y), Sampling::Tiled, [bytes, size] {
    return Picture(*bytes).Rasterize(size.x, size.y);
  });
  texture->name = file.path.substr(file.path.rfind('/') + 1);
  return texture;
}

Texture::Texture(Bitmap bitmap, Sampling sampling, Source source)
    : width(bitmap.Width()),
      height(bitmap.Height()),
      sampling(sampling),
      source(std::move(source)),
      pixels(std::move(bitmap)) {}

Texture::Texture(int width, int height, Source source, Sampling sampling)
    : width(width), height(height), sampling(sampling), source(std::move(source)) {}

Texture::~Texture() {
  if (Display::IsOpen() && context == Display::ContextNumber()) glDeleteTextures(1, &glName);
}

void Texture::Write(int x, int y, Bitmap patch) {
  if (!pixels.Empty()) pixels.Paste(x, y, patch);
  if (pixels.Empty() || context == Display::ContextNumber()) patches.push_back({x, y, std::move(patch)});
}

void Texture::Grow(int newWidth, int newHeight) {
  if (newWidth < width || newHeight < height) return Log::Error("a texture cannot shrink");
  if (!pixels.Empty()) {
    Bitmap larger(newWidth, newHeight);
    larger.Paste(0, 0, pixels);
    pixels = std::move(larger);
  }
  width = newWidth;
  height = newHeight;
}

void Texture::Bind() const {
  if (context != Display::ContextNumber()) {
    Upload();
  } else if (uploaded != glm::ivec2(width, height)) {
    Regrow();
  } else {
    glBindTexture(GL_TEXTURE_2D, glName);
  }
  if (patches.empty()) return;
  for (const Patch& patch : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.Width(), patch.pixels.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.pixels.Data());
  }
  patches.clear();
  if (sampling == Sampling::Tiled) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload() const {
  const bool before = context != 0;  // a context that has gone took the pixels with it
  context = Display::ContextNumber();
  if (pixels.Empty() && before && source) pixels = source();
  Allocate(pixels.Empty() ? nullptr : pixels.Data());
  if (sampling == Sampling::Tiled && patches.empty()) AllocateSmallerLevels(pixels, width, height);
  if (source) pixels = {};
}

void Texture::Allocate(const Pixel* data) const {
  const bool tiled = sampling == Sampling::Tiled;
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  uploaded = {width, height};
}

// The driver copies what it has into a larger texture, so main memory needs no copy of the pixels.
void Texture::Regrow() const {
  const GLuint smaller = glName;
  const glm::ivec2 kept = uploaded;
  Allocate(nullptr);
  Gl::CopyTexels(smaller, kept.x, kept.y);
  glDeleteTextures(1, &smaller);
  if (sampling == Sampling::Tiled && patches.empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned Texture::Kind() const {
  return std::has_single_bit(static_cast<unsigned>(width)) |
         std::has_single_bit(static_cast<unsigned>(height)) << 1 | (sampling == Sampling::Tiled) << 2;
}

const Texture& Texture::White() const {
  static auto& whites = *new std::map<unsigned, Shared<Texture>>;  // lives past the display
  Shared<Texture>& white = whites[Kind()];
  if (!white) {
    // Two levels, if tiled: the driver samples a texture of one level by other code.
    const int across = std::has_single_bit(static_cast<unsigned>(width)) ? 2 : 3,
              down = std::has_single_bit(static_cast<unsigned>(height)) ? 2 : 3;
    white = std::make_shared<Texture>(Bitmap(across, down, Pixel{255, 255, 255, 255}), sampling);
  }
  return *white;
}

size_t Texture::HeldBytes() const {
  size_t bytes = static_cast<size_t>(pixels.Width()) * pixels.Height() * sizeof(Pixel);
  for (const Patch& patch : patches)
    bytes += static_cast<size_t>(patch.pixels.Width()) * patch.pixels.Height() * sizeof(Pixel);
  return bytes;
}

}  // namespace Engine
