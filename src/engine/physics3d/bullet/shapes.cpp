/*
 * Makes Bullet shapes from solids and answers the questions that need them: the deepest contact of
 * two solids, a ray against a mesh, and a solid's surface as triangles. MeshShape centres its
 * points and owns the data its Bullet shape is built on; other solids get a new shape on each
 * call. Contacts and rays wrap a solid in a temporary collision object, so neither depends on the
 * dynamics world.
 */
#include "engine/physics3d/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/physics3d/bullet/convert.h"

namespace Engine::Sim3D {
namespace {

// Bullet pads a hull by its margin. Its usual 0.04 would leave a visible gap around small meshes.
constexpr float kHullMargin = 0.005f;

// An empty world: Bullet tests a pair of shapes only through one.
struct PairTester {
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Only one pair is tested at a time, so Bullet's default pools of thousands of entries would
    // be wasted.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
  }

  // Each member is handed pointers to those above it, so the order of declaration matters.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

// A solid as a collision object. The object only borrows the shape, which is therefore declared
// first and destroyed last.
struct Placed {
  explicit Placed(const Solid& solid) : shape(MakeShape(solid)) {
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ToBullet(solid.center, solid.rotation));
  }

  std::shared_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -point.getDistance();
    // Bullet's distance is negative where shapes overlap, so -0.2 is a depth of 0.2. Points with a
    // gap between them are passed over.
    if (depth >= 0 && (!contact || depth > contact->depth)) {
      // Bullet may hand over the pair in either order, and its normal points towards a. The sign
      // turns it towards the first solid in both cases.
      const float sign = a->getCollisionObject() == first ? 1 : -1;
      contact = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * sign, depth};
    }
    return 0;
  }

  const btCollisionObject* first = nullptr;
  std::optional<Contact> contact;
};

}  // namespace

MeshShape::MeshShape(std::vector<Vec3> source, std::span<const uint32_t> corners, bool convex)
    : points(std::move(source)), indices(corners.begin(), corners.end()), convex(convex) {
  for (Vec3 point : points) bounds = bounds.Joined({point, point});
  // The bounds must be complete before the points move, and they keep the original place: points
  // from x = 2 to 6 have their centre at 4 and end up from -2 to 2.
  for (Vec3& point : points) point -= bounds.Center();
  const int count = static_cast<int>(points.size());
  if (convex) {
    auto hull = std::make_shared<btConvexHullShape>(&points[0].x, count, static_cast<int>(sizeof(Vec3)));
    hull->setMargin(kHullMargin);
    hull->optimizeConvexHull();
    // The cached box depends on both the margin and the remaining points, so it is computed after
    // they are settled.
    hull->recalcLocalAabb();
    shape = hull;
    return;
  }
  // Bullet reads these vectors in place, without a copy. They must be neither resized nor replaced
  // while the shape lives.
  triangles = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()),
      static_cast<int>(3 * sizeof(uint32_t)), count, &points[0].x, static_cast<int>(sizeof(Vec3)));
  shape = std::make_shared<btBvhTriangleMeshShape>(triangles.get(), true);
}

// Defined here, where the Bullet types that the members delete are complete.
MeshShape::~MeshShape() = default;

std::shared_ptr<btCollisionShape> MakeShape(const Solid& solid) {
  if (solid.kind == Solid::Kind::Mesh) return solid.mesh->shape;
  if (solid.kind == Solid::Kind::Box)
    return std::make_shared<btBoxShape>(ToBullet(glm::max(solid.half, 1e-3f)));
  // A round solid with no half height is a ball. Bullet's capsule height runs between the centres
  // of its caps: radius 0.5 and half.y 0.5 give a height of 1 and a full length of 2.
  if (solid.half.y == 0) return std::make_shared<btSphereShape>(solid.radius);
  return std::make_shared<btCapsuleShape>(solid.radius, 2 * solid.half.y);
}

