/*
 * Bakes triangles into a Detour navigation mesh and searches it. The constructor runs Recast's
 * steps in a fixed order, each feeding on the last: open space, patches, regions, contours,
 * polygons, flags, and then Detour's own data. A step that fails throws, which ends the bake.
 * FindPath moves both ends onto the mesh with Locate, then uses IsClear to take a straight line
 * where it can and to drop needless corners.
 */
#include "engine/navigation/recast/walk_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kCorners = DT_VERTS_PER_POLYGON;
constexpr int kPatch = 16;  // cells
constexpr int kLongestPath = 1024;
constexpr double kMostCells = 16e6;

template <class T>
std::shared_ptr<T> Own(T* object, void (*release)(T*)) {
  // The deleter frees Recast's and Detour's objects with their own functions, also when Require
  // throws halfway.
  return {object, release};
}

void Require(bool done, const char* fault) {
  if (!done) throw std::runtime_error(fault);
}

std::shared_ptr<rcCompactHeightfield> FindOpenSpace(rcContext& context, const std::vector<Vec3>& triangles,
                                                    const WalkerSize& size, float cellSize) {
  const int corners = static_cast<int>(triangles.size()), count = corners / 3;
  // Headroom is rounded up and climb to the nearest cell: a height of 1.75 makes 18 cells of 0.1,
  // a climb of 0.42 makes 4.
  const int height = static_cast<int>(std::ceil(size.height / kCellHeight));
  const int climb = static_cast<int>(std::round(size.climb / kCellHeight));
  Vec3 low, high;
  rcCalcBounds(&triangles[0].x, corners, &low.x, &high.x);
  // Whole heights then lie just under a cell's top, which keeps the mesh close to level floors.
  low.y = std::floor(low.y) - kCellHeight * 0.95f;
  high.y += size.height;
  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, cellSize, &width, &depth);
  // The product is taken in double, as two large ints could overflow, and checked before the
  // heightfield is built.
  Require(static_cast<double>(width) * depth <= kMostCells, "the ground is too large for this cell size");

  std::vector<int> indices(triangles.size());
  std::iota(indices.begin(), indices.end(), 0);
  // Starts as zeros, which is RC_NULL_AREA; only triangles less steep than the slope get marked.
  std::vector<unsigned char> areas(count);
  rcMarkWalkableTriangles(&context, size.slope, &triangles[0].x, corners, indices.data(), count,
                          areas.data());

  const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cellSize, kCellHeight) &&
              rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), count, *solid, 1),
          "the colliders cannot be rasterised");
  // This may make low obstacles walkable, so the check for headroom has to follow it.
  rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
  rcFilterWalkableLowHeightSpans(&context, height, *solid);

  auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Erosion takes the radius off the edges in whole cells, rounded up: 0.6 at cells of 0.5 takes
  // 2. The walker's middle can then follow the mesh's edge.
  Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
              rcErodeWalkableArea(&context, static_cast<int>(std::ceil(size.radius / cellSize)), *open),
          "the open space cannot be found");
  return open;
}

// The search measures from edge to edge, which misleads it among long thin polygons. A chequered pattern of
// area numbers keeps them all small.
void CutIntoPatches(rcCompactHeightfield& open) {
  for (int z = 0; z < open.height; ++z) {
    for (int x = 0; x < open.width; ++x) {
      const rcCompactCell& cell = open.cells[z * open.width + x];
      for (unsigned i = cell.index; i < cell.index + cell.count; ++i) {
        // Regions do not cross area numbers, so no polygon spans two patches. Cell (5, 5) gets 1
        // and cell (20, 5) gets 2; blocked cells stay blocked. The search's default filter costs
        // both numbers the same.
        if (open.areas[i] != RC_NULL_AREA) open.areas[i] = 1 + (x / kPatch + z / kPatch) % 2;
      }
    }
  }
}

// Flags the largest connected stretch of ground. The rest is roofs and the insides of walls.
void FlagMainland(rcPolyMesh& mesh) {
  std::vector<bool> seen(mesh.npolys);
  std::vector<int> mainland;
  double largest = 0;
  for (int first = 0; first < mesh.npolys; ++first) {
    if (seen[first]) continue;
    seen[first] = true;
    std::vector<int> island{first};
    double area = 0;
    for (size_t i = 0; i < island.size(); ++i) {
      // A polygon's entries are kCorners corners, then the neighbour across each edge.
      const unsigned short* polygon = &mesh.polys[island[i] * 2 * kCorners];
      for (int j = 0; j < kCorners && polygon[j] != RC_MESH_NULL_IDX; ++j) {
        const bool last = j + 1 == kCorners || polygon[j + 1] == RC_MESH_NULL_IDX;
        const unsigned short *a = &mesh.verts[3 * polygon[j]],
                             *b = &mesh.verts[3 * polygon[last ? 0 : j + 1]];
        // Sums to twice the area, with a sign that depends on the winding: a square of 10 by 10
        // cells gives 200 or -200. Only the comparison matters, so it is not halved.
        area += static_cast<double>(a[2]) * b[0] - static_cast<double>(a[0]) * b[2];
        const int neighbour = polygon[kCorners + j];
        // An edge without a neighbour holds RC_MESH_NULL_IDX, which is above any polygon's number.
        if (neighbour >= mesh.npolys || seen[neighbour]) continue;
        seen[neighbour] = true;
        island.push_back(neighbour);
      }
    }
    if (std::abs(area) > largest) {
      largest = std::abs(area);
      mainland = island;
    }
  }
  // The default dtQueryFilter passes over polygons without a flag, so searches see the mainland
  // alone.
  for (int polygon : mainland) mesh.flags[polygon] = 1;
}

}  // namespace

