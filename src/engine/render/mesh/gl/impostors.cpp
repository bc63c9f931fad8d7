#include "engine/render/mesh/gl/impostors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/rig.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine::Gl {
namespace {

constexpr int kCellSide = 56;  // pixels
constexpr int kCellsAcross = 36;
constexpr int kSheetSide = kCellSide * kCellsAcross;
constexpr int kFirstRows = 4;  // the sheet grows by half while the figures need more cells
// The driver fills a new texture with zeros as it makes it, and the system its pages at their first touch:
// about half a millisecond for a page of one row, which a frame of the round takes as it comes.
constexpr int kPageRows = 1;
constexpr size_t kPageCells = kPageRows * kCellsAcross;
constexpr size_t kMostCells = kCellsAcross * kCellsAcross;
constexpr float kLargestOnScreen = 76;  // pixels across the bounding sphere
constexpr int kHeadings = 24;
constexpr float kFramesPerSecond = 18;
constexpr float kMostFrames = 16;  // of one clip: a long idle would fill the sheet
constexpr size_t kNewCellsPerView = 48;
// A frame takes new cells from this many pages at most: the latest one's and those after it.
constexpr size_t kPagesAhead = 1 + (kNewCellsPerView + kPageCells - 1) / kPageCells;
// A frame's new figures are drawn side by side into a block of cells and then copied into the sheet. Copying
// what was just drawn waits for the driver to finish drawing it, and under load each wait costs a millisecond
// or more: drawn and copied one at a time, a frame's 48 new figures cost 20 to 45 ms.
constexpr int kBlockCells = static_cast<int>(kNewCellsPerView);
constexpr int kBlockAcross = 8;
constexpr int kBlockDown = (kBlockCells + kBlockAcross - 1) / kBlockAcross;
constexpr int kBlockPitch = 64;        // a software driver's tile: each figure is drawn at a tile's corner
constexpr float kSameAngle = 0.9998f;  // a cosine: about one degree
constexpr float kTurn = 2 * kPi;

// The sheet's alpha is 0 outside the figure, 1 where it takes the tint, and this where it does not.
constexpr float kUntinted = 0.5f;

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 color;
uniform mat4 viewProjection;
uniform vec2 sheetSize;
out vec2 texel;
flat out vec3 tint;
void main() {
  gl_Position = viewProjection * position;
  texel = uv / sheetSize;
  tint = color;
})";

// The texel is the one that sampling the nearest in a sheet of one page would take, read from the page that
// holds it.
constexpr char kFragmentShader[] = R"(
uniform sampler2D page;
uniform vec2 sheetSize;
uniform int pageTop;
in vec2 texel;
flat in vec3 tint;
out vec4 result;
void main() {
  ivec2 at = ivec2(texel * sheetSize);
  vec4 figure = texelFetch(page, ivec2(at.x, at.y - pageTop), 0);
  if (figure.a < 0.25) discard;
  result = vec4(figure.a > 0.75 ? figure.rgb * tint : figure.rgb, 1.0);
})";

// The scale of a matrix that only scales evenly and turns about y; 0 for any other.
float UprightScale(const Mat4& matrix) {
  const float scale = matrix[1].y;
  const float error = std::abs(matrix[1].x) + std::abs(matrix[1].z) + std::abs(matrix[0].x - matrix[2].z) +
                      std::abs(matrix[0].z + matrix[2].x) + std::abs(glm::length(Vec3(matrix[2])) - scale);
  return error < 0.05f * scale ? scale : 0;
}

bool IsPlain(const Material& material) {
  return !material.texture && !material.unlit && !material.doubleSided &&
         material.blending == Blending::Opaque && material.glow.r + material.glow.g + material.glow.b == 0;
}

glm::ivec2 CornerOf(int cell) { return glm::ivec2(cell % kCellsAcross, cell / kCellsAcross) * kCellSide; }

