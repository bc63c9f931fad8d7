#include "engine/render/quad_batch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/display.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/atlas.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"

namespace Engine {
namespace {

constexpr size_t kMostQuads = 16383;     // keeps indices within 16 bits
constexpr float kLargeQuad = 128 * 128;  // screen pixels from which cheaper drawing repays a draw call

constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec2 uvScale;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
// Where every quad of a draw has one colour at all its corners, no pixel needs it worked out anew.
#ifdef EVEN
flat
#endif
out vec4 color;
void main() {
  uv = uvIn * uvScale;
  color = colorIn;
  gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
#ifdef EVEN
flat
#endif
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// Sampling is half the cost of a pixel in software, and skies and dimmers cover the whole screen.
constexpr std::string_view kFlatFragmentShader = R"(
#ifdef EVEN
flat
#endif
in vec4 color;
out vec4 result;
void main() { result = color; })";

struct Shader {
  Shader(std::string_view fragmentSource, bool even)
      : program(Gl::BuildProgram(std::string(even ? kEven : "") + std::string(kVertexShader),
                                 std::string(even ? kEven : "") + std::string(fragmentSource))) {}

  static constexpr std::string_view kEven = "#define EVEN\n";

  GLuint program;
  GLint viewProjection = glGetUniformLocation(program, "viewProjection");
  GLint uvScale = glGetUniformLocation(program, "uvScale");
  bool knowsView = false;
  bool drawn = false;  // the driver has compiled it for its pairing
  Vec2 scale{0};
};

bool IsFlat(const Texture& texture, const QuadVertex (&corners)[4]) {
  if (corners[0].uv != corners[2].uv) return false;
  const TextureRegion white = Atlas::White();
  return &texture == white.texture && corners[0].uv == white.uvMin;
}

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A software driver compiles a program again for each pairing of blending, depth test and kind of texture
// that it is drawn with, and each compile after a program's first misses the driver's cache on disk at the
// next launch as well. So each pairing gets a program of its own, which the cache keeps; all batches share
// them.
std::map<unsigned, Shader>& Programs() {
  static unsigned context = 0;
  static std::map<unsigned, Shader> shaders;
  if (context != Display::ContextNumber()) {
    shaders.clear();  // they went with their context
    context = Display::ContextNumber();
  }
  return shaders;
}

unsigned KeyOf(const Texture* texture, bool blended, bool depthTest, bool even) {
  return (texture ? 1 + texture->Kind() : 0) << 3 | even << 2 | blended << 1 | depthTest;
}

Shader& ProgramFor(const Texture* texture, bool blended, bool depthTest, bool even) {
  auto& shaders = Programs();
  auto found = shaders.find(KeyOf(texture, blended, depthTest, even));
  if (found == shaders.end()) {
    found = shaders
                .try_emplace(KeyOf(texture, blended, depthTest, even),
                             texture ? kFragmentShader : kFlatFragmentShader, even)
                .first;
  }
  return found->second;
}

// Whether the driver has compiled the pairing's program, which building it would not yet do.
bool IsCompiled(const Texture* texture, bool blended, bool depthTest, bool even) {
  const auto found = Programs().find(KeyOf(texture, blended, depthTest, even));
  return found != Programs().end() && found->second.drawn;
}

// Whether all four corners have one colour.
bool IsEven(const QuadVertex (&corners)[4]) {
  const auto colour = [&](int corner) { return std::bit_cast<uint32_t>(corners[corner].color); };
  return colour(0) == colour(1) && colour(0) == colour(2) && colour(0) == colour(3);
}

// The world's effects come and go: a spark shaded from corner to corner may first be drawn long after the
// scene's first frame, and the driver would then compile its program in that frame (tens of milliseconds on a
// software renderer with a cold cache). So when a pairing is first drawn in the world, its program of the
// other shading is drawn with too, one quad into an empty scissor box: the driver compiles it for that
// pairing, and no pixel changes. A launch leaves that to the frames after its first page.
void CompileOtherShading(const Texture* texture, bool blended, bool even, const void* quad) {
  Shader& other = ProgramFor(texture, blended, true, !even);
  if (std::exchange(other.drawn, true)) return;
  FrameRenderer::CountCompile();
  glUseProgram(other.program);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, quad);
}

}  // namespace

