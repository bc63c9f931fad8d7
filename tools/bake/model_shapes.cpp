/*
 * Builds the polygon faces of one shape from a part's keys. Primitive picks a builder by key:
 * boxes, planes and extruded outlines are made directly, and round shapes come from a profile of
 * (radius, height) points turned on the lathe. MakeShape then tapers, leans and turns the result,
 * shifts it and can drop its underside. Corners are ordered so that AreaNormal points outwards;
 * the baker's normals and winding depend on it, so a function given to MovePoints must not mirror.
 */
#include "model_shapes.h"

#include <algorithm>
#include <numbers>

namespace Bake {
namespace {
using glm::vec2;
using glm::vec3;
using Faces = std::vector<Face>;
using Outline = std::vector<vec2>;

constexpr float kPi = std::numbers::pi_v<float>;

void AddFacing(Faces& faces, Face face, vec3 outwards) {
  if (glm::dot(AreaNormal(face), outwards) < 0) std::ranges::reverse(face);
  faces.push_back(std::move(face));
}

Faces Box(vec3 size, float bevel) {
  const vec3 half = size / 2.f;
  // A larger bevel would push the corner points past each other.
  bevel = std::min({bevel, half.x, half.y, half.z});
  // The point of the corner `sign` that lies on the side across `axis`.
  auto point = [&](vec3 sign, int axis) {
    // With size 2 and bevel 0.25, the corner (1, 1, 1) gives (1, 0.75, 0.75) for axis 0.
    vec3 result = sign * (half - bevel);
    result[axis] = sign[axis] * half[axis];
    return result;
  };
  Faces faces;
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    auto sign = [&](float alongA, float alongB, float alongC) {
      vec3 result(alongC);
      result[a] = alongA;
      result[b] = alongB;
      return result;
    };
    for (float s : {-1.f, 1.f}) {
      AddFacing(faces,
                {point(sign(s, -1, -1), a), point(sign(s, 1, -1), a), point(sign(s, 1, 1), a),
                 point(sign(s, -1, 1), a)},
                sign(s, 0, 0));
      if (bevel <= 0) continue;
      for (float t : {-1.f, 1.f}) {
        const vec3 from = sign(s, t, -1), to = sign(s, t, 1);
        AddFacing(faces, {point(from, a), point(to, a), point(to, b), point(from, b)}, sign(s, t, 0));
        // The edges between x and y already touch all 8 corners, so the other axes skip them.
        if (a != 0) continue;
        for (vec3 corner : {from, to}) {
          AddFacing(faces, {point(corner, 0), point(corner, 1), point(corner, 2)}, corner);
        }
      }
    }
  }
  return faces;
}

// Turns (radius, height) points, listed from the bottom up, about y. A flat side faces +z.
Faces Lathe(const Outline& profile, int sides) {
  if (sides < 3) throw std::runtime_error("a round shape needs 3 sides or more");
  auto point = [&](vec2 at, int side) {
    // Half a step turns the flat between the last and the first corner to +z, and the modulo makes
    // the closing corner coincide exactly with the first.
    const float angle = (static_cast<float>(side % sides) + 0.5f) * 2 * kPi / static_cast<float>(sides);
    return vec3(at.x * std::sin(angle), at.y, at.x * std::cos(angle));
  };
  Faces faces;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const vec2 from = profile[i], to = profile[i + 1];
    // A level stretch that reaches the axis becomes one polygon. It faces up when the profile runs
    // inwards, as at the top of a cylinder, and down when it runs outwards.
    if (from.y == to.y && std::min(from.x, to.x) == 0) {
      Face cap;
      for (int side = 0; side < sides; ++side) cap.push_back(point(from.x > 0 ? from : to, side));
      AddFacing(faces, cap, {0, from.x - to.x, 0});
      continue;
    }
    for (int side = 0; side < sides; ++side) {
      // Faces outwards only because the profile runs from the bottom up; a list from the top down
      // would turn the shape inside out.
      faces.push_back({point(from, side), point(from, side + 1), point(to, side + 1), point(to, side)});
    }
  }
  return faces;
}

