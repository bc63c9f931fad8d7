/*
 * Walks a resolved recipe and collects its nodes, materials and triangles in one ModelData, which
 * is then written as binary glTF. The walk is recursive: a list of parts goes through mirroring
 * and repetition to the single part, which adds its shape and then descends into an embedded
 * recipe and its own child parts. Placement, palette and look travel in a Scope that is copied on
 * the way down, so a part's changes reach what is inside it but not its siblings. Clips come last,
 * because they are sampled against the finished nodes.
 */
#include "model_baker.h"

#include <fmt/core.h>

#include "model_clips.h"
#include "model_data.h"
#include "model_shapes.h"

namespace Bake {
namespace {
using glm::mat4;
using glm::vec3;
using glm::vec4;

constexpr std::string_view kPartKeys =
    "name id parts model palette at turn scale mirror repeat color top shade material smooth "
    "box wedge cylinder cone sphere dome capsule torus plane disc extrude lathe "
    "bevel ridge sides rings depth taper lean axis offset stand open";

// Faces that meet at a sharper angle than this cosine keep their edge on a smooth shape.
constexpr float kSmoothLimit = 0.3f;

// What a part takes over from the parts around it.
struct Scope {
  int node = 0;
  mat4 toNode{1};
  vec3 reflection{1};  // the mirrors within `toNode`
  ModelRecipe palette = ModelRecipe::object();
  ModelRecipe color = "#ffffff";
  float shade = 1;
  std::string material = "Default";
  bool smooth = false;
  std::string side = "Right";
  int number = 1;
};

// Follows palette names until a literal colour turns up, as in "trim" to "body" to "#336699". A
// chain without a loop needs no more lookups than the palette has entries, so going beyond that
// means the names lead back to themselves.
vec4 ToColor(std::string text, const ModelRecipe& palette) {
  for (size_t hops = 0; !text.starts_with('#'); ++hops) {
    if (!palette.contains(text) || hops > palette.size()) {
      throw std::runtime_error(fmt::format("the palette has no colour \"{}\"", text));
    }
    text = palette[text];
  }
  if (text.size() == 7) text += "ff";
  if (text.size() != 9 || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    throw std::runtime_error(fmt::format("\"{}\" is not #rrggbb or #rrggbbaa", text));
  }
  vec4 color;
  for (int i = 0; i < 4; ++i)
    color[i] = static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16));
  return color / 255.f;
}