glm::ivec2 CornerInPage(int cell) {
  return glm::ivec2(cell % kCellsAcross, cell / kCellsAcross % kPageRows) * kCellSide;
}

size_t PageOf(int cell) { return static_cast<size_t>(cell) / kPageCells; }

// The cells that the sheet has after it next grows.
size_t Grown(size_t cells) { return std::min(kMostCells, cells * 3 / 2 / kCellsAcross * kCellsAcross); }

}  // namespace

Impostors::Impostors()
    : cells(kFirstRows * kCellsAcross), program(BuildProgram(kVertexShader, kFragmentShader)) {
  // The pages that the first frames may take cells of.
  while (pages.size() < kPagesAhead) AddPage();
  sheetRows = kFirstRows;

  // Figures are drawn in a block of cells and copied into the sheet, so that the depth they need is a
  // block's, not a sheet's.
  GLuint color = 0, depth = 0;
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kBlockAcross * kBlockPitch, kBlockDown * kBlockPitch);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kBlockAcross * kBlockPitch,
                        kBlockDown * kBlockPitch);

  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);

  glGenBuffers(1, &vertexBuffer);
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  const auto attribute = [](GLuint index, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Corner),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Corner, position));
  attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, tint));
}

bool Impostors::Begin(const View& newView, const Light& newLight) {
  if (!newView.orthographic || newLight.fog) return false;
  view = newView;
  ++viewNumber;
  if (glm::dot(view.forward, angle.forward) > kSameAngle && glm::dot(view.up, angle.up) > kSameAngle &&
      light == newLight) {
    return true;
  }
  angle = view;
  light = newLight;
  cellsByKey.clear();
  std::ranges::fill(cells, Cell{});
  return false;
}

bool Impostors::Add(const MeshRenderer& renderer, const ClipSample* sample) {
  const Mesh& mesh = *renderer.mesh;
  const Mat4& matrix = renderer.Owner()->WorldMatrix();
  const Vec3 origin(matrix[3]);
  const float scale = UprightScale(matrix);
  const float pixels = 2 * mesh.Sphere().radius * scale * view.PixelsPerUnit(origin);
  if (!(scale > 0) || pixels > kLargestOnScreen || mesh.parts.size() > 32) return false;

  const float rate =
      kMostFrames / std::max(sample ? sample->clip->length : 0, kMostFrames / kFramesPerSecond);
  const BakedPose pose = BakedPose::Nearest(mesh, sample, rate);
  const auto heading =
      static_cast<int>(std::lround(std::atan2(matrix[2].x, matrix[2].z) / kTurn * kHeadings));
  Key key{pose.Key(), mesh.Revision(), 0, (heading + kHeadings) % kHeadings};

  Color tint{1, 1, 1, 1};
  for (size_t slot = 0; slot < mesh.parts.size(); ++slot) {
    const Color color = renderer.SlotColor(slot);
    if (color.a < 1 || !IsPlain(*renderer.SharedMaterial(slot))) return false;
    if (mesh.parts[slot].material && color == mesh.parts[slot].material->color) continue;
    if (key.tintedSlots != 0 && color != tint) return false;
    key.tintedSlots |= 1u << slot;
    tint = color;
  }

  const std::optional<int> index = CellFor(key, pose);
  if (!index) return false;
  const Cell& cell = cells[*index];
  const Pixel tintPixel = Premultiply(tint);
  if (cornersByPage.size() <= PageOf(*index)) cornersByPage.resize(PageOf(*index) + 1);
  std::vector<Corner>& pageCorners = cornersByPage[PageOf(*index)];
  for (Vec2 at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 across = glm::mix(Vec2(cell.min), Vec2(cell.max), at);
    const Vec2 texel = Vec2(CornerOf(*index)) + 0.01f + at * (kCellSide - 0.02f);
    pageCorners.push_back(
        {origin + (view.right * across.x + view.up * across.y + view.forward * cell.depth) * scale, texel,
         tintPixel});
  }
  return true;
}

