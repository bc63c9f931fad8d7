/*
 * Sets up the OpenGL state that drawing starts from and moves pixels between the framebuffer,
 * textures and bitmaps. Areas are turned into whole window pixels once, in WholePixels, for both
 * the viewport and the scissor box. ClearColor borrows the scissor test through Clip and turns it
 * off afterwards, so a clip set before it has to be set again.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/platform/screen.h"

namespace Engine::Gl {
namespace {

// x, y, width and height in the window, of an area of the screen. The edges are rounded, so areas that
// touch still do.
glm::ivec4 WholePixels(const Area& area) {
  const Vec2 corner = Screen::Frame().Min();
  // The edges are rounded, not the size: with the corner at 0, x 0.4 and w 10.2 have edges 0.4 and
  // 10.6, so x is 0 and the width 11.
  const Vec4 edges = Vec4(area.x, area.y, area.x + area.w, area.y + area.h) + Vec4(corner, corner);
  const glm::ivec4 whole(glm::round(edges));
  return {whole.x, whole.y, whole.z - whole.x, whole.w - whole.y};
}

glm::ivec4 WholeWindow() {
  const glm::ivec2 size(glm::round(Screen::WindowSize()));
  return {0, 0, size.x, size.y};
}

}  // namespace

void Reset(const Area& viewport) {
  const glm::ivec4 box = WholePixels(viewport);
  glViewport(box.x, box.y, box.z, box.w);
  for (GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_DITHER})
    glDisable(capability);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0);
}

void Switch(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Clip(const Area& area) {
  const glm::ivec4 box = WholePixels(area);
  // A box equal to the window would cut nothing, so the test is then off.
  Switch(GL_SCISSOR_TEST, box != WholeWindow());
  glScissor(box.x, box.y, box.z, box.w);
}

void ClearColor(const Area& area, Pixel color) {
  Clip(area);
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// glClear obeys the depth mask and the scissor test: depth writes must be on, and an enabled
// scissor limits what is cleared.
void ClearDepth() { glClear(GL_DEPTH_BUFFER_BIT); }

void ClearWindow(Pixel color) {
  const glm::ivec4 window = WholeWindow();
  glViewport(window.x, window.y, window.z, window.w);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap ReadScreen() {
  const glm::ivec4 window = WholeWindow();
  Bitmap bitmap(window.z, window.w);
  const int width = bitmap.Width(), height = bitmap.Height();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(0, 0));
  // glReadPixels gives the bottom row first, so rows trade places about the middle; of 5 rows, row
  // 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  }
  std::for_each_n(&bitmap.At(0, 0), width * height, [](Pixel& pixel) { pixel.a = 255; });
  return bitmap;
}

void CopyTexels(unsigned from, int width, int height) {
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint reader = 0;
  glGenFramebuffers(1, &reader);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  // Bound again before the delete, since deleting a bound framebuffer sets the binding to 0.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glDeleteFramebuffers(1, &reader);
}

}  // namespace Engine::Gl
