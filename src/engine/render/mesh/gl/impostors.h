#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/mesh/gl/geometry_cache.h"

namespace Engine {

class MeshRenderer;

namespace Gl {

// Draws the small figures of a crowd as pictures of themselves.
//
// A software driver pays for each triangle, however tiny, and a crowd has half a million. But under an
// orthographic camera an upright figure looks the same wherever it stands, so each pose and heading is drawn
// once into a sheet and then shown as one quad, tinted to the figure's colour. Belongs to one context.
class Impostors {
 public:
  Impostors();

  // False when this view cannot use them: it is not orthographic, has fog, or has just turned.
  bool Begin(const View& newView, const Light& newLight);

  // False when the figure must be drawn as a mesh.
  bool Add(const MeshRenderer& renderer, const ClipSample* sample);

  // Leaves `device` to be begun again.
  void Draw(MeshDevice& device, GeometryCache& cache);

  // For a frame that draws no crowd: has the driver compile, once, what painting and showing figures draws
  // with, where Draw would run. Leaves `device` to be begun again.
  void WarmUp(MeshDevice& device);

 private:
  struct Key {
    auto operator<=>(const Key&) const = default;

    uint64_t pose = 0;
    uint32_t revision = 0;
    uint32_t tintedSlots = 0;  // one bit a slot; the others show the mesh's own material
    int heading = 0;
  };

  struct Cell {
    std::optional<Key> key;
    uint32_t lastUse = 0;
    Vec3 min{0}, max{0};  // of the figure at scale 1, along the camera's right, up and forward
    float depth = 0;      // of its quad
  };

  struct Order {
    int cell;
    BakedPose pose;
    Mat4 turn;
  };

  struct Corner {
    Vec3 position;
    Vec2 uv;
    Pixel tint;
  };

  std::optional<int> CellFor(const Key& key, const BakedPose& pose);
  void Measure(Cell& cell, const Order& order);
  void PaintOrders(MeshDevice& device, GeometryCache& cache);
  void AddPage();

  View view;   // the latest
  View angle;  // the one that the cells are drawn from
  Light light;
  uint32_t viewNumber = 0;

  std::vector<Cell> cells;
  std::map<Key, int> cellsByKey;
  size_t hand = 0;  // where the search for a cell to reuse goes on
  std::vector<Order> orders;
  std::vector<std::vector<Corner>> cornersByPage;
  std::vector<Corner> corners;  // of all pages, one after another
  std::vector<MeshVertex> scratch;

  // The sheet is in pages of a few rows of cells: a page, once made, stays where it is, so that the sheet
  // grows without copying what it holds, and pages are made a frame at a time ahead of need. `cells` may
  // have more than the pages have room for, until the next paint.
  std::vector<unsigned> pages;
  // Of cells, as of the last paint: the figures are shown as from one texture of that height, so that they
  // take the same texels as they would from it.
  int sheetRows = 0;
  unsigned framebuffer = 0, program = 0, vertexArray = 0, vertexBuffer = 0;
  bool warm = false;
  std::optional<Geometry> warmUpGeometry;  // one triangle
};

}  // namespace Gl
}  // namespace Engine
