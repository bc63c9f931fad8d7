#pragma once

#include "model_data.h"
#include "model_recipe.h"

namespace Bake {

// Samples a recipe's clip against the rest pose of `nodes`.
ModelData::Clip MakeClip(const std::string& name, const ModelRecipe& recipe,
                         const std::vector<ModelData::Node>& nodes);

}  // namespace Bake
