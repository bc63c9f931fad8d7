#pragma once

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

namespace Bake {

using ModelRecipe = nlohmann::ordered_json;

// Reads a recipe with its "extends", "include", "remove", "change" and "add" applied, and with the name in
// each "model" part replaced by that recipe.
ModelRecipe LoadModelRecipe(const std::filesystem::path& file,
                            const std::vector<std::filesystem::path>& roots,
                            std::set<std::filesystem::path>& filesRead);

// Throws on a key of `object` that is not among the space-separated `known`.
void CheckKeys(const ModelRecipe& object, std::string_view known);

// A single number stands for every coordinate.
glm::vec2 ToVec2(const ModelRecipe& value);
glm::vec3 ToVec3(const ModelRecipe& value);
glm::vec3 Vec3At(const ModelRecipe& object, const char* key, float fallback);

// Degrees; roll about z first, then pitch about x, then yaw about y.
glm::quat FromEuler(glm::vec3 degrees);

std::string Replaced(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace Bake
