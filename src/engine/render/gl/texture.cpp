#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/content/resources.h"
#include "engine/platform/display.h"
#include "engine/render/picture.h"

namespace Engine {

Shared<Texture> Texture::FromFile(const ResourceFile& file) {
  constexpr float kLargestSide = 2048;
  const Picture picture(file.bytes);
  const glm::ivec2 size(glm::clamp(glm::round(picture.Size()), 1.0f, kLargestSide));
  auto texture = std::make_shared<Texture>(picture.Rasterize(size.x, size.y), Sampling::Tiled);
  texture->name = file.path.substr(file.path.rfind('/') + 1);
  return texture;
}

Texture::Texture(Bitmap bitmap, Sampling sampling) : bitmap(std::move(bitmap)), sampling(sampling) {}

Texture::~Texture() {
  if (Display::IsOpen() && context == Display::ContextNumber()) glDeleteTextures(1, &glName);
}

void Texture::Write(int x, int y, const Bitmap& patch) {
  bitmap.Paste(x, y, patch);
  staleFrom = staleFrom < staleTo ? std::min(staleFrom, y) : y;
  staleTo = std::max(staleTo, y + patch.Height());
}

void Texture::Bind() const {
  const bool tiled = sampling == Sampling::Tiled;
  if (context != Display::ContextNumber()) {
    context = Display::ContextNumber();
    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    staleFrom = 0;
    staleTo = Height();
  } else {
    glBindTexture(GL_TEXTURE_2D, glName);
  }
  if (staleFrom >= staleTo) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, Width(), staleTo - staleFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.At(0, staleFrom));
  if (tiled) glGenerateMipmap(GL_TEXTURE_2D);
  staleFrom = staleTo = 0;
}

}  // namespace Engine
