/*
 * Finds the contact between two solids and the point where a ray enters one. FindContact picks a
 * test by the kinds of the pair, while CastRay first takes the ray into the solid's own space, so
 * that the helpers see a box or a capsule along y, centred on the origin. A sphere passes through
 * the capsule code as one without reach.
 */
#include "engine/physics3d/world/solid.h"

#include <algorithm>

#include "engine/physics3d/bullet/shapes.h"

// Spheres, capsules and rays against boxes are solved here: crowds make thousands of these tests a step, and
// hits on a box must lie exactly on its face. Every other pair goes to Bullet.
namespace Engine::Sim3D {
namespace {

constexpr float kTiny = 1e-10f;

// How far along `reach`, from -1 to 1, the point nearest to `offset` lies.
float Along(Vec3 reach, Vec3 offset) {
  const float squared = glm::dot(reach, reach);
  // A sphere has no reach, and the test spares it a division by zero.
  return squared > kTiny ? std::clamp(glm::dot(offset, reach) / squared, -1.f, 1.f) : 0;
}

std::optional<Contact> RoundAgainstRound(const Solid& first, const Solid& second) {
  Vec3 a = first.center, b = second.center;
  // Upright axes differ only in y, so clamping each towards the other finds the nearest points.
  // With centres at 0 and 3 and both halves 1, b.y becomes 2 and then a.y becomes 1. The order
  // matters, as the second clamp reads the first's result.
  if (first.IsUpright() && second.IsUpright()) {
    b.y = std::clamp(a.y, b.y - second.half.y, b.y + second.half.y);
    a.y = std::clamp(b.y, a.y - first.half.y, a.y + first.half.y);
  } else {
    const Vec3 u = first.Reach(), v = second.Reach(), between = b - a;
    const float uv = glm::dot(u, v), vv = glm::dot(v, v), skew = glm::dot(u, u) * vv - uv * uv;
    // Where the first axis, as an endless line, comes nearest to the second. Parallel axes have no
    // single such place and would divide by about 0, so they start from the middle. The next two
    // lines then clamp to the real ends, second solid first.
    const float s =
        skew > 1e-6f ? std::clamp((glm::dot(u, between) * vv - glm::dot(v, between) * uv) / skew, -1.f, 1.f)
                     : 0;
    b += v * Along(v, u * s - between);
    a += u * Along(u, b - a);
  }
  const float radii = first.radius + second.radius, squared = glm::dot(a - b, a - b);
  if (squared > radii * radii) return {};
  const float distance = std::sqrt(squared);
  // Axes that cross or coincide give no direction to part in, so a fixed one stands in.
  const Vec3 normal = squared > kTiny ? (a - b) / distance : Vec3(1, 0, 0);
  return Contact{b + normal * second.radius, normal, radii - distance};
}

std::optional<Contact> RoundAgainstBox(const Solid& round, const Solid& box) {
  const Quat toBox = glm::conjugate(box.rotation);
  const bool turned = box.rotation != Quat();
  auto turn = [&](const Quat& rotation, Vec3 vector) { return turned ? rotation * vector : vector; };
  const Vec3 middle = turn(toBox, round.center - box.center), reach = turn(toBox, round.Reach());
  auto outside = [&](float t) {
    // From the nearest point of the box to the one at `t` on the axis; zero inside the box.
    const Vec3 point = middle + reach * t;
    return point - glm::clamp(point, -box.half, box.half);
  };
  // The distance to the box is convex along the capsule's axis, so its slope leads to the nearest point.
  float low = -1, high = 1;
  // The dot product has the sign of the slope. If the distance already grows at the lower end,
  // that end is nearest; a sphere, whose slope is 0, stops here too and skips the search.
  if (glm::dot(outside(low), reach) >= 0) {
    high = low;
  } else if (glm::dot(outside(high), reach) < 0) {
    low = high;
  }
  // Halves a span of 2 until it is at most 0.001, which takes 11 rounds.
  while (high - low > 1e-3f) {
    const float t = (low + high) / 2;
    (glm::dot(outside(t), reach) < 0 ? low : high) = t;
  }
  const Vec3 gap = outside(high);
  const float squared = glm::dot(gap, gap);
  if (squared > round.radius * round.radius) return {};

  Contact contact{middle + reach * high - gap, Vec3(0), 0};
  if (squared > kTiny) {
    contact.normal = gap / std::sqrt(squared);
    contact.depth = round.radius - std::sqrt(squared);
  } else {
    // The axis itself reaches the box, so the gap gives no normal. The whole capsule leaves by the
    // nearest face instead, by y when equal. In a box of half 1, a sphere of radius 0.5 at (0.2,
    // 0.8, 0) has depths 1.3, 0.7 and 1.5, and goes up by 0.7.
    const Vec3 depths = box.half + glm::abs(reach) + round.radius - glm::abs(middle);
    const int axis = depths.y <= std::min(depths.x, depths.z) ? 1 : depths.x <= depths.z ? 0 : 2;
    contact.normal[axis] = middle[axis] < 0 ? -1 : 1;
    contact.depth = depths[axis];
  }
  return Contact{box.center + turn(box.rotation, contact.point), turn(box.rotation, contact.normal),
                 contact.depth};
}

// Where a ray from outside enters a sphere about the origin; `direction` need not have length 1.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
  const float speed = glm::dot(direction, direction);
  // A vertical ray, once flattened by CastAtRound, has no direction left and can only meet the
  // round ends.
  if (speed < kTiny) return {};
  const float nearest = -glm::dot(origin, direction) / speed;
  const Vec3 miss = origin + direction * nearest;
  const float inside = radius * radius - glm::dot(miss, miss);
  if (inside < 0) return {};
  // Dividing by `speed` measures in lengths of `direction`, so a flattened ray's result still fits
  // the full ray.
  const float distance = nearest - std::sqrt(inside / speed);
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<RayContact> CastAtRound(const Solid& round, Vec3 origin, Vec3 direction) {
  auto fromAxis = [&](Vec3 point) { return point - round.half * Along(round.half, point); };
  if (glm::length(fromAxis(origin)) <= round.radius) return {};
  const Vec3 flat(1, 0, 1);
  // Seen from above, the capsule's side is a circle. A hit there counts only if its height lies on
  // the straight part; the spheres at both ends cover the rest.
  std::optional<float> best = EnterSphere(origin * flat, direction * flat, round.radius);
  if (best && std::abs(origin.y + direction.y * *best) > round.half.y) best.reset();
  for (float end : {-1.f, 1.f}) {
    const auto distance = EnterSphere(origin - round.half * end, direction, round.radius);
    if (distance && (!best || *distance < *best)) best = distance;
  }
  if (!best || round.radius <= 0) return {};
  return RayContact{*best, glm::normalize(fromAxis(origin + direction * *best))};
}

std::optional<RayContact> CastAtBox(Vec3 half, Vec3 origin, Vec3 direction) {
  RayContact enter{-1, Vec3(0)};
  float leave = 1e30f;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them: it either misses the box or leaves the
    // other axes to decide.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return {};
      continue;
    }
    const float side = direction[axis] > 0 ? -1 : 1;
    const float distance = (side * half[axis] - origin[axis]) / direction[axis];
    // The ray is in the box from its last entry to its first exit. With half 1, from x = -3 along
    // +x, it enters at 2 and leaves at 4.
    leave = std::min(leave, (-side * half[axis] - origin[axis]) / direction[axis]);
    if (distance > enter.distance) {
      enter = {distance, Vec3(0)};
      enter.normal[axis] = side;
    }
  }
  // From inside, every entry lies behind the origin, so the distance stays negative.
  if (enter.distance < 0 || enter.distance > leave) return {};
  return enter;
}

}  // namespace