mat4 Placement(vec3 position, vec3 degrees, vec3 scale) {
  return glm::scale(glm::translate(mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

// Averages the unit normals of the faces that share `point`. The limit of 0.3 is about 72 degrees:
// the sides of an 8-sided cylinder, 45 degrees apart, blend, while those of a cube stay sharp.
// `faces` must hold no empty face, whose normal could not be normalized.
vec3 SmoothNormal(const std::vector<Face>& faces, vec3 point, vec3 flat) {
  vec3 sum(0);
  for (const Face& face : faces) {
    if (std::ranges::none_of(face, [&](vec3 other) { return glm::distance(other, point) < 1e-5f; })) continue;
    const vec3 normal = glm::normalize(AreaNormal(face));
    if (glm::dot(normal, flat) > kSmoothLimit) sum += normal;
  }
  return glm::normalize(sum);
}

// Stretches a picture over each side of the shape's bounds.
glm::vec2 BoxUv(vec3 fraction, vec3 normal) {
  // The axis that the normal leans to most picks the coordinates. Opposite walls run u in opposite
  // directions, so a picture reads the same way round on both.
  const vec3 size = glm::abs(normal);
  if (size.y >= size.x && size.y >= size.z) return {fraction.x, 1 - fraction.z};
  if (size.x > size.z) return {normal.x > 0 ? fraction.z : 1 - fraction.z, 1 - fraction.y};
  return {normal.z > 0 ? 1 - fraction.x : fraction.x, 1 - fraction.y};
}

class Builder {
 public:
  ModelData Build(const ModelRecipe& recipe, const std::string& name) {
    model.nodes.emplace_back().name = name;
    model.skinned = recipe.value("skinned", false);
    model.hasUv = recipe.value("uv", false);
    AddRecipe(recipe, {}, ModelRecipe::object());
    // Added after the recipe, so that a "Default" which the recipe defines itself is kept.
    model.materials.try_emplace("Default");
    const ModelRecipe clips = recipe.value("clips", ModelRecipe::object());
    for (const auto& [key, clip] : clips.items()) model.clips.push_back(MakeClip(key, clip, model.nodes));
    return std::move(model);
  }

 private:
  void AddRecipe(const ModelRecipe& recipe, Scope scope, const ModelRecipe& overrides) {
    scope.palette.update(recipe.value("palette", ModelRecipe::object()));
    scope.palette.update(overrides);
    scope.toNode = glm::scale(scope.toNode, Vec3At(recipe, "scale", 1));
    const ModelRecipe materials = recipe.value("materials", ModelRecipe::object());
    for (const auto& [name, material] : materials.items()) {
      CheckKeys(material, "color blend unlit twoSided");
      const vec4 color = ToColor(material.value("color", "#ffffff"), scope.palette);
      // insert leaves an existing entry alone, so the first recipe to define a material name wins,
      // and an outer recipe comes before those embedded in it.
      model.materials.insert({name,
                              {color, material.value("blend", color.a < 1), material.value("unlit", false),
                               material.value("twoSided", false)}});
    }
    AddParts(recipe, scope);
  }

  void AddParts(const ModelRecipe& holder, const Scope& scope) {
    if (!holder.contains("parts")) return;
    int index = 0;
    for (const auto& part : holder["parts"]) {
      try {
        CheckKeys(part, kPartKeys);
        AddMirrored(part, scope, part.value("mirror", ""));
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("parts[{}]: {}", index, error.what()));
      }
      ++index;
    }
  }

  // Each letter doubles the copies: "xz" yields the plain part, then the ones mirrored in z, in x
  // and in both.
  void AddMirrored(const ModelRecipe& part, Scope scope, std::string_view axes) {
    if (axes.empty()) return AddRepeated(part, scope);
    const int axis = axes.front() - 'x';
    if (axis < 0 || axis > 2) throw std::runtime_error("\"mirror\" takes the letters x, y and z");
    AddMirrored(part, scope, axes.substr(1));
    // Negating a column mirrors the space the part is about to be placed in, so a part at x = 2
    // lands at x = -2.
    scope.toNode[axis] *= -1;
    scope.reflection[axis] *= -1;
    if (axis == 0) scope.side = "Left";
    AddMirrored(part, scope, axes.substr(1));
  }

  void AddRepeated(const ModelRecipe& part, Scope scope) {
    if (!part.contains("repeat")) return AddPart(part, scope);
    const ModelRecipe& repeat = part["repeat"];
    CheckKeys(repeat, "count step turn scale");
    const mat4 step =
        Placement(Vec3At(repeat, "step", 0), Vec3At(repeat, "turn", 0), Vec3At(repeat, "scale", 1));
    // The steps accumulate, each taken in the space the last one left: step [0, 1, 0] with scale
    // 0.5 puts three copies at heights 0, 1 and 1.5, the third at a quarter of the size.
    for (scope.number = 1; scope.number <= repeat.at("count").get<int>(); ++scope.number) {
      AddPart(part, scope);
      scope.toNode *= step;
    }
  }

  void AddPart(const ModelRecipe& part, Scope scope) {
    const vec3 scale = Vec3At(part, "scale", 1);
    // Zero would leave no inverse for the normals in AddShape, and a negative scale would be a
    // mirror that `reflection` does not know of.
    if (glm::any(glm::lessThanEqual(scale, vec3(0)))) throw std::runtime_error("\"scale\" must be above 0");
    scope.toNode *= Placement(Vec3At(part, "at", 0), Vec3At(part, "turn", 0), scale);
    ModelRecipe overrides = part.value("palette", ModelRecipe::object());
    // Resolved here, so that an override can name a colour that the embedded recipe also defines.
    for (auto& color : overrides) color = scope.palette.value(color.get<std::string>(), color);
    scope.palette.update(overrides);
    scope.color = part.value("color", scope.color);
    // Shade multiplies down the tree, 0.5 inside 0.5 giving 0.25, whereas colour, material and
    // smoothing are replaced.
    scope.shade *= part.value("shade", 1.f);
    scope.material = part.value("material", scope.material);
    scope.smooth = part.value("smooth", scope.smooth);
    if (part.contains("name")) OpenNode(part["name"], scope);
    AddShape(part, scope);
    if (part.contains("model")) AddRecipe(part["model"], scope, overrides);
    AddParts(part, scope);
  }

  // The node takes the placement; mirrors go on down to the vertices, so that no node has a negative scale.
  void OpenNode(const std::string& name, Scope& scope) {
    // Applying the mirrors again on the right cancels their sign: a part at x = 2 with a turn of
    // 30 about y, mirrored in x, becomes x = -2 with a turn of -30.
    const mat4 local = glm::scale(scope.toNode, scope.reflection);
    ModelData::Node& node = model.nodes.emplace_back();
    node.name = Replaced(Replaced(name, "{side}", scope.side), "{n}", std::to_string(scope.number));
    node.parent = scope.node;
    node.position = local[3];
    glm::mat3 axes(local);
    for (int i = 0; i < 3; ++i) {
      // The column lengths are the scale; dividing them out leaves the pure rotation that
      // quat_cast needs.
      node.scale[i] = glm::length(axes[i]);
      axes[i] /= node.scale[i];
    }
    node.rotation = glm::normalize(glm::quat_cast(axes));
    scope.node = static_cast<int>(model.nodes.size()) - 1;
    scope.toNode = glm::scale(mat4(1), scope.reflection);
  }

  void AddShape(const ModelRecipe& part, const Scope& scope) {
    std::vector<Face> faces = MakeShape(part);
    std::erase_if(faces, [](const Face& face) { return IsSliver(face); });
    if (faces.empty()) return;
    // "Default" is exempt because Build adds it after the parts.
    if (scope.material != "Default" && !model.materials.contains(scope.material)) {
      throw std::runtime_error(fmt::format("no material is called \"{}\"", scope.material));
    }
    auto shaded = [&](const ModelRecipe& color) {
      return glm::min(ToColor(color, scope.palette) * vec4(vec3(scope.shade), 1), 1.f);
    };
    const vec4 sideColor = shaded(scope.color), topColor = shaded(part.value("top", scope.color));
    const ShapeBounds bounds(faces);
    // The inverse transpose keeps normals at right angles to their faces under uneven scale.
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(scope.toNode)));
    // An odd number of mirrors turns the winding inside out; two corners are swapped below to
    // restore it.
    const bool flipped = glm::determinant(toNormal) < 0;
    auto& vertices = model.nodes[scope.node].surfaces[scope.material];
    for (const Face& face : faces) {
      const vec3 flat = glm::normalize(AreaNormal(face));
      for (size_t i = 2; i < face.size(); ++i) {
        Face triangle{face[0], face[i - 1], face[i]};
        // Quads that narrow to a point, as at the tip of a cone, leave one empty triangle in the
        // fan.
        if (IsSliver(triangle)) continue;
        if (flipped) std::swap(triangle[1], triangle[2]);
        for (vec3 point : triangle) {
          vertices.push_back(
              {scope.toNode * vec4(point, 1),
               glm::normalize(toNormal * (scope.smooth ? SmoothNormal(faces, point, flat) : flat)),
               flat.y > 0.5f ? topColor : sideColor,
               model.hasUv ? BoxUv(bounds.Fraction(point), flat) : glm::vec2(0), scope.node});
        }
      }
    }
  }

  static bool IsSliver(const Face& face) {
    const ShapeBounds bounds({face});
    const vec3 size = bounds.high - bounds.low;
    // Measured against the squared size, so that tiny but well-shaped faces stay.
    return glm::length(AreaNormal(face)) <= 1e-5f * glm::dot(size, size);
  }

  ModelData model;
};

}  // namespace

std::set<std::filesystem::path> BakeModel(const std::filesystem::path& recipe,
                                          const std::filesystem::path& output,
                                          const std::vector<std::filesystem::path>& roots) {
  std::set<std::filesystem::path> filesRead;
  // Outside the try, since loading errors already carry the file's name.
  const ModelRecipe resolved = LoadModelRecipe(recipe, roots, filesRead);
  try {
    WriteGlb(Builder().Build(resolved, recipe.stem().string()), output);
    return filesRead;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", recipe.string(), error.what()));
  }
}

}  // namespace Bake