// These objects go with their context.
struct QuadBatch::Device {
  Device() {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    PointAt(0);
    for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuads; ++quad) {
      for (size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
  }

  // The vertices from this quad on, which the indices count from. Needs the buffer bound.
  static void PointAt(size_t firstQuad) {
    const size_t base = firstQuad * 4 * sizeof(QuadVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          Offset(base + offsetof(QuadVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          Offset(base + offsetof(QuadVertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          Offset(base + offsetof(QuadVertex, color)));
  }

  unsigned context = Display::ContextNumber();
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
};

QuadBatch::QuadBatch() = default;
QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(const Mat4& newViewProjection, const Area& newViewport, bool newDepthTest,
                      bool newLifted) {
  viewProjection = newViewProjection;
  viewport = newViewport;
  depthTest = newDepthTest;
  lifted = newLifted;
  clips.clear();
  viewChanged = true;
}

void QuadBatch::TestDepth(bool on) {
  depthTest = on;
  if (!viewChanged && !views.empty()) views.back().depthTest = on;
}

void QuadBatch::BeginScreen() {
  const View screen = View::OfScreen();
  Begin(screen.viewProjection, screen.viewport);
}

void QuadBatch::Add(const TextureRegion& region, const Mat4& transform, const Area& area, Pixel color) {
  const Vec3 xAxis(transform[0]), yAxis(transform[1]), origin(transform[3]);
  const Vec3 left = origin + xAxis * area.x, right = origin + xAxis * (area.x + area.w);
  const Vec3 bottom = yAxis * area.y, top = yAxis * (area.y + area.h);
  Add(*region.texture,
      {{left + bottom, region.uvMin, color},
       {left + top, {region.uvMin.x, region.uvMax.y}, color},
       {right + top, region.uvMax, color},
       {right + bottom, {region.uvMax.x, region.uvMin.y}, color}},
      region.opaque && color.a == 255);
}

void QuadBatch::Add(const TextureRegion& region, const Area& area, Pixel color) {
  Add(region, Mat4(1), area, color);
}

void QuadBatch::Add(const Texture& texture, const QuadVertex (&corners)[4], bool opaque) {
  const bool flat = IsFlat(texture, corners);
  const bool large = (opaque || flat) && IsLarge(corners);
  const bool blended = !(opaque && large);
  const Texture* sampled = flat && large ? nullptr : &texture;
  if (viewChanged) {
    views.push_back({viewProjection, viewport, depthTest, lifted});
    viewChanged = false;
    clipChanged = true;
  }
  const bool even = IsEven(corners);
  if (runs.empty() || clipChanged || runs.back().texture != sampled || runs.back().blended != blended) {
    runs.push_back({sampled, &texture, clips.empty() ? viewport : clips.back(), blended, even,
                    static_cast<int>(vertices.size() / 4), 0, views.size() - 1});
    clipChanged = false;
  }
  // A quad shaded across joins the run all the same: the run's colours are then worked out for each pixel.
  runs.back().even &= even;
  ++runs.back().quadCount;
  for (const QuadVertex& corner : corners) vertices.push_back(corner);
}

bool QuadBatch::IsLarge(const QuadVertex (&corners)[4]) const {
  const Vec4 from = viewProjection * Vec4(corners[0].position, 1),
             to = viewProjection * Vec4(corners[2].position, 1);
  const Vec2 diagonal = Vec2(to) / to.w - Vec2(from) / from.w;
  return std::abs(diagonal.x * diagonal.y) * viewport.w * viewport.h / 4 >= kLargeQuad;
}

void QuadBatch::PushClip(const Area& area) {
  const Area clip = area.Intersection(clips.empty() ? viewport : clips.back());
  clips.push_back(clip.Empty() ? Area{} : clip);
  clipChanged = true;
}

void QuadBatch::PushOuterClip(const Area& area) {
  const Area clip = area.Intersection(viewport);
  clips.push_back(clip.Empty() ? Area{} : clip);
  clipChanged = true;
}

void QuadBatch::PopClip() {
  if (!clips.empty()) clips.pop_back();
  clipChanged = true;
}

void QuadBatch::Upload() const {
  if (!Display::IsOpen()) return;
  const Texture* last = nullptr;
  for (const Run& run : runs) {
    if (run.texture && run.texture != last) (last = run.texture)->Bind();
  }
}

void QuadBatch::Flush() {
  if (runs.empty()) return;
  if (!device || device->context != Display::ContextNumber()) device = std::make_unique<Device>();

  glBindVertexArray(device->vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, device->vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(QuadVertex), vertices.data(), GL_STREAM_DRAW);

  size_t pointedAt = 0;
  const ViewSetting* view = nullptr;
  bool testsDepth = false;
  for (const Run& run : runs) {
    if (view != &views[run.view]) {
      view = &views[run.view];
      for (auto& [key, shader] : Programs()) shader.knowsView = false;
      Gl::Reset(view->viewport);
      Gl::Switch(GL_DEPTH_TEST, testsDepth = view->depthTest);
      glDepthMask(GL_FALSE);
      // Without a depth test the lift changes nothing, and a software driver sets up all quads' triangles
      // alike.
      Gl::Switch(GL_POLYGON_OFFSET_FILL, view->lifted || !view->depthTest);
      glPolygonOffset(-1, -2);
    }
    // While a launch's first page is drawn, quads whose pairing has no program compiled yet are drawn by
    // that of blended pictures shaded across, tested against depth, for their kind of texture: white for
    // flat colour, an opaque pixel blended over another is itself, one colour at all corners is that colour
    // everywhere, and quads of a view without a depth test lie on the near plane, which hides nothing. So
    // the screen's quads, the shadows and the world's other quads of a kind share one compile. (The driver
    // samples a picture drawn unblended by code of its own, which may round a reduced picture a little
    // otherwise.)
    const Texture* texture = run.texture;
    bool blended = run.blended, even = run.even, depth = view->depthTest;
    const bool standsIn = !IsCompiled(texture, blended, depth, even) && !FrameRenderer::MayCompile();
    if (standsIn) {
      texture = run.page;
      blended = depth = true;
      even = false;
    }
    if (depth != testsDepth) Gl::Switch(GL_DEPTH_TEST, testsDepth = depth);
    if (texture) texture->Bind();
    Shader& shader = ProgramFor(texture, blended, depth, even);
    glUseProgram(shader.program);
    if (!std::exchange(shader.knowsView, true)) {
      Mat4 viewProjection = view->viewProjection;
      // Every corner at the near plane: z = -w.
      if (depth && !view->depthTest) {
        for (int column = 0; column < 4; ++column) viewProjection[column][2] = -viewProjection[column][3];
      }
      glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    }
    // An atlas page that has grown keeps its pictures' coordinates.
    if (texture && texture->UvScale() != shader.scale) {
      shader.scale = texture->UvScale();
      glUniform2f(shader.uvScale, shader.scale.x, shader.scale.y);
    }
    Gl::Switch(GL_BLEND, blended);
    Gl::Clip(run.clip);
    // Indices are 16 bits, so the quads go to the driver in chunks of as many as they can number.
    for (size_t first = run.firstQuad, end = first + run.quadCount; first < end;) {
      const size_t chunk = first / kMostQuads, last = std::min(end, (chunk + 1) * kMostQuads);
      if (chunk != pointedAt) Device::PointAt((pointedAt = chunk) * kMostQuads);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6), GL_UNSIGNED_SHORT,
                     Offset((first - chunk * kMostQuads) * 6 * sizeof(uint16_t)));
      FrameRenderer::CountDrawCall();
      first = last;
    }
    if (!std::exchange(shader.drawn, true)) FrameRenderer::CountCompile();
    if (view->depthTest && !FrameLoop::IsLaunching()) {
      const size_t lastQuad = run.firstQuad + run.quadCount - 1;
      CompileOtherShading(run.texture, run.blended, run.even,
                          Offset((lastQuad - pointedAt * kMostQuads) * 6 * sizeof(uint16_t)));
      Gl::Clip(run.clip);
    }
  }
  if (pointedAt != 0) Device::PointAt(0);
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  Gl::Reset(viewport);
  vertices.clear();
  runs.clear();
  views.clear();
  viewChanged = true;
}

}  // namespace Engine