std::optional<int> Impostors::CellFor(const Key& key, const BakedPose& pose) {
  if (const auto found = cellsByKey.find(key); found != cellsByKey.end()) {
    cells[found->second].lastUse = viewNumber;
    return found->second;
  }
  if (orders.size() >= kNewCellsPerView) return std::nullopt;

  // New cells while the sheet can grow; then the least recently used of the next few.
  if (hand + 1 >= cells.size() && cells.size() < kMostCells) cells.resize(Grown(cells.size()));
  Cell* oldest = nullptr;
  for (int tries = 0; tries < 16 && (!oldest || oldest->key); ++tries) {
    hand = (hand + 1) % cells.size();
    if (!oldest || cells[hand].lastUse < oldest->lastUse) oldest = &cells[hand];
  }
  if (oldest->lastUse == viewNumber) return std::nullopt;
  if (oldest->key) cellsByKey.erase(*oldest->key);

  const auto index = static_cast<int>(oldest - cells.data());
  *oldest = {key, viewNumber};
  cellsByKey[key] = index;
  orders.push_back(
      {index, pose,
       glm::rotate(Mat4(1), kTurn * static_cast<float>(key.heading) / kHeadings, Vec3(0, 1, 0))});
  Measure(*oldest, orders.back());
  return index;
}

void Impostors::Measure(Cell& cell, const Order& order) {
  order.pose.Vertices(scratch);
  const glm::mat3 toCamera = glm::mat3(angle.view) * glm::mat3(order.turn);
  Vec3 lowest(0, INFINITY, 0);
  cell.min = Vec3(INFINITY);
  cell.max = Vec3(-INFINITY);
  for (const MeshVertex& vertex : scratch) {
    const Vec3 point = toCamera * vertex.position;
    cell.min = glm::min(cell.min, point);
    cell.max = glm::max(cell.max, point);
    if (point.y < lowest.y) lowest = point;
  }
  cell.min -= 1e-3f;
  cell.max += 1e-3f;
  // Through the figure's middle, or nearer where its feet would otherwise sink under their shadow.
  cell.depth = std::min((cell.min.z + cell.max.z) / 2, lowest.z - 0.05f * (cell.max.y - cell.min.y));
}

void Impostors::AddPage() {
  GLuint page = 0;
  glGenTextures(1, &page);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, page);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSheetSide, kPageRows * kCellSide);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  pages.push_back(page);
}