WalkMesh::WalkMesh(const std::vector<Vec3>& triangles, const WalkerSize& size, float cellSize) {
  Require(!triangles.empty() && cellSize > 0, "there is no collider to walk on");
  rcContext context(false);
  const auto open = FindOpenSpace(context, triangles, size, cellSize);
  CutIntoPatches(*open);
  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildRegionsMonotone(&context, *open, 0, 16, kPatch * kPatch) &&
              rcBuildContours(&context, *open, 0.9f, 0, *contours) &&
              rcBuildPolyMesh(&context, *contours, kCorners, *polygons) &&
              rcBuildPolyMeshDetail(&context, *polygons, *open, 8 * cellSize, 2 * kCellHeight, *detail),
          "the ground cannot be cut into polygons");
  FlagMainland(*polygons);

  // Zeroes the fields not set below. The flags have to be in place by now, as dtCreateNavMeshData
  // copies them.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = kCorners;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = size.height;
  params.walkableRadius = size.radius;
  params.walkableClimb = size.climb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = cellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int bytes = 0;
  Require(dtCreateNavMeshData(&params, &data, &bytes), "there is no room to walk");
  mesh = Own(dtAllocNavMesh(), dtFreeNavMesh);
  query = Own(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  // DT_TILE_FREE_DATA hands data over to the mesh, which frees it. The query keeps a plain pointer
  // to the mesh.
  Require(dtStatusSucceed(mesh->init(data, bytes, DT_TILE_FREE_DATA)) &&
              dtStatusSucceed(query->init(mesh.get(), 8 * kLongestPath)),
          "the mesh cannot be searched");
}

std::optional<WalkMesh::Place> WalkMesh::Locate(Vec3 point, float maxDistance) const {
  const dtQueryFilter filter;
  const Vec3 half(maxDistance);
  Place place{0, point};
  query->findNearestPoly(&point.x, &half.x, &filter, &place.polygon, &place.point.x);
  // The search box reaches farther at its corners than at its faces, about 8.7 for a distance of
  // 5, so the distance is checked as well. Polygon 0 means none was found.
  if (place.polygon == 0 || glm::distance(point, place.point) > maxDistance) return {};
  return place;
}

std::optional<Vec3> WalkMesh::NearestPoint(Vec3 point, float maxDistance) const {
  const auto place = Locate(point, maxDistance);
  return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> WalkMesh::FindPath(Vec3 from, Vec3 to, float maxDistance) const {
  const auto start = Locate(from, maxDistance), end = Locate(to, maxDistance);
  if (!start || !end) return {};
  if (IsClear(*start, end->point)) return {start->point, end->point};

  const dtQueryFilter filter;
  std::array<dtPolyRef, kLongestPath> corridor;
  int length = 0;
  query->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter, corridor.data(),
                  &length, kLongestPath);
  if (length == 0) return {};
  // Room for both ends and one corner for each polygon of the corridor.
  std::vector<Vec3> corners(length + 2);
  std::vector<dtPolyRef> entered(length + 2);
  int count = 0;
  query->findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &corners[0].x, nullptr,
                          entered.data(), &count, length + 2);

  // The corridor also bends in the open, at the corners of its polygons.
  std::vector<Vec3> path{start->point};
  Place last = *start;
  for (int i = 1; i < count; ++i) {
    // A corner goes when the one after it can be seen from the last one kept. The end has none
    // after it and so stays.
    if (i + 1 < count && IsClear(last, corners[i + 1])) continue;
    path.push_back(corners[i]);
    last = {entered[i], corners[i]};
  }
  return path;
}

bool WalkMesh::IsClear(const Place& from, Vec3 to) const {
  constexpr float kOneStorey = 1;
  const dtQueryFilter filter;
  std::array<dtPolyRef, kLongestPath> crossed;
  int count = 0;
  float reached = 0;
  Vec3 wall, below;
  query->raycast(from.polygon, &from.point.x, &to.x, &filter, &reached, &wall.x, crossed.data(), &count,
                 kLongestPath);
  // Detour reports a huge number when the ray meets no wall, otherwise the fraction covered.
  if (reached < 0.9999f || count == 0) return false;
  // The ray is cast on the map, where a bridge and the road under it are one place.
  query->closestPointOnPoly(crossed[count - 1], &to.x, &below.x, nullptr);
  // With a bridge 4 above the road, a ray that ran along the road ends 4 below a goal on the
  // bridge and is refused.
  return std::abs(below.y - to.y) < kOneStorey;
}

}  // namespace Engine
