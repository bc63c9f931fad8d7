/*
 * Keeps mesh vertices and indices in OpenGL buffers and draws them with shader programs put
 * together on demand from two sources and a set of switches. A pass starts with Begin, which fixes
 * the view, the light and the handling of alpha. Each Draw then picks a program, spares it the
 * uniforms that it already holds, sets the cull, blend and depth state, and binds a vertex array
 * that joins the geometry to its copies. Programs and vertex arrays last from pass to pass, so
 * flags and serials beside them record what is still valid.
 */
#include "engine/render/mesh/gl/mesh_device.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/platform/display.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/texture.h"

namespace Engine::Gl {
namespace {

// Attributes 0 to 3 describe a vertex and 4 to 7 its copy: three matrix rows, then the tint. The
// numbers must match the locations in the vertex shader and the order of MeshInstance's members.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kAttributeCount = 8;

// For a paint of (0.9, 0.6, 0.3) in a light of 0.5, `richer` is (-0.6, 0, 0.6) clamped to (-0.25,
// 0, 0.5). The light becomes (0.625, 0.5, 0.25), whose last part is raised to the floor of 0.5 *
// 0.6 = 0.3. A grey paint gives a `richer` of 0, and a light of 1 has nothing taken from it, so
// both stay as they are. `position` is fed three floats, and GL fills in a w of 1, which is what
// lets the rows' fourth column move the vertex.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
// The light comes to `base + up * n.y + toward * dot(n, toSun)` for a world normal n.
uniform vec3 toSun, base, up, toward, glow;
uniform vec4 uvTransform, fogPlane;
uniform bool asOpaque;  // for an opaque surface drawn blended
// An opaque surface's alpha is 1, and the software driver pays for every channel it carries to a pixel; a
// triangle whose corners are lit alike carries none.
#ifdef FLAT
flat
#endif
#if defined(BLENDED) || defined(KEEPS_ALPHA)
out vec4 shade;
#else
out vec3 shade;
#endif
#ifdef TEXTURED
out vec2 texel;
#endif
#ifdef FOGGY
out float haze;
#endif
void main() {
  vec4 world = vec4(dot(row0, position), dot(row1, position), dot(row2, position), 1.0);
  gl_Position = viewProjection * world;

  // Dividing by the squared scale keeps the normals of a stretched mesh upright.
  vec3 n = normal / (row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz + 1e-12);
  n = normalize(vec3(dot(row0.xyz, n), dot(row1.xyz, n), dot(row2.xyz, n)));
  vec3 light = base + up * n.y + toward * dot(n, toSun);

  // Shade takes least from a colour's strongest channel, so it turns richer rather than grey.
  vec3 paint = color.rgb * tint.rgb;
  vec3 richer = clamp(dot(paint, vec3(2.0 / 3.0)) - 2.0 * paint, -0.25, 0.5);
  light = max(light * 0.6, light - (1.0 - light) * min(light * 2.0, 1.0) * richer);
  vec4 lit = vec4(paint * light, tint.a);
#ifdef TEXTURED
  texel = uv * uvTransform.xy + uvTransform.zw;
#else
  lit.rgb += glow;
#endif
#ifdef BLENDED
  lit.a = asOpaque ? 1.0 : lit.a * color.a;
  lit.rgb *= lit.a;
#endif
#if defined(BLENDED) || defined(KEEPS_ALPHA)
  shade = lit;
#else
  shade = lit.rgb;
#endif
#ifdef FOGGY
  haze = dot(fogPlane, world);
#endif
})";

// Blended colours arrive multiplied by their alpha, so the glow and the fog are multiplied by it
// too before they are mixed in. The glow is added here only when textured, since the vertex shader
// has added it otherwise. `picture` is never set, which leaves it at GL's default, texture unit 0.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform vec3 fog, glow;
#ifdef FLAT
flat
#endif
#if defined(BLENDED) || defined(KEEPS_ALPHA)
in vec4 shade;
#else
in vec3 shade;
#endif
#ifdef TEXTURED
in vec2 texel;
#endif
#ifdef FOGGY
in float haze;
#endif
out vec4 result;
void main() {
#if defined(BLENDED) || defined(KEEPS_ALPHA)
  result = shade;
#else
  result = vec4(shade, 1.0);
#endif
#ifdef TEXTURED
  result *= texture(picture, texel);
  result.rgb += glow * result.a;
#ifndef BLENDED
  result.a = 1.0;
#endif
#endif
#ifdef FOGGY
  result.rgb = mix(result.rgb, fog * result.a, clamp(haze, 0.0, 1.0));
#endif
})";

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Geometry::Geometry() : context(Display::ContextNumber()) { glGenBuffers(2, buffers.data()); }