void Impostors::PaintOrders(MeshDevice& device, GeometryCache& cache) {
  for (const Order& order : orders) {
    while (pages.size() <= PageOf(order.cell)) AddPage();
  }
  sheetRows = std::max(sheetRows, static_cast<int>(cells.size()) / kCellsAcross);
  GLint screen = 0, reading = 0, viewport[4];
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  for (size_t first = 0; first < orders.size(); first += kBlockCells) {
    const size_t end = std::min(orders.size(), first + kBlockCells);
    const auto placeInBlock = [&](size_t index) {
      const int place = static_cast<int>(index - first);
      return glm::ivec2(place % kBlockAcross, place / kBlockAcross) * kBlockPitch;
    };
    // The whole block at once: the driver clears a box of the scissor's by drawing it, about 0.3 ms a cell.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (size_t index = first; index < end; ++index) {
      const Order& order = orders[index];
      const Cell& cell = cells[order.cell];
      const glm::ivec2 place = placeInBlock(index);
      glViewport(place.x, place.y, kCellSide, kCellSide);
      glScissor(place.x, place.y, kCellSide, kCellSide);

      View closeUp = angle;
      closeUp.viewProjection =
          glm::orthoLH_NO(cell.min.x, cell.max.x, cell.min.y, cell.max.y, cell.min.z, cell.max.z) *
          Mat4(glm::mat3(angle.view));
      device.Begin(closeUp, light, true);  // the alpha tells the tinted parts
      const std::vector<Mesh::Part>& parts = order.pose.mesh->parts;
      for (size_t slot = 0; slot < parts.size(); ++slot) {
        Color color{1, 1, 1, 1};
        if ((cell.key->tintedSlots >> slot & 1) == 0) {
          color = parts[slot].material->color;
          color.a = kUntinted;
        }
        const MeshInstance instance(order.turn, color);
        device.Draw(cache.Of(order.pose), parts[slot], MeshSurface(Material(), 1, false), {&instance, 1});
      }
    }
    glActiveTexture(GL_TEXTURE0);
    for (size_t index = first; index < end; ++index) {
      const glm::ivec2 place = placeInBlock(index), corner = CornerInPage(orders[index].cell);
      glBindTexture(GL_TEXTURE_2D, pages[PageOf(orders[index].cell)]);
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, place.x, place.y, kCellSide, kCellSide);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  orders.clear();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(screen));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// The driver finishes a program where it is first drawn with (7 ms a program on a software one, with the
// compiled code in its cache on disk), and the first crowd would paint and show its figures with three new
// ones in one frame. So once, before it, a triangle is drawn with each into an empty scissor box, in the
// framebuffer and with the state of the real draws: no pixel changes.
void Impostors::WarmUp(MeshDevice& device) {
  if (std::exchange(warm, true)) return;
  GLint screen = 0, reading = 0, viewport[4], box[4];
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  const bool scissors = glIsEnabled(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);

  const std::array<MeshVertex, 3> vertices{};
  const std::array<uint32_t, 3> indices{0, 1, 2};
  warmUpGeometry.emplace().Upload(vertices, indices);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDepthMask(GL_TRUE);
  device.Begin(view, light, true);
  device.warmingUp = true;
  const MeshInstance instance(Mat4(1), Color{1, 1, 1, 1});
  for (bool faceted : {false, true}) {
    const Mesh::Part part{0, 3, nullptr, faceted};
    device.Draw(*warmUpGeometry, part, MeshSurface(Material(), 1, false), {&instance, 1});
  }
  device.warmingUp = false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(screen));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pages.front());
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  const std::array<Corner, 3> triangle{};
  glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  glScissor(box[0], box[1], box[2], box[3]);
  if (!scissors) glDisable(GL_SCISSOR_TEST);
}

void Impostors::Draw(MeshDevice& device, GeometryCache& cache) {
  const bool paints = !orders.empty();
  if (paints) PaintOrders(device, cache);
  warm = true;
  corners.clear();
  std::vector<std::pair<size_t, size_t>> runs;  // of each page: its first corner and their count
  for (std::vector<Corner>& pageCorners : cornersByPage) {
    runs.emplace_back(corners.size(), pageCorners.size());
    corners.insert(corners.end(), pageCorners.begin(), pageCorners.end());
    pageCorners.clear();
  }
  if (!corners.empty()) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE,
                       &view.viewProjection[0][0]);
    glUniform2f(glGetUniformLocation(program, "sheetSize"), float{kSheetSide}, float(sheetRows * kCellSide));
    const GLint pageTop = glGetUniformLocation(program, "pageTop");
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STREAM_DRAW);
    for (size_t page = 0; page < runs.size(); ++page) {
      const auto [first, count] = runs[page];
      if (count == 0) continue;
      glBindTexture(GL_TEXTURE_2D, pages[page]);
      glUniform1i(pageTop, static_cast<GLint>(page) * kPageRows * kCellSide);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
      FrameRenderer::CountDrawCall();
    }
  }
  // New figures take the cells in turn until the sheet is full, and no frame paints more than a few pages
  // hold: so the pages after the one that the latest took are made before they are needed, one in each frame
  // that paints no figures.
  const size_t wanted = std::min(PageOf(static_cast<int>(hand)) + kPagesAhead, kMostCells / kPageCells);
  if (!paints && pages.size() < wanted) AddPage();
}

}  // namespace Engine::Gl