Solid Solid::Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

Solid Solid::Capsule(Vec3 from, Vec3 to, float radius) {
  Solid solid = Sphere((from + to) * 0.5f, radius);
  const float length = glm::distance(from, to);
  // Ends this close give no dependable direction to divide out, so the solid stays a sphere.
  if (length < 1e-5f) return solid;
  solid.half.y = length / 2;
  solid.rotation = Quat(Vec3(0, 1, 0), (to - from) / length);
  return solid;
}

Aabb Solid::Bounds() const {
  if (kind == Kind::Round) return Aabb::Around(center, glm::abs(Reach()) + radius);
  // Sums how far each turned half-axis extends along the world's axes: a cube of half 1 turned 45
  // degrees about y spans 1.41 in x and z.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return Aabb::Around(center,
                      glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z);
}

float Solid::Thickness() const { return kind == Kind::Round ? radius : std::min({half.x, half.y, half.z}); }

std::optional<Contact> FindContact(const Solid& first, const Solid& second) {
  using enum Solid::Kind;
  if (first.kind == Round && second.kind == Round) return RoundAgainstRound(first, second);
  if (first.kind == Round && second.kind == Box) return RoundAgainstBox(first, second);
  if (first.kind == Box && second.kind == Round) {
    std::optional<Contact> contact = RoundAgainstBox(second, first);
    // The swapped call pointed the normal at the round solid, here the second, but callers expect
    // it towards the first.
    if (contact) contact->normal = -contact->normal;
    return contact;
  }
  return FindGeneralContact(first, second);
}

std::optional<RayContact> CastRay(const Solid& solid, Vec3 origin, Vec3 direction, float length) {
  if (solid.kind == Solid::Kind::Mesh) return CastRayAtMesh(solid, origin, direction, length);
  const Quat toSolid = glm::conjugate(solid.rotation);
  // Turning and shifting keep lengths, so the distance needs no conversion back, only the normal.
  origin = toSolid * (origin - solid.center);
  direction = toSolid * direction;
  const auto hit = solid.kind == Solid::Kind::Box ? CastAtBox(solid.half, origin, direction)
                                                  : CastAtRound(solid, origin, direction);
  if (!hit || hit->distance > length) return {};
  return RayContact{hit->distance, solid.rotation * hit->normal};
}

bool RayMeets(const Aabb& box, Vec3 origin, Vec3 inverseDirection, float length) {
  constexpr float kSlack = 1e-3f;  // keeps rays that run along a face
  const Vec3 a = (box.min - kSlack - origin) * inverseDirection,
             b = (box.max + kSlack - origin) * inverseDirection;
  const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
  // The 0 lets a ray that starts inside the box meet it, unlike in CastRay.
  return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, length});
}

}  // namespace Engine::Sim3D