// Adds the points of an arc whose angles are measured up from the horizontal.
void AddArc(Outline& profile, vec2 centre, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
    profile.push_back(centre + radius * vec2(std::cos(angle), std::sin(angle)));
  }
}

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// Cuts an anticlockwise outline into triangles, an ear at a time.
std::vector<Outline> Triangulate(Outline outline) {
  std::vector<Outline> triangles;
  for (size_t i = 0; outline.size() >= 3;) {
    if (i == outline.size()) throw std::runtime_error("the outline crosses itself");
    const vec2 a = outline[(i + outline.size() - 1) % outline.size()], b = outline[i],
               c = outline[(i + 1) % outline.size()];
    auto inside = [&](vec2 p) {
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const float turn = Cross(b - a, c - b);
    // An almost straight corner is cut whatever lies around it; AddShape later drops its empty
    // triangle. Otherwise the corner must turn left and hold no other point.
    if (std::abs(turn) > 1e-7f && (turn < 0 || std::ranges::any_of(outline, inside))) {
      ++i;
      continue;
    }
    triangles.push_back({a, b, c});
    outline.erase(outline.begin() + static_cast<long>(i));
    // The cut can turn an earlier corner into an ear, so the search starts over.
    i = 0;
  }
  return triangles;
}

// An outline in xy, `depth` thick along z. With no depth it is a single face towards +z.
Faces Extrude(Outline outline, float depth) {
  float area = 0;
  // Sums to twice the signed area, negative for a clockwise outline, which is reversed because
  // Triangulate needs it anticlockwise.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  const float z = depth / 2;
  Faces faces;
  for (const Outline& t : Triangulate(outline)) {
    faces.push_back({{t[0], z}, {t[1], z}, {t[2], z}});
    if (depth > 0) faces.push_back({{t[2], -z}, {t[1], -z}, {t[0], -z}});
  }
  for (size_t i = 0; depth > 0 && i < outline.size(); ++i) {
    const vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    faces.push_back({{a, -z}, {b, -z}, {b, z}, {a, z}});
  }
  return faces;
}

template <class Move>
void MovePoints(Faces& faces, Move move) {
  for (Face& face : faces) std::ranges::transform(face, face.begin(), move);
}

// A ramp whose ridge runs along x, at `ridge` from the back (-1) to the front (1).
Faces Wedge(vec3 size, float ridge) {
  const vec3 half = size / 2.f;
  // Drawn in the zy plane and then given a quarter turn about y. A ridge of -1 puts the top over
  // the back edge for a plain ramp; 0 gives a gabled roof.
  Faces faces = Extrude({{-half.z, -half.y}, {half.z, -half.y}, {ridge * half.z, half.y}}, size.x);
  MovePoints(faces, [](vec3 p) { return vec3(-p.z, p.y, p.x); });
  return faces;
}

Outline ToOutline(const ModelRecipe& points) {
  Outline outline;
  for (const auto& point : points) outline.push_back(ToVec2(point));
  return outline;
}

// The profile of a shape that is made on the lathe; empty for any other.
Outline Profile(const ModelRecipe& part, int sides) {
  const int rings = std::max(2, part.value("rings", sides / 2 + 1));
  Outline profile;
  if (part.contains("lathe")) return ToOutline(part["lathe"]);
  if (part.contains("disc")) return {{part["disc"].get<float>(), 0}, {0, 0}};
  if (part.contains("cylinder")) {
    const vec2 size = ToVec2(part["cylinder"]);
    const float y = size.y / 2, bevel = part.value("bevel", 0.f), inner = size.x - bevel;
    // [1, 2] with bevel 0.25 runs (0, -1), (0.75, -1), (1, -0.75) and likewise up to (0, 1).
    // Without a bevel the neighbouring points coincide, and AddShape discards the empty bands
    // between them.
    return {{0, -y}, {inner, -y}, {size.x, bevel - y}, {size.x, y - bevel}, {inner, y}, {0, y}};
  }
  if (part.contains("cone")) {
    const vec2 size = ToVec2(part["cone"]);
    return {{0, -size.y / 2}, {size.x, -size.y / 2}, {0, size.y / 2}};
  }
  if (part.contains("sphere")) {
    AddArc(profile, {0, 0}, part["sphere"], -kPi / 2, kPi / 2, rings);
  } else if (part.contains("dome")) {
    profile.emplace_back(0, 0);
    AddArc(profile, {0, 0}, part["dome"], 0, kPi / 2, (rings + 1) / 2);
  } else if (part.contains("capsule")) {
    const vec2 size = ToVec2(part["capsule"]);
    // The height includes both caps: [0.5, 2] puts their centres at -0.5 and 0.5. A height under
    // twice the radius gives a sphere.
    const float y = std::max(0.f, size.y / 2 - size.x);
    AddArc(profile, {0, -y}, size.x, -kPi / 2, 0, rings / 2);
    AddArc(profile, {0, y}, size.x, 0, kPi / 2, rings / 2);
  } else if (part.contains("torus")) {
    const vec2 radii = ToVec2(part["torus"]);
    AddArc(profile, {radii.x, 0}, radii.y, -kPi, kPi, std::max(3, rings));
  }
  return profile;
}

Faces Primitive(const ModelRecipe& part) {
  if (part.contains("box")) return Box(ToVec3(part["box"]), part.value("bevel", 0.f));
  if (part.contains("wedge")) return Wedge(ToVec3(part["wedge"]), part.value("ridge", -1.f));
  if (part.contains("extrude")) return Extrude(ToOutline(part["extrude"]), part.value("depth", 0.f));
  if (part.contains("plane")) {
    const vec2 h = ToVec2(part["plane"]) / 2.f;
    return {{{-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}}};
  }
  const int sides = part.value("sides", 8);
  return Lathe(Profile(part, sides), sides);
}

}  // namespace