// The names mean something only in the context that made them: in another one they could belong to
// other objects, so after a change of context they are left alone.
Geometry::~Geometry() {
  if (!Display::IsOpen() || context != Display::ContextNumber()) return;
  for (const Array& array : arrays) glDeleteVertexArrays(1, &array.name);
  glDeleteBuffers(2, buffers.data());
}

void Geometry::Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
  // Binding the indices as such would change whichever vertex array is bound.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffers[0]);
  glBufferData(GL_COPY_WRITE_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffers[1]);
  glBufferData(GL_COPY_WRITE_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
  // Stream trusts `held` to be the size of the storage, which has just been replaced. A stale 1250
  // over an upload of 100 bytes would let a later write of 1000 go past the end.
  held = {};
}

void Geometry::Stream(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
  StreamBytes(std::as_bytes(vertices), indices, {});
}

void Geometry::Stream(std::span<const PlacedVertex> vertices, std::span<const uint32_t> indices,
                      std::array<size_t, 2> room) {
  // Must be set before the first draw, because BindArray reads it once, when it makes a vertex
  // array.
  placed = true;
  StreamBytes(std::as_bytes(vertices), indices, {room[0] * sizeof(PlacedVertex), room[1] * sizeof(uint32_t)});
}

void Geometry::StreamBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
                           std::array<size_t, 2> least) {
  const auto write = [](unsigned buffer, size_t& size, std::span<const std::byte> bytes, size_t floor) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    // With no floor, 1000 bytes take 1250, which then serve any size from 625 to 1250; 624 bytes
    // would cut them to 780. A buffer already down to its floor is never shrunk. An empty write to
    // a new buffer allocates nothing, even with a floor.
    if (bytes.size() > size || (bytes.size() < size / 2 && size > floor)) {
      size = std::max(floor, bytes.size() + bytes.size() / 4);
      // New storage keeps the buffer's name, so the vertex arrays that point at it stay valid.
      glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
  };
  write(buffers[0], held[0], vertices, least[0]);
  write(buffers[1], held[1], std::as_bytes(indices), least[1]);
}

// The matrix is stored by columns, so each row is gathered across them: a move of 5 along x is
// matrix[3][0] and ends up in rows[0].w. The fourth row is dropped, the shader taking it as 0, 0,
// 0, 1, so a projection cannot be passed this way.
MeshInstance::MeshInstance(const Mat4& matrix, const Color& tint) : color(tint.r, tint.g, tint.b, tint.a) {
  for (int row = 0; row < 3; ++row)
    rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

// An opaque material at an opacity of 0.5 becomes alpha blended; other blendings stay as they are.
// The opacity itself is not kept. The texture is only borrowed and must live until the surface has
// been drawn.
MeshSurface::MeshSurface(const Material& material, float opacity, bool isMirrored)
    : texture(material.texture.get()),
      uvTransform(material.textureScale, material.textureOffset),
      glow(Rgb(material.glow)),
      blending(material.blending == Blending::Opaque && opacity < 1 ? Blending::Alpha : material.blending),
      unlit(material.unlit),
      doubleSided(material.doubleSided),
      mirrored(isMirrored) {}

MeshDevice::MeshDevice() : context(Display::ContextNumber()) { glGenBuffers(1, &instanceBuffer); }

MeshDevice::~MeshDevice() {
  if (Display::IsOpen() && context == Display::ContextNumber()) glDeleteBuffers(1, &instanceBuffer);
}

// Binds the geometry's vertex array for this device, made and pointed at its vertices and this device's
// copies at the first draw.
void MeshDevice::BindArray(const Geometry& geometry) const {
  for (const Geometry::Array& array : geometry.arrays) {
    if (array.device == serial) return glBindVertexArray(array.name);
  }
  // Devices come and go with their passes; a geometry keeps the arrays of the few it was drawn by last.
  constexpr size_t kMostArrays = 4;
  // A hit above does not reorder the arrays, so the front one is the one made first.
  if (geometry.arrays.size() == kMostArrays) {
    glDeleteVertexArrays(1, &geometry.arrays.front().name);
    geometry.arrays.erase(geometry.arrays.begin());
  }
  Geometry::Array& array = geometry.arrays.emplace_back(Geometry::Array{serial, 0});
  glGenVertexArrays(1, &array.name);
  glBindVertexArray(array.name);
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.buffers[0]);
  // The offsets of MeshVertex serve both kinds, since a PlacedVertex begins with one; only the
  // stride differs.
  const GLsizei stride = geometry.placed ? sizeof(PlacedVertex) : sizeof(MeshVertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(MeshVertex, color)));
  // A placed vertex's copy follows it; otherwise the copies are this device's, one a copy.
  if (!geometry.placed) glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
  // the right one has to be bound before this loop.
  const size_t copyAt = geometry.placed ? offsetof(PlacedVertex, copy) : 0;
  for (GLuint attribute = kFirstInstanceAttribute; attribute < kAttributeCount; ++attribute) {
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE,
                          geometry.placed ? sizeof(PlacedVertex) : sizeof(MeshInstance),
                          Offset(copyAt + (attribute - kFirstInstanceAttribute) * sizeof(Vec4)));
    // A divisor of 1 moves on once a copy, 0 once a vertex.
    glVertexAttribDivisor(attribute, geometry.placed ? 0 : 1);
  }
  // The index buffer's binding is part of the vertex array, so it must be made while the array is
  // bound; later draws get it from there.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.buffers[1]);
}

