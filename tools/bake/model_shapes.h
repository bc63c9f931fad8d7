#pragma once

#include <vector>

#include "model_recipe.h"

namespace Bake {

// A convex polygon, wound so that its normal points out of the shape.
using Face = std::vector<glm::vec3>;

// The faces of the primitive that `part` names, in the part's own space; none if it names none.
std::vector<Face> MakeShape(const ModelRecipe& part);

// Twice the face's area, along its normal.
glm::vec3 AreaNormal(const Face& face);

struct ShapeBounds {
  explicit ShapeBounds(const std::vector<Face>& faces);
  // 0 at the low side and 1 at the high side of each axis.
  glm::vec3 Fraction(glm::vec3 point) const { return (point - low) / glm::max(high - low, 1e-6f); }

  glm::vec3 low{1e9f};
  glm::vec3 high{-1e9f};
};

}  // namespace Bake
