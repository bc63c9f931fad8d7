/*
 * Bakes small recipes with the tool, loads the result through the engine's resources and checks
 * the mesh by volume, bounds, colour or error text. Bake writes the recipe into the shared folder,
 * runs the tool, keeps the first line of its errors and loads a mesh only if the run succeeded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/render/mesh/mesh.h"
#include "support/baker.h"
#include "support/world.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Runs the real tool, and reads what it made with the engine's importer.
class ModelBaker : public testing::Test {
 protected:
  // The stream is a temporary, so it closes at the end of the statement and the text is written
  // out before the tool starts.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

  // Null after a fault, whose message is then in `errors`.
  Shared<Mesh> Bake(const std::string& recipe) {
    Write("Thing.model", recipe);
    const bool baked = Testing::RunBaker(folder, "Thing.model", "Thing.glb");
    std::getline(std::ifstream(folder / "errors"), errors);
    // Recipes all bake to one name, so what an earlier call loaded is dropped first, or Load could
    // hand back the previous mesh.
    Resources::Forget();
    Resources::UnmountAll();
    Resources::Mount(FolderSource(folder));
    return baked ? Resources::Load<Mesh>("Thing") : nullptr;
  }

  const fs::path folder = DataFolder::Path();
  std::string errors;
};

// Negative for a surface that is inside out, and wrong for one with a hole.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift keeps the origin out of faces such as a base at height 0, which would add nothing
    // and so could be missing unnoticed.
    auto corner = [&](int j) { return mesh.vertices[mesh.indices[i + j]].position + 3.f; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(ModelBaker, ShapesAreClosedAndFaceOutwardsEvenMirrored) {
  const std::pair<std::string, float> cases[] = {
      {R"("box": [1, 2, 3])", 6},
      {R"("box": 2, "bevel": 1)", 4.f / 3},
      {R"("box": [2, 3, 2], "taper": 0)", 4},
      {R"("wedge": [1, 2, 3], "ridge": 0)", 3},
      {R"("cylinder": [1, 2], "axis": "x")", 2 * kPi},
      {R"("cone": [1, 3], "axis": "z")", kPi},
      {R"("sphere": 1, "smooth": true)", 4 * kPi / 3},
      {R"("dome": 1)", 2 * kPi / 3},
      {R"("capsule": [1, 3])", 7 * kPi / 3},
      {R"("torus": [2, 0.5])", kPi * kPi},
      {R"("extrude": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "depth": 2)", 6},
  };
  for (const auto& [shape, volume] : cases) {
    const auto mesh = Bake(R"({"parts": [{"name": "{side}", "mirror": "x", "sides": 40, )" + shape + "}]}");
    ASSERT_TRUE(mesh) << errors;
    // Two mirrored copies, hence the half; with one inside out they would cancel to 0. The margin
    // is for round shapes, as 40 flat sides enclose 99.6% of a circle.
    EXPECT_NEAR(VolumeOf(*mesh) / 2, volume, volume * 0.03f) << shape;
  }
}

TEST_F(ModelBaker, AnExtendedRecipeKeepsItsAxesAndTakesNewColours) {
  Write("Base.parts", R"({"palette": {"paint": "#000000"}, "parts": [
      {"name": "Arm", "turn": [0, 90, 0], "parts": [{"id": "Spare", "box": 50}]}]})");
  for (const std::string skinned : {"false", "true"}) {
    const auto mesh = Bake(R"({"extends": "Base", "palette": {"paint": "#ff8040"}, "remove": ["Spare"],
        "add": {"Arm": [{"box": 2, "at": [0, 0, 5], "color": "paint", "repeat": {"count": 2, "step": [0, 0, 4]}}]},
        "skinned": )" + skinned +
                           "}");
    ASSERT_TRUE(mesh) << errors;
    // The boxes stand at 5 and 9 along the arm's z and reach from 4 to 10, which the arm's quarter
    // turn about y lays along x. The spare box of 50 would stretch the bounds to 25 if it were not
    // removed.
    EXPECT_LT(glm::distance(mesh->Bounds().min, Vec3(4, -1, -1)), 1e-4f);
    EXPECT_LT(glm::distance(mesh->Bounds().max, Vec3(10, 1, 1)), 1e-4f);
    EXPECT_EQ(mesh->vertices[0].color, (std::array<uint8_t, 4>{255, 128, 64, 255}));
  }
}

TEST_F(ModelBaker, FaultsSayWhatIsWrong) {
  // Bake names its recipe "Thing", so the case that includes "Loop" closes a circle.
  Write("Loop.parts", R"({"include": ["Thing"]})");
  const std::pair<std::string, std::string> cases[] = {
      {R"({"parts": [{"box": 1, "colour": "#ffffff"}]})", "parts[0]: unknown key \"colour\""},
      {R"({"parts": [{"box": 1, "color": "pink"}]})", "no colour \"pink\""},
      {R"({"parts": [{"box": 1}], "clips": {"wave": {"tracks": {"Arm": {"turn": [0]}}}}})",
       "no node is called \"Arm\""},
      {R"({"include": ["Loop"]})", "includes itself"},
      {"{}", "has no shape"},
  };
  for (const auto& [recipe, message] : cases) {
    EXPECT_FALSE(Bake(recipe));
    EXPECT_NE(errors.find(message), errors.npos) << errors;
  }
}

}  // namespace