// With a ground of 0.2, a sky of 0.6 and a sun of 0.8, base is 0.8, up 0.2 and toward 0.4. Under
// an overhead sun, a face turned up gets 1.4, sky and sun together, and one turned down 0.2, the
// ground alone.
void MeshDevice::Begin(const View& newView, const Light& newLight, bool alpha) {
  view = newView;
  light = newLight;
  keepsAlpha = alpha;
  // The sun wraps all the way round, so that the faces on the shaded side still differ: it and the sky's
  // blend from the ground each go from none at -1 to all at 1.
  lit = {.base = (Rgb(light.ground) + Rgb(light.sky) + Rgb(light.sun)) / 2.0f,
         .up = (Rgb(light.sky) - Rgb(light.ground)) / 2.0f,
         .toward = Rgb(light.sun) / 2.0f};
  // `lightOf` is compared by address, and `lit` keeps its address while its values change, so
  // without this a program would go on showing the last pass's light.
  for (auto& [key, program] : programs) {
    program.knowsView = false;
    program.lightOf = nullptr;
  }
  Foresee(nullptr, false);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

void MeshDevice::Foresee(const Texture* textured, bool blended) {
  foreseenTexture = textured;
  foreseenBlended = blended;
}

MeshDevice::Program& MeshDevice::FindProgram(const MeshSurface& surface, bool faceted, bool standsIn) {
  const bool textured = surface.texture, blended = surface.blending != Blending::Opaque,
             foggy = light.fog.has_value();
  const bool added = surface.blending == Blending::Additive;
  const unsigned kind = textured ? surface.texture->Kind() : 0;
  return programs[textured + 2 * blended + 4 * foggy + 8 * faceted + 16 * keepsAlpha + 32 * added +
                  64 * kind + 512 * standsIn];
}

MeshDevice::Program& MeshDevice::Use(const MeshSurface& surface, bool faceted, bool standsIn) {
  const bool textured = surface.texture, blended = surface.blending != Blending::Opaque || standsIn,
             foggy = light.fog.has_value();
  Program& program = FindProgram(surface, faceted, standsIn);
  const auto uniform = [&](const char* name) { return glGetUniformLocation(program.name, name); };
  if (program.name == 0) {
    // Both stages must get the same switches, which decide what passes between them.
    const std::string flags = std::string(textured ? "#define TEXTURED\n" : "") +
                              (blended ? "#define BLENDED\n" : "") + (foggy ? "#define FOGGY\n" : "") +
                              (faceted ? "#define FLAT\n" : "") + (keepsAlpha ? "#define KEEPS_ALPHA\n" : "");
    program.name = BuildProgram(flags + kVertexShader, flags + kFragmentShader);
    program.uvTransform = uniform("uvTransform");
    program.glow = uniform("glow");
    program.viewProjection = uniform("viewProjection");
    program.toSun = uniform("toSun");
    program.base = uniform("base");
    program.up = uniform("up");
    program.toward = uniform("toward");
    program.fogPlane = uniform("fogPlane");
    program.fog = uniform("fog");
    glUseProgram(program.name);
    if (standsIn) glUniform1i(uniform("asOpaque"), 1);
  }
  glUseProgram(program.name);
  // The rest depends only on the pass, so it is sent at a program's first use after Begin.
  if (std::exchange(program.knowsView, true)) return program;

  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
  // The direction runs from the sun, hence the sign. A zero vector stays zero instead of dividing
  // by zero, and leaves the sun's even half in `base`.
  const Vec3 toSun = -light.sunDirection / std::max(glm::length(light.sunDirection), 1e-6f);
  glUniform3fv(program.toSun, 1, &toSun.x);
  if (foggy) {
    // Makes the haze a single dot product in the shader: with fog from 10 to 30, a point 20 ahead
    // gets 0.5. The fragment shader clamps it, and the floor keeps equal ends from dividing by
    // zero.
    const Vec4 plane = Vec4(view.forward, -glm::dot(view.position, view.forward) - light.fogStart) /
                       std::max(light.fogEnd - light.fogStart, 1e-3f);
    glUniform4fv(program.fogPlane, 1, &plane.x);
    const Vec3 fog = Rgb(*light.fog);
    glUniform3fv(program.fog, 1, &fog.x);
  }
  return program;
}

void MeshDevice::Draw(const Geometry& geometry, const Mesh::Part& part, const MeshSurface& surface,
                      std::span<const MeshInstance> instances) {
  // The corners of a faceted part's triangles carry one shade, so the program that works it out for each
  // pixel draws it too, to the same pixels within rounding, while a launch's first page waits for nothing
  // that it can do without.
  const bool faceted =
      part.faceted && (warmingUp || FindProgram(surface, true).drawn || FrameRenderer::MayCompile());
  // So is an untextured opaque surface whose program is not compiled yet, by one that the page compiles
  // anyway: that of the textured surfaces foreseen, sampling white of their kind, or else that of the
  // blended ones, with its corners' alpha left out. Textured, its glow is added for each pixel in place of
  // each corner.
  const Texture* texture = surface.texture;
  bool standsIn = false;
  if (!texture && surface.blending == Blending::Opaque && !warmingUp && !keepsAlpha &&
      !FrameRenderer::MayCompile() && !FindProgram(surface, faceted).drawn) {
    if (foreseenTexture) {
      texture = &foreseenTexture->White();
    } else {
      // With nothing foreseen this stays false, and the surface's own program is compiled after
      // all.
      standsIn = foreseenBlended;
    }
  }
  MeshSurface drawnAs = surface;
  drawnAs.texture = texture;
  Program& program = Use(drawnAs, faceted, standsIn);
  // Set at the draw, not when the program is built; Compiled and the choices above go by it.
  if (!std::exchange(program.drawn, true)) FrameRenderer::CountCompile();
  // A program keeps its uniforms, and the driver checks each one that it is given.
  if (program.uvTransformSet != surface.uvTransform) {
    program.uvTransformSet = surface.uvTransform;
    glUniform4fv(program.uvTransform, 1, &surface.uvTransform.x);
  }
  if (program.glowSet != surface.glow) {
    program.glowSet = surface.glow;
    glUniform3fv(program.glow, 1, &surface.glow.x);
  }
  // An unlit surface is lit by a light of one all round, which the shade leaves as it is.
  const Terms& terms = surface.unlit ? kUnlit : lit;
  if (std::exchange(program.lightOf, &terms) != &terms) {
    glUniform3fv(program.base, 1, &terms.base.x);
    glUniform3fv(program.up, 1, &terms.up.x);
    glUniform3fv(program.toward, 1, &terms.toward.x);
  }
  if (texture) texture->Bind();

  Switch(GL_CULL_FACE, !surface.doubleSided);
  // A mirroring matrix turns the triangles' winding round, so the front has to turn with it or
  // culling would take the wrong side.
  glFrontFace(surface.mirrored ? GL_CCW : GL_CW);
  Switch(GL_BLEND, standsIn || surface.blending != Blending::Opaque);
  glBlendFuncSeparate(GL_ONE, surface.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                      GL_ZERO, GL_ONE);
  glDepthMask(surface.blending == Blending::Opaque);

  BindArray(geometry);
  if (geometry.placed) {
    glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                   Offset(part.firstIndex * sizeof(uint32_t)));
  } else {
    // The array buffer's binding is not part of the vertex array, so it has to be made again.
    // Giving the whole buffer anew each time lets the driver keep the old contents for draws still
    // under way.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                            Offset(part.firstIndex * sizeof(uint32_t)), instances.size());
  }
  FrameRenderer::CountDrawCall();
}

}  // namespace Engine::Gl