namespace {

// The corners of a convex solid's hull, three to a triangle; none if it cannot be built.
std::vector<Vec3> HullCorners(const Solid& solid) {
  const auto shape = MakeShape(solid);
  // The cast holds for balls, capsules, boxes and convex meshes. A mesh of loose triangles is no
  // btConvexShape and must not come here.
  btShapeHull hull(static_cast<const btConvexShape*>(shape.get()));
  std::vector<Vec3> corners;
  if (!hull.buildHull(0)) return corners;
  for (int i = 0; i < hull.numIndices(); ++i)
    corners.push_back(FromBullet(hull.getVertexPointer()[hull.getIndexPointer()[i]]));
  return corners;
}

template <class AddConvex>
void AddHull(const std::vector<Vec3>& corners, const AddConvex& addConvex) {
  if (corners.empty()) return;
  Vec3 sum(0);
  for (const Vec3& corner : corners) sum += corner;
  // The mean of the corners lies inside the hull, which is what the test for the winding needs.
  addConvex(corners, sum / static_cast<float>(corners.size()));
}

}  // namespace

void AppendTriangles(const Solid& solid, std::vector<Vec3>& triangles) {
  auto place = [&](Vec3 point) { return solid.center + solid.rotation * point; };
  auto addConvex = [&](const auto& corners, Vec3 inside) {
    for (size_t i = 0; i < corners.size(); i += 3) {
      Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
      // A triangle whose normal points back towards the inside is wound the wrong way; swapping
      // two corners turns it round.
      if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0) std::swap(b, c);
      triangles.insert(triangles.end(), {place(a), place(b), place(c)});
    }
  };
  std::vector<Vec3> corners;
  if (solid.kind == Solid::Kind::Mesh && !solid.mesh->convex) {
    // Without a convex form there is no inside to go by, so the mesh keeps its own winding.
    for (uint32_t index : solid.mesh->indices) triangles.push_back(place(solid.mesh->points[index]));
  } else if (solid.kind == Solid::Kind::Box) {
    // Each digit is a corner, with a bit for each axis.
    for (char digit : std::string_view("013032457476015054237276026064137175")) {
      // The low three bits of the character are the digit itself: 5 is binary 101, which gives (1,
      // 0, 1) and then the corner (1, -1, 1) times the half size.
      corners.push_back(solid.half * (Vec3(digit & 1, digit >> 1 & 1, digit >> 2 & 1) * 2.f - 1.f));
    }
    addConvex(corners, Vec3(0));
  } else if (solid.kind == Solid::Kind::Round) {
    // Scenery repeats its few sizes of ball and capsule, and a hull takes a while to build.
    static std::mutex guard;
    // The key needs only the two sizes, since hulls are kept in the solid's own space and placed
    // on the way out. A hull that failed stays as an empty entry and is not tried again.
    static std::map<std::pair<float, float>, std::vector<Vec3>> hulls;
    const std::lock_guard lock(guard);
    const auto [known, added] = hulls.try_emplace({solid.radius, solid.half.y});
    if (added) known->second = HullCorners(solid);
    AddHull(known->second, addConvex);
  } else {
    AddHull(HullCorners(solid), addConvex);
  }
}

std::optional<Contact> FindGeneralContact(const Solid& first, const Solid& second) {
  static PairTester tester;
  Placed a(first), b(second);
  DeepestContact result;
  result.first = &a.object;
  tester.world.contactPairTest(&a.object, &b.object, result);
  return result.contact;
}

std::optional<RayContact> CastRayAtMesh(const Solid& solid, Vec3 origin, Vec3 direction, float length) {
  // A ray that starts inside a convex mesh hits nothing. The cheap test of the bounds comes first,
  // and a tiny ball stands for the origin.
  if (solid.mesh->convex && solid.Bounds().Contains(origin) &&
      FindGeneralContact(Solid::Sphere(origin, 1e-3f), solid)) {
    return {};
  }
  // Bullet works in fractions of the ray, which an endless one would leave no precision.
  length = std::min(length, glm::distance(origin, solid.center) + glm::length(solid.half) + 1);
  const Quat straight(1, 0, 0, 0);
  const btTransform from = ToBullet(origin, straight), to = ToBullet(origin + direction * length, straight);
  Placed target(solid);
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &target.object, target.shape.get(),
                                  target.object.getWorldTransform(), result);
  if (!result.hasHit()) return {};
  // The fraction times the length is a distance only if the direction has length 1.
  return RayContact{result.m_closestHitFraction * length,
                    glm::normalize(FromBullet(result.m_hitNormalWorld))};
}

}  // namespace Engine::Sim3D
