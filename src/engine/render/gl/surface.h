#pragma once

#include "engine/render/bitmap.h"

// The state and the pixels of the window's drawing surface. Areas are screen pixels.
namespace Engine::Gl {

// The state that every pass starts from: no blending (but its function premultiplied), depth test, face
// culling or scissor; depth writes on; texture unit 0.
void Reset(const Area& viewport);

void Switch(unsigned capability, bool on);
void Clip(const Area& area);

void ClearColor(const Area& area, Pixel color);
void ClearDepth();

Bitmap ReadScreen();

// Copies the top `width` x `height` texels of texture `from` into the texture bound to the active unit, at
// its origin. The read framebuffer is left as it was.
void CopyTexels(unsigned from, int width, int height);

}  // namespace Engine::Gl