vec3 AreaNormal(const Face& face) {
  vec3 sum(0);
  // The length is twice the area of a flat polygon: a unit square gives 2.
  for (size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  return sum;
}

ShapeBounds::ShapeBounds(const Faces& faces) {
  for (const Face& face : faces) {
    for (vec3 point : face) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
}

Faces MakeShape(const ModelRecipe& part) {
  Faces faces = Primitive(part);
  if (faces.empty()) return faces;

  const ShapeBounds bounds(faces);
  // Both take full effect at the top: with taper 0.5, a radius of 1 shrinks to 0.75 halfway up and
  // to 0.5 at the top.
  const vec2 taper = ToVec2(part.value("taper", ModelRecipe(1)));
  const vec2 lean = ToVec2(part.value("lean", ModelRecipe(0)));
  const std::string axis = part.value("axis", "y");
  if (axis != "x" && axis != "y" && axis != "z") throw std::runtime_error("\"axis\" is x, y or z");
  MovePoints(faces, [&](vec3 p) {
    const float height = bounds.Fraction(p).y;
    const vec2 across = vec2(p.x, p.z) * glm::mix(vec2(1), taper, height) + lean * height;
    if (axis == "x") return vec3(p.y, -across.x, across.y);
    if (axis == "z") return vec3(across.x, -across.y, p.y);
    return vec3(across.x, p.y, across.y);
  });

  vec3 offset = Vec3At(part, "offset", 0);
  // Measured after the turn, so the lowest point ends at the given offset: a bottom at -1 with
  // offset 0.5 is lifted by 1.5.
  if (part.value("stand", false)) offset.y -= ShapeBounds(faces).low.y;
  MovePoints(faces, [&](vec3 p) { return p + offset; });

  if (part.value("open", false)) {
    std::erase_if(faces, [](const Face& face) {
      const vec3 normal = AreaNormal(face);
      // The normal is not of unit length, hence the product. Faces within about 8 degrees of
      // straight down go.
      return normal.y < -0.99f * glm::length(normal);
    });
  }
  return faces;
}

}  // namespace Bake
