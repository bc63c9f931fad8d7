#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/clip_player.h"
#include "engine/base/background.h"
#include "engine/content/content_roots.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh/gl/geometry_cache.h"
#include "engine/render/mesh/gl/mesh_device.h"
#include "engine/render/mesh/mesh_folds.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"
#include "engine/render/picture_cache.h"
#include "support/launch.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;

// One triangle, (0 0 0) (1 0 0) (0 1 0), on a node that is moved and turned within another.
std::string Triangle(int vertexCount = 3, std::string_view tipChildren = "[]") {
  return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
    "nodes": [{{"name": "Base", "translation": [2, 0, 0], "children": [1]}},
              {{"name": "Tip", "mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068], "children": {}}}],
    "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
    "accessors": [{{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": {}}}],
    "bufferViews": [{{"buffer": 0, "byteLength": 36}}],
    "buffers": [{{"byteLength": 36,
                 "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}}]}})",
                     tipChildren, vertexCount);
}

Vec3 FaceNormal(const Mesh& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  return Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
}

TEST(Meshes, GltfIsMirroredAlikeAsAMeshAndAsObjects) {
  MountFiles({{"Sign.gltf", Triangle()}});
  const Shared<Mesh> whole = Resources::Load<Mesh>("Sign");
  EXPECT_LT(glm::distance(whole->vertices[1].position, Vec3(-2, 0, -1)), 1e-4);
  EXPECT_LT(glm::distance(FaceNormal(*whole, 0), Vec3(-1, 0, 0)), 1e-4);

  const SceneObject* tip = FromJson(R"({"extends": "Sign"})")->Find("Base/Tip");
  const Shared<Mesh> own = tip->GetComponent<MeshRenderer>()->mesh;
  EXPECT_EQ(own, Resources::Load<Mesh>("Sign#Tip"));
  EXPECT_LT(glm::distance(tip->ToWorldPoint(own->vertices[1].position), Vec3(-2, 0, -1)), 1e-4);
  EXPECT_FALSE(Resources::Load<Mesh>("Sign#Other"));
}

TEST(Meshes, BrokenFilesAreFaults) {
  MountFiles(
      {{"Short.gltf", Triangle(6)}, {"Ring.gltf", Triangle(3, "[0]")}, {"Noise.glb", "glTF and so on"}});
  for (const char* path : {"Short", "Ring", "Noise"}) {
    const LogCapture log;
    EXPECT_FALSE(Resources::Load<Mesh>(path));
    EXPECT_TRUE(log.Has(path));
  }
}

// A launch's first models are parsed ahead at the next from the list it leaves beside the pictures; what
// loads is always the file as it is now.
TEST(Meshes, TheModelsOfALaunchAreParsedAheadAtTheNextAndTheFileAsItIsNowIsWhatLoads) {
  namespace fs = std::filesystem;
  const std::string kept = PictureCache::Folder();
  const fs::path folder = fs::temp_directory_path() / fmt::format("qavo-models-ahead-{}", getpid());
  fs::remove_all(folder);
  PictureCache::SetFolder(folder.string());
  const fs::path list = folder / "first-models.test";
  const auto read = [&] {
    std::ifstream file(list);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const auto tipOf = [](std::string_view path) {
    const Shared<Mesh> mesh = Resources::Load<Mesh>(path);
    return mesh ? mesh->vertices[1].position : Vec3(0);
  };
  const std::string sign = Triangle();
  std::string changed = sign;
  changed.replace(changed.find("[2, 0, 0]"), 9, "[5, 0, 0]");
  const auto launch = [&](const std::string& file, const std::function<void()>& beforeLoading = {}) {
    Resources::UnmountAll();
    MountFiles({{"Sign.gltf", file}, {"Other.gltf", Triangle()}});
    ModelFile::ParseAhead("test");
    if (beforeLoading) beforeLoading();
    const Vec3 tip = tipOf("Sign");
    ModelFile::FinishParsingAhead();
    EXPECT_EQ(read(), "qavo models of the first frame 1\nSign\n");
    return tip;
  };

  EXPECT_LT(glm::distance(launch(sign), Vec3(-2, 0, -1)), 1e-4);
  EXPECT_LT(glm::distance(launch(sign), Vec3(-2, 0, -1)), 1e-4);  // parsed ahead
  // Changed on disk after it was parsed ahead: the new file is what loads.
  const auto change = [&] {
    ModelFile::WaitForParsingAhead();
    Resources::UnmountAll();
    MountFiles({{"Sign.gltf", changed}, {"Other.gltf", Triangle()}});
  };
  EXPECT_LT(glm::distance(launch(sign, change), Vec3(-5, 0, -1)), 1e-4);
  // A broken or foreign list is passed over and written anew; a file it names that is not a model is too.
  for (const char* written : {"Sign\n", "qavo models of the first frame 1\nNothing\nSign\nSign\n", ""}) {
    std::ofstream(list, std::ios::trunc) << written;
    EXPECT_LT(glm::distance(launch(sign), Vec3(-2, 0, -1)), 1e-4) << written;
  }
  // A broken model parsed ahead is still a fault on loading.
  launch(sign);
  Resources::UnmountAll();
  MountFiles({{"Sign.gltf", Triangle(6)}});
  ModelFile::ParseAhead("test");
  ModelFile::WaitForParsingAhead();
  {
    const LogCapture log;
    EXPECT_FALSE(Resources::Load<Mesh>("Sign"));
    EXPECT_TRUE(log.Has("Sign"));
  }
  ModelFile::FinishParsingAhead();

  PictureCache::SetFolder(kept);
  fs::remove_all(folder);
}

TEST(Meshes, PrimitivesFaceOutwards) {
  for (const Primitive primitive : ValuesOf<Primitive>()) {
    const Mesh& mesh = *Resources::Load<Mesh>("Primitives/" + NameOf(primitive));
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      ASSERT_GT(glm::dot(FaceNormal(mesh, i), mesh.vertices[mesh.indices[i]].normal), 0.8)
          << NameOf(primitive);
    }
  }
}

// The coarse forms are folded in the background: the mesh is drawn whole until they are ready.
TEST(Meshes, ACoarseMeshKeepsItsShapeWithFewerTriangles) {
  const Shared<Mesh> copy = Resources::Load<Mesh>("Primitives/Sphere")->Copy();
  const Mesh& sphere = *copy;
  EXPECT_EQ(&sphere.Coarse(0.001f), &sphere);  // finer than any cube
  EXPECT_EQ(&sphere.Coarse(0.3f), &sphere) << "whole while it is folded";
  Background::Wait();
  const Mesh& coarse = sphere.Coarse(0.3f);
  EXPECT_EQ(&sphere.Coarse(0.26f), &coarse);  // the same cubes of 1/4
  ASSERT_NE(&coarse, &sphere);
  EXPECT_LT(coarse.indices.size(), sphere.indices.size() * 3 / 4);
  EXPECT_GT(coarse.indices.size(), 3 * 20u);
  EXPECT_EQ(coarse.parts.size(), sphere.parts.size());
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(coarse.Bounds().min[axis], sphere.Bounds().min[axis], 0.25f);
    EXPECT_NEAR(coarse.Bounds().max[axis], sphere.Bounds().max[axis], 0.25f);
  }
  for (const MeshVertex& vertex : coarse.vertices) {
    EXPECT_NEAR(glm::length(vertex.position - sphere.Sphere().center), sphere.Sphere().radius, 0.25f);
  }

  // One that the game keeps editing is soon drawn as it is, rather than folded afresh each time.
  const Shared<Mesh> edited = sphere.Copy();
  for (int edit = 0; edit < 8; ++edit) {
    edited->Changed();
    EXPECT_EQ(&edited->Coarse(0.3f), edited.get()) << edit;
    Background::Wait();
    EXPECT_EQ(&edited->Coarse(0.3f) == edited.get(), edit > 5) << edit;
  }
}

// A mesh changed or dropped while it is being folded never shows what it was: the folds follow its new shape.
TEST(Meshes, FoldingFollowsAMeshChangedMeanwhile) {
  const Shared<Mesh> mesh = Resources::Load<Mesh>("Primitives/Sphere")->Copy();
  EXPECT_EQ(&mesh->Coarse(0.3f), mesh.get());
  std::vector<Vec3> positions = mesh->Positions();
  for (Vec3& position : positions) position = position * 2.f + Vec3(5, 0, 0);
  mesh->SetPositions(positions);
  EXPECT_EQ(&mesh->Coarse(0.3f), mesh.get());
  Shared<Mesh> dropped = mesh->Copy();
  dropped->Coarse(0.5f);
  dropped.reset();
  Background::Wait();

  const Mesh& coarse = mesh->Coarse(0.3f);
  ASSERT_NE(&coarse, mesh.get());
  EXPECT_LT(coarse.indices.size(), mesh->indices.size());
  for (const MeshVertex& vertex : coarse.vertices) {
    EXPECT_NEAR(glm::length(vertex.position - mesh->Sphere().center), mesh->Sphere().radius, 0.25f);
  }
}

// A mesh that cannot be folded at a cell, once its folds are known, is drawn as it is there without asking
// again; until it changes.
TEST(Meshes, AMeshTooLargeToFoldAtACellFoldsThereOnceItShrinks) {
  const Shared<Mesh> mesh = Resources::Load<Mesh>("Primitives/Sphere")->Copy();
  std::vector<Vec3> positions = mesh->Positions();
  for (Vec3& position : positions) position *= 40.f;
  mesh->SetPositions(positions);
  EXPECT_EQ(&mesh->Coarse(0.3f), mesh.get());
  Background::Wait();
  EXPECT_EQ(&mesh->Coarse(0.3f), mesh.get()) << "no fold moves it this little";
  EXPECT_EQ(&mesh->Coarse(0.01f), mesh.get());
  mesh->Coarse(16);
  Background::Wait();
  EXPECT_NE(&mesh->Coarse(16), mesh.get()) << "coarser cells fold it";

  for (Vec3& position : positions) position /= 40.f;
  mesh->SetPositions(positions);
  EXPECT_EQ(&mesh->Coarse(0.3f), mesh.get());
  Background::Wait();
  const Mesh& coarse = mesh->Coarse(0.3f);
  ASSERT_NE(&coarse, mesh.get());
  EXPECT_LT(coarse.indices.size(), mesh->indices.size());
}

// A flat-shaded box from -half to half whose faces are grids of `cells` x `cells` squares; its upper half
// follows a second bone.
Shared<Mesh> GridBox(int cells, Vec3 half = Vec3(1)) {
  auto box = std::make_shared<Mesh>();
  box->bones.resize(2);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      Vec3 normal(0), across(0), along(0);
      normal[axis] = side;
      across[(axis + 1) % 3] = 1;
      along[(axis + 2) % 3] = 1;
      if (side < 0) std::swap(across, along);
      const auto first = static_cast<uint32_t>(box->vertices.size());
      for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
          const Vec3 position = normal +
                                (across * static_cast<float>(i) + along * static_cast<float>(j)) *
                                    (2.f / static_cast<float>(cells)) -
                                across - along;
          box->vertices.push_back({position * half, normal, Vec2(0), {200, 100, 50, 255}});
          box->influences.push_back({{position.y > 0 ? uint16_t{1} : uint16_t{0}, 0, 0, 0}, {1, 0, 0, 0}});
        }
      }
      const auto at = [&](int i, int j) { return first + static_cast<uint32_t>(i * (cells + 1) + j); };
      for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
          box->indices.insert(box->indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                                   at(i + 1, j + 1), at(i, j + 1)});
        }
      }
    }
  }
  box->Changed();
  return box;
}

float Area(const Mesh& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

// Folding keeps a flat face flat and whole, each corner's own normal, colour and bone, and the seam between
// two bones where it is.
TEST(Meshes, FoldsKeepFacesFlatAndBonesApart) {
  const Shared<Mesh> box = GridBox(4);
  ASSERT_NEAR(Area(*box), 24, 1e-3);
  for (size_t i = 0; i < box->indices.size(); i += 3)
    ASSERT_GT(glm::dot(FaceNormal(*box, i), box->vertices[box->indices[i]].normal), 0.99f);

  const MeshFolds folds(*box);
  EXPECT_EQ(folds.Within(-1), 0u);
  const size_t flat = folds.Within(1e-4f);
  ASSERT_GT(flat, 0u);
  const Shared<Mesh> folded = folds.Fold(*box, flat);
  EXPECT_LT(folded->indices.size(), box->indices.size() / 3);
  EXPECT_NEAR(Area(*folded), 24, 1e-3) << "no hole and no overlap";
  EXPECT_EQ(folded->Bounds().min, box->Bounds().min);
  EXPECT_EQ(folded->Bounds().max, box->Bounds().max);
  ASSERT_EQ(folded->influences.size(), folded->vertices.size());
  for (size_t i = 0; i < folded->indices.size(); i += 3) {
    const MeshVertex& corner = folded->vertices[folded->indices[i]];
    EXPECT_GT(glm::dot(FaceNormal(*folded, i), corner.normal), 0.99f) << "a face turned over";
    EXPECT_EQ(corner.color, box->vertices[0].color);
  }
  for (size_t v = 0; v < folded->vertices.size(); ++v) {
    const float y = folded->vertices[v].position.y;
    EXPECT_TRUE(folded->influences[v].bones[0] == 1 ? y >= 0 : y <= 0) << "a corner left its bone";
  }
  EXPECT_EQ(folded->indices.size(), 3 * 12u) << "as few as a box needs";
}

// However far it is folded, a thin shape keeps half its thickness, so that a badge set into a flag never
// sinks out of sight. A figure's thin piece may give up all of it, and so folds further.
TEST(Meshes, FoldsLeaveAThinShapeHalfItsThicknessUnlessItIsAFiguresPiece) {
  const Shared<Mesh> slab = GridBox(6, {1, 1, 0.05f});
  const MeshFolds folds(*slab);
  const Shared<Mesh> folded = folds.Fold(*slab, folds.Within(100));
  EXPECT_LT(folded->indices.size(), slab->indices.size() / 4);
  for (const MeshVertex& corner : folded->vertices) {
    if (std::abs(corner.normal.z) > 0.9f) EXPECT_GE(corner.position.z * corner.normal.z, -1e-6f);
  }

  // A lens, thin and round, folded as a thing of its own and as a figure's piece.
  const Shared<Mesh> rigid = Resources::Load<Mesh>("Primitives/Sphere")->Copy();
  for (MeshVertex& vertex : rigid->vertices) vertex.position.z *= 0.1f;
  rigid->Changed();
  const Shared<Mesh> piece = rigid->Copy();
  piece->bones.resize(1);
  piece->influences.assign(piece->vertices.size(), {});
  piece->Changed();
  const float thickness = rigid->Bounds().Size().z;
  std::array<size_t, 2> triangles{};
  for (size_t i = 0; const Shared<Mesh>& lens : {rigid, piece}) {
    const MeshFolds lensFolds(*lens);
    const Shared<Mesh> lensFolded = lensFolds.Fold(*lens, lensFolds.Within(100));
    triangles[i++] = lensFolded->indices.size() / 3;
    if (lens == rigid) EXPECT_GE(lensFolded->Bounds().Size().z, thickness / 2 - 1e-6f);
  }
  EXPECT_LT(triangles[1], triangles[0]);
}

// A part whose triangles are each lit evenly is drawn without carrying its light across them.
TEST(Meshes, PartsKnowWhetherEachTriangleIsLitEvenly) {
  EXPECT_TRUE(PrimitiveMesh(Primitive::Cube)->parts[0].faceted);
  EXPECT_FALSE(PrimitiveMesh(Primitive::Sphere)->parts[0].faceted);

  const Shared<Mesh> painted = PrimitiveMesh(Primitive::Cube)->Copy();
  painted->vertices[painted->indices[1]].color = {255, 0, 0, 255};
  painted->Changed();
  EXPECT_FALSE(painted->parts[0].faceted) << "a corner of another colour";

  // Two bones: corners that follow them alike keep the triangle even, others do not.
  const Shared<Mesh> boned = PrimitiveMesh(Primitive::Cube)->Copy();
  boned->bones.resize(2);
  boned->influences.assign(boned->vertices.size(), {});
  boned->Changed();
  EXPECT_TRUE(boned->parts[0].faceted);
  boned->influences[boned->indices[2]].weights = {0.5f, 0.5f, 0, 0};
  boned->influences[boned->indices[2]].bones = {0, 1, 0, 0};
  boned->Changed();
  EXPECT_FALSE(boned->parts[0].faceted);
}

TEST(Meshes, OwnCopiesLeaveOtherRenderersAlone) {
  MountFiles({{"Red.json", R"({"class": "Material", "color": "#ff0000"})"}});
  auto& first = *FromJson(R"({"MeshRenderer": {"mesh": "Primitives/Quad", "material": "Red"}})")
                     ->GetComponent<MeshRenderer>();
  const auto& before = *Instantiate<MeshRenderer>(first.Owner());
  first.OwnMaterial()->color.g = 1;
  first.OwnMesh()->SetPositions(std::vector(4, Vec3(7)));
  const auto& after = *Instantiate<MeshRenderer>(first.Owner());
  first.OwnMaterial()->color.b = 1;

  EXPECT_EQ(before.SlotColor(0), Color::Rgb(0xff0000));
  EXPECT_EQ(after.SlotColor(0), Color::Rgb(0xffff00));
  EXPECT_EQ(first.SlotColor(0), Color::Rgb(0xffffff));
  EXPECT_EQ(first.WorldBounds().center, Vec3(7));
  EXPECT_EQ(before.WorldBounds().center, Vec3(0));
}

// A renderer keeps where its mesh lies until its object, a parent of it or the mesh changes.
TEST(Meshes, ARenderersPlaceFollowsItsParentsAndItsMesh) {
  SceneObject* parent = FromJson(R"({"position": [1, 0, 0]})");
  SceneObject* cube = FromJson(R"({"MeshRenderer": {"mesh": "Primitives/Cube"}})");
  cube->SetParent(parent, Keep::Local);
  auto& renderer = *cube->GetComponent<MeshRenderer>();
  const float radius = renderer.WorldBounds().radius;
  EXPECT_EQ(renderer.WorldBounds().center, Vec3(1, 0, 0));
  EXPECT_FALSE(renderer.Placed().mirrored);

  parent->SetPosition({0, 5, 0});
  EXPECT_EQ(renderer.WorldBounds().center, Vec3(0, 5, 0));
  parent->SetLocalScale({1, -3, 1});
  EXPECT_FLOAT_EQ(renderer.Placed().stretch, 3);
  EXPECT_FLOAT_EQ(renderer.WorldBounds().radius, 3 * radius);
  EXPECT_TRUE(renderer.Placed().mirrored);
  cube->SetLocalPosition({2, 0, 0});
  EXPECT_EQ(renderer.WorldBounds().center, Vec3(2, 5, 0));

  std::vector<Vec3> positions = renderer.OwnMesh()->Positions();
  for (Vec3& position : positions) position.z += 1;
  renderer.mesh->SetPositions(positions);
  EXPECT_EQ(renderer.WorldBounds().center, Vec3(2, 5, 1));
  renderer.mesh = PrimitiveMesh(Primitive::Sphere);
  EXPECT_FLOAT_EQ(renderer.WorldBounds().radius, 3 * PrimitiveMesh(Primitive::Sphere)->Sphere().radius);
  renderer.mesh = nullptr;
  EXPECT_EQ(renderer.WorldBounds().radius, 0);
}

TEST(Meshes, VisibilityNeedsNoDrawing) {
  FromJson(R"({"Camera": {}})");
  SceneObject* cube = FromJson(R"({"position": [0, 0, 9], "MeshRenderer": {"mesh": "Primitives/Cube"}})");
  EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->IsVisible());
  cube->SetPosition({0, 0, -9});
  EXPECT_FALSE(cube->GetComponent<MeshRenderer>()->IsVisible());
  cube->SetLocalScale({1, 1, 30});
  EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->IsVisible());
}

TEST(Meshes, AModelPosesAlikeWithAndWithoutBoneObjects) {
  Content::MountGame("common");
  const std::string player = R"("ClipPlayer": {"model": "Models/Person", "play": "run"}})";
  auto& boned =
      *FromJson(R"({"extends": "Models/Person", )" + player)->GetComponentInChildren<SkinnedMeshRenderer>();
  auto& boneless = *FromJson(R"({"SkinnedMeshRenderer": {"mesh": "Models/Person"}, )" + player)
                        ->GetComponent<SkinnedMeshRenderer>();
  RunFor(0.3f);
  ASSERT_TRUE(boneless.Bones().empty());
  std::vector<MeshVertex> expected, actual;
  BakedPose{boneless.mesh.get(), boneless.SharedPose()->clip.get(), boneless.SharedPose()->time}.Vertices(
      expected);

  // Another mesh finds the same bones by name.
  boned.mesh = boneless.mesh;
  boned.mesh->Skin(boned.Palette(), actual);
  float moved = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_LT(glm::distance(actual[i].position, expected[i].position), 1e-3);
    moved = std::max(moved, glm::distance(actual[i].position, boned.mesh->vertices[i].position));
  }
  EXPECT_GT(moved, 0.2);
}

// A black 200 x 200 screen that shows x and y from -10 to 10.
class MeshDrawing : public testing::Test {
 protected:
  void SetUp() override {
    Display::Open({.size = {200, 200}, .mode = DisplayMode::Offscreen});
    eye = FromJson(
        R"({"Camera": {"orthographic": true, "orthographicSize": 10, "nearPlane": -100, "background": "#000000"}})");
  }
  void TearDown() override {
    Display::Close();
    Screen::SetResolution({540, 960});
  }

  static SceneObject* Shape(std::string_view mesh, Vec3 position, std::string_view material) {
    SceneObject* object = FromJson(
        fmt::format(R"({{"scale": 2, "MeshRenderer": {{"mesh": "Primitives/{}", "material": {{{}}}}}}})",
                    mesh, material));
    object->SetPosition(position);
    return object;
  }

  // Pixels painted in the first shot, and pixels where the two differ by more than a rounding.
  struct Compared {
    int painted = 0, differing = 0;
  };
  static Compared Compare(const Bitmap& first, const Bitmap& second) {
    Compared compared;
    for (int i = 0; i < first.Width() * first.Height(); ++i) {
      const Pixel a = first.Data()[i], b = second.Data()[i];
      compared.painted += a.r + a.g + a.b > 0;
      compared.differing += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    }
    return compared;
  }

  static std::string At(const Bitmap& shot, float x, float y) {
    const Pixel pixel = shot.At(RoundToInt(100 + x * 10), RoundToInt(100 - y * 10));
    return fmt::format("{:x}{:x}{:x}", (pixel.r + 8) / 17, (pixel.g + 8) / 17, (pixel.b + 8) / 17);
  }

  SceneObject* eye = nullptr;
};

TEST_F(MeshDrawing, CopiesShareACallWhateverTheirColour) {
  Shape("Cube", {0, 0, 0}, R"("color": "#ff0000", "unlit": true)");
  Shape("Cube", {0.5f, 0, 5}, R"("color": "#00ff00", "unlit": true)");
  Shape("Sphere", {50, 0, 0}, "");
  const Bitmap shot = FrameRenderer::Capture();
  EXPECT_EQ(At(shot, 0, 0), "f00");
  EXPECT_EQ(At(shot, 1.3f, 0), "0f0");
  EXPECT_EQ(FrameRenderer::DrawCalls(), 1);
}

TEST_F(MeshDrawing, SurfacesBlendCullAndFollowChanges) {
  MountFiles(
      {{"Half.svg",
        R"(<svg width="16" height="16"><rect width="16" height="16" fill="#00f"/><rect width="8" height="8" fill="#ff0"/></svg>)"},
       {"Odd.svg", R"(<svg width="12" height="12"><rect width="12" height="12" fill="#f0f"/></svg>)"}});
  Shape("Quad", {-6, 0, 0}, R"("color": "#ff0000aa", "unlit": true)");
  Shape("Quad", {-6, 0, 1}, R"("color": "#0000ff", "unlit": true, "blending": "Alpha")");
  Shape("Quad", {-3, 0, 0}, R"("unlit": true)")->SetLocalScale({-2, 2, 2});
  Shape("Quad", {0, 0, 0}, R"("unlit": true)")->SetLocalEuler({0, 180, 0});
  Shape("Quad", {3, 0, 0}, R"("unlit": true, "texture": "Half")");
  const Shared<Mesh> bent = Shape("Quad", {6, 0, 0}, R"("color": "#000000", "glow": "#00ff00")")
                                ->GetComponent<MeshRenderer>()
                                ->OwnMesh();
  // Another blending and another kind of texture: programs of their own, which take the same view.
  Shape("Quad", {-6, 5, 0}, R"("color": "#00ff00", "unlit": true)");
  Shape("Quad", {-6, 5, -1}, R"("color": "#ff0000", "unlit": true, "blending": "Additive")");
  Shape("Quad", {3, 5, 0}, R"("unlit": true, "texture": "Odd")");
  const Bitmap shot = FrameRenderer::Capture();
  EXPECT_EQ(At(shot, -6, 5), "ff0") << "added";
  EXPECT_EQ(At(shot, 3, 5), "f0f");
  EXPECT_EQ(At(shot, 3, 7.5f), "000");
  EXPECT_EQ(At(shot, -6, 0), "a05");
  EXPECT_EQ(At(shot, -3, 0), "fff") << "mirrored";
  EXPECT_EQ(At(shot, 0, 0), "000") << "from behind";
  EXPECT_EQ(At(shot, 2.5f, 0.5f), "ff0");
  EXPECT_EQ(At(shot, 3.5f, 0.5f), "00f");

  for (MeshVertex& vertex : bent->vertices) vertex.position.y += 2;
  bent->Changed();
  EXPECT_EQ(At(FrameRenderer::Capture(), 6, 4), "0f0");
}

// Draws that share a program and a mesh still each take their own light, glow and shape.
TEST_F(MeshDrawing, EachSurfaceKeepsItsOwnLightAndGlowWhateverWasDrawnBefore) {
  Shape("Quad", {-6, 0, 0}, R"("color": "#888888")");
  Shape("Quad", {-2, 0, 0}, R"("color": "#ff0000", "unlit": true)");
  Shape("Quad", {2, 0, 0}, R"("color": "#888888", "doubleSided": true)");
  Shape("Quad", {6, 0, 0}, R"("color": "#000000", "glow": "#00ff00")");
  Shape("Quad", {6, 5, 0}, R"("color": "#0000ff", "unlit": true)");
  Shape("Cube", {0, -6, 0}, R"("color": "#888888")");
  Shape("Quad", {-6, 5, 0}, R"("color": "#888888")")->SetLocalScale({-2, 2, 2});

  const auto shows = [&](std::string_view lit) {
    const Bitmap shot = FrameRenderer::Capture();
    EXPECT_EQ(FrameRenderer::DrawCalls(), 6);
    const Pixel first = shot.At(40, 100);
    for (const auto [x, y] : {std::pair{120, 100}, {40, 50}}) {
      const Pixel same = shot.At(x, y);
      EXPECT_EQ(std::tie(same.r, same.g, same.b), std::tie(first.r, first.g, first.b)) << x << ", " << y;
    }
    EXPECT_EQ(At(shot, -6, 0), lit);
    EXPECT_EQ(At(shot, -2, 0), "f00");
    EXPECT_EQ(At(shot, 6, 0), "0f0");
    EXPECT_EQ(At(shot, 6, 5), "00f");
  };
  shows("777");
  // A light of one all round leaves every colour as it is, as it does the unlit ones.
  FromJson(R"({"Lighting": {"sun": "#000000", "sky": "#ffffff", "ground": "#ffffff"}})");
  shows("888");
}

// The gradient fills what the opaque meshes leave, and blended ones lie over it.
TEST_F(MeshDrawing, ABackgroundGradientLiesBehindTheSceneAndUnderWhatIsBlended) {
  Camera& camera = *eye->GetComponent<Camera>();
  camera.background = Color::Rgb(0xff0000);
  camera.backgroundBottom = Color::Rgb(0x0000ff);
  Shape("Quad", {-5, 0, 0}, R"("color": "#00ff00", "unlit": true)");
  Shape("Quad", {5, 8, 0}, R"("color": "#ffffff80", "unlit": true)");
  const Bitmap shot = FrameRenderer::Capture();
  EXPECT_EQ(At(shot, -5, 0), "0f0");
  EXPECT_EQ(At(shot, 0, 9.5f), "f00") << "the top";
  EXPECT_EQ(At(shot, 0, -9.5f), "00f") << "the bottom";
  EXPECT_EQ(At(shot, 0, 0), "708");
  EXPECT_EQ(At(shot, 5, 8), "e88") << "half white over the gradient near its top";
}

TEST_F(MeshDrawing, LightShadowAndFog) {
  eye->SetLocalEuler({90, 0, 0});
  Shape("Plane", {}, R"("color": "#888888")")->SetLocalScale(30);
  FromJson(R"({"position": [5, 3, 0], "BlobShadow": {"size": 4, "opacity": 1, "groundHeight": 0}})");
  const Bitmap shot = FrameRenderer::Capture();
  EXPECT_EQ(At(shot, 0, 0), "888") << "what faces up keeps its colour";
  EXPECT_EQ(At(shot, 5, 0), "124");

  FromJson(R"({"Lighting": {"fog": "#ff0000", "fogStart": -2, "fogEnd": -1}})");
  EXPECT_EQ(At(FrameRenderer::Capture(), 0, 0), "f00");
}

TEST_F(MeshDrawing, EvenlyLitTrianglesLookAsTheyWouldCarryingTheirLight) {
  FromJson(R"({"Lighting": {"fog": "#3366ff", "fogStart": -4, "fogEnd": 12}})");
  std::vector<Shared<Mesh>> meshes;
  for (const auto& [x, material] :
       std::vector<std::pair<float, std::string_view>>{{-5, R"("color": "#ff8800")"},
                                                       {0, R"("color": "#22cc44", "glow": "#101010")"},
                                                       {5, R"("color": "#4488ff88")"}}) {
    SceneObject* cube = Shape("Cube", {x, 0, 0}, material);
    cube->SetLocalEuler({25, 35, 0});
    meshes.push_back(cube->GetComponent<MeshRenderer>()->OwnMesh());
    ASSERT_TRUE(meshes.back()->parts[0].faceted);
  }
  const Bitmap even = FrameRenderer::Capture();
  for (const Shared<Mesh>& mesh : meshes) mesh->parts[0].faceted = false;
  const Bitmap carried = FrameRenderer::Capture();

  const Compared compared = Compare(even, carried);
  EXPECT_GT(compared.painted, 1500);
  EXPECT_EQ(compared.differing, 0);
}

TEST_F(MeshDrawing, PosedFiguresThatShareSurfacesTakeTheCallsOfOne) {
  Content::MountGame("common");
  auto figure = [](float x, std::string_view color) {
    SceneObject* object = FromJson(fmt::format(
        R"({{"extends": "Models/Person", "scale": 4, "position": [{}, -4, 0],
             "ClipPlayer": {{"model": "Models/Person", "play": "run"}}}})",
        x));
    object->GetComponentInChildren<SkinnedMeshRenderer>()->color = *Color::Parse(color);
    return object;
  };
  SceneObject *red = figure(-5, "#ff6060"), *green = figure(5, "#60ff60");
  RunFor(0.3f);
  const Bitmap both = FrameRenderer::Capture();
  const int calls = FrameRenderer::DrawCalls();
  green->SetActive(false);
  const Bitmap left = FrameRenderer::Capture();
  EXPECT_EQ(FrameRenderer::DrawCalls(), calls);
  green->SetActive(true);
  red->SetActive(false);
  const Bitmap right = FrameRenderer::Capture();
  // Each looks as it does alone, to within the rounding of its tint.
  int differing = 0, painted = 0;
  for (int y = 0; y < both.Height(); ++y) {
    for (int x = 0; x < both.Width(); ++x) {
      const Pixel alone = (x < both.Width() / 2 ? left : right).At(x, y), seen = both.At(x, y);
      painted += alone.r + alone.g + alone.b > 0;
      differing +=
          std::abs(alone.r - seen.r) > 2 || std::abs(alone.g - seen.g) > 2 || std::abs(alone.b - seen.b) > 2;
    }
  }
  EXPECT_GT(painted, 500);
  EXPECT_EQ(differing, 0);
}

// A posed figure is merged on the processor, which leaves out the triangles facing away from the eye: from
// either kind of camera, mirrored or not, it looks as it does drawn with both sides of every triangle.
TEST_F(MeshDrawing, PosedFiguresLookTheSameWithoutTheTrianglesFacingAway) {
  Content::MountGame("common");
  SceneObject* figure = FromJson(R"({"extends": "Models/Person", "scale": 4, "position": [0, -4, 0],
                                     "ClipPlayer": {"model": "Models/Person", "play": "run"}})");
  figure->SetLocalEuler({0, 150, 0});
  RunFor(0.3f);
  auto& renderer = *figure->GetComponentInChildren<SkinnedMeshRenderer>();
  Camera& camera = *eye->GetComponent<Camera>();
  for (const bool perspective : {false, true}) {
    for (const float mirror : {1.f, -1.f}) {
      SCOPED_TRACE(fmt::format("perspective {} mirrored {}", perspective, mirror < 0));
      camera.orthographic = !perspective;
      camera.nearPlane = perspective ? 0.3f : -100.f;
      eye->SetPosition({0, perspective ? 6.f : 0.f, perspective ? -14.f : 0.f});
      eye->SetLocalEuler({perspective ? 20.f : 0.f, 0, 0});
      figure->SetLocalScale({4 * mirror, 4, 4});
      for (size_t slot = 0; slot < renderer.mesh->parts.size(); ++slot)
        renderer.OwnMaterial(slot)->doubleSided = false;
      const Bitmap culled = FrameRenderer::Capture();
      for (size_t slot = 0; slot < renderer.mesh->parts.size(); ++slot)
        renderer.OwnMaterial(slot)->doubleSided = true;
      const Bitmap both = FrameRenderer::Capture();
      const Compared compared = Compare(culled, both);
      EXPECT_GT(compared.painted, 1000);
      EXPECT_LE(compared.differing, compared.painted / 100);
    }
  }
}

// A few figures without bone objects are each posed at their own time. Their parts of one surface go to the
// driver in one call, and each figure looks to the bit as it does alone; one mirrored takes calls of its own.
TEST_F(MeshDrawing, AFewPosedFiguresTakeACallForEachSurfaceAndLookAsTheyDoAlone) {
  Content::MountGame("common");
  std::vector<SceneObject*> people;
  for (int i = 0; i < 5; ++i) {
    SceneObject* person = FromJson(R"({"SkinnedMeshRenderer": {"mesh": "Models/Person", "paintable": "Team"},
                     "ClipPlayer": {"model": "Models/Person", "play": "run"}})");
    person->SetPosition({-8.f + 4.f * static_cast<float>(i), -4, 0});
    person->SetLocalScale({i == 4 ? -3.f : 3.f, 3, 3});
    person->SetLocalEuler({0, 40.f * static_cast<float>(i), 0});
    person->GetComponent<MeshRenderer>()->color = Color::Rgb(i % 2 ? 0xff4040 : 0x40ff40);
    person->GetComponent<ClipPlayer>()->SetSpeed("run", 0.5f + 0.3f * static_cast<float>(i));
    people.push_back(person);
  }
  Frames(5);
  FrameRenderer::Draw();  // the first with figures has the driver compile what a crowd would draw with
  const Bitmap all = FrameRenderer::Capture();
  const int calls = FrameRenderer::DrawCalls();
  std::vector<int> callsAlone;
  for (size_t i = 0; i < people.size(); ++i) {
    SCOPED_TRACE(fmt::format("figure {}", i));
    for (SceneObject* person : people) person->SetActive(person == people[i]);
    const Bitmap alone = FrameRenderer::Capture();
    callsAlone.push_back(FrameRenderer::DrawCalls());
    // Its own fifth of the screen.
    int painted = 0, differing = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = static_cast<int>(i) * 40; x < static_cast<int>(i + 1) * 40; ++x) {
        painted += alone.At(x, y).r + alone.At(x, y).g > 0;
        differing += !(alone.At(x, y) == all.At(x, y));
      }
    }
    EXPECT_GT(painted, 150);
    EXPECT_EQ(differing, 0);
  }
  EXPECT_EQ(callsAlone[0], callsAlone[3]);
  EXPECT_EQ(calls, callsAlone[0] + callsAlone[4]);
}

// A mesh written every frame keeps its buffers while its size stays between half of what they hold and all of
// it, so that no frame takes new memory for it; beyond those it takes a quarter more than it needs. What was
// written last is what the buffer holds.
TEST_F(MeshDrawing, AMeshWrittenEveryFrameKeepsItsBuffersWhileItsSizeChangesALittle) {
  Gl::Geometry geometry;
  const auto bound = [] {  // the index buffer, which a write binds last
    GLint size = 0;
    glGetBufferParameteriv(GL_COPY_WRITE_BUFFER, GL_BUFFER_SIZE, &size);
    const auto* first = static_cast<const uint32_t*>(
        glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, sizeof(uint32_t), GL_MAP_READ_BIT));
    const uint32_t value = first ? *first : ~0u;
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    return std::pair<int, uint32_t>(size, value);
  };
  struct Case {
    size_t indices;
    int held;  // bytes of the index buffer afterwards
  };
  for (const Case& step : {Case{3000, 15000}, Case{2400, 15000}, Case{3750, 15000}, Case{1875, 15000},
                           Case{3751, 18755}, Case{1000, 5000}}) {
    const std::vector<MeshVertex> vertices(step.indices / 3);
    const std::vector<uint32_t> indices(step.indices, static_cast<uint32_t>(step.indices));
    geometry.Stream(vertices, indices);
    EXPECT_EQ(bound(), std::pair(step.held, static_cast<uint32_t>(step.indices))) << step.indices;
  }
}

// Forty figures take a few cells; two hundred and forty in many poses fill more pages of the sheet, which
// keep the cells drawn before them.
// A house that fades when the crowd passes behind it is drawn with a blended program, which the driver would
// finish in the frame where it first fades. While figures are in view it is compiled ahead, without a pixel
// drawn for it.
TEST_F(MeshDrawing, ASolidSurfacesBlendedProgramIsReadyBeforeItFades) {
  Content::MountGame("common");
  auto& house = *Shape("Cube", {-5, 0, 0}, R"("color": "#ff0000")")->GetComponent<MeshRenderer>();
  FromJson(R"({"SkinnedMeshRenderer": {"mesh": "Models/Person"}, "scale": 4})")->SetPosition({5, -4, 0});
  const Bitmap warming = FrameRenderer::Capture();
  const int compiled = FrameRenderer::Compiles();
  const Bitmap after = FrameRenderer::Capture();
  ASSERT_EQ(FrameRenderer::Compiles(), compiled);
  for (int i = 0; i < warming.Width() * warming.Height(); ++i)
    ASSERT_EQ(warming.Data()[i], after.Data()[i]) << "pixel " << i;
  EXPECT_EQ(At(after, 0, 0), "000");

  house.color.a = 0.5f;
  const Bitmap faded = FrameRenderer::Capture();
  EXPECT_EQ(FrameRenderer::Compiles(), compiled);
  EXPECT_GT(after.At(50, 100).r, 100);
  EXPECT_NEAR(faded.At(50, 100).r, after.At(50, 100).r / 2, 3) << "half of it over black";
}

// A software driver compiles a program for each pairing of program and state where it is first drawn. While a
// launch draws its first page, an untextured opaque surface is drawn by a program that the page compiles
// anyway, that of its textured surfaces (sampling white) or else that of its blended ones, and shadows by
// that of the screen's quads. The frames after it draw each with its own, and the pixels are the same.
class LaunchDrawing : public MeshDrawing {
 protected:
  // Seen from above: a lit box on the ground, with a shadow beside it.
  SceneObject* Ground() {
    eye->SetLocalEuler({90, 0, 0});
    Shape("Plane", {}, R"("color": "#888888")")->SetLocalScale(30);
    FromJson(R"({"position": [5, 3, 0], "BlobShadow": {"size": 4, "opacity": 1, "groundHeight": 0}})");
    SceneObject* box = Shape("Cube", {-4, 2, 0}, R"("color": "#ff8800", "glow": "#102030")");
    box->SetLocalEuler({25, 35, 0});
    return box;
  }

  // The compiles of the launch's frames, with their picture checked against a later frame's.
  static int Launch() {
    const int before = FrameRenderer::Compiles();
    const auto [launched, compiles] = RunLaunch();
    EXPECT_TRUE(launched);
    if (!launched) return compiles;
    const Bitmap after = FrameRenderer::Capture();
    EXPECT_GT(FrameRenderer::Compiles() - before, compiles) << "each pairing's own, after the launch";
    const Compared compared = Compare(after, *launched);
    EXPECT_GT(compared.painted, 10000);
    EXPECT_EQ(compared.differing, 0);
    EXPECT_EQ(At(*launched, 5, 0), "124") << "the shadow";
    return compiles;
  }
};

TEST_F(LaunchDrawing, UntexturedSurfacesTakeTheProgramOfTheTexturedOnes) {
  MountFiles({{"Half.svg", R"(<svg width="16" height="16"><rect width="16" height="16" fill="#00f"/>)"
                           R"(<rect width="8" height="8" fill="#ff0"/></svg>)"}});
  Ground();
  Shape("Cube", {0, 2, 5}, R"("texture": "Half")");
  EXPECT_EQ(Launch(), 2) << "the textured surfaces' program and the quads'";
}

TEST_F(LaunchDrawing, UntexturedSurfacesTakeTheProgramOfTheBlendedOnesWithAllTheirAlpha) {
  const Shared<Mesh> corners = Ground()->GetComponent<MeshRenderer>()->OwnMesh();
  for (MeshVertex& vertex : corners->vertices) vertex.color[3] = 100;  // which an opaque surface ignores
  corners->Changed();
  Shape("Cube", {-3, 5, 1}, R"("color": "#2288ff80")");
  EXPECT_EQ(Launch(), 3) << "the blended surfaces' program for each, and the quads'";
}

TEST_F(MeshDrawing, ACrowdOfPicturesLooksLikeItsMeshes) {
  Content::MountGame("common");
  for (const int count : {40, 240}) {
    eye->SetLocalEuler({45, count > 40 ? 35 : 30, 0});  // a new angle starts a new sheet
    std::vector<SceneObject*> people;
    for (int i = 0; i < count; ++i) {
      SceneObject* person =
          FromJson(R"({"SkinnedMeshRenderer": {"mesh": "Models/Person", "paintable": "Team"},
                                         "ClipPlayer": {"model": "Models/Person", "play": "run"}})");
      const int across = count > 40 ? 16 : 8;
      person->SetPosition(Vec3(i % across - across / 2, 0, i / across - 2) * (16.0f / across));
      person->SetLocalEuler({0, i * (count > 40 ? 15 : 45), 0});
      person->GetComponent<MeshRenderer>()->color = Color::Rgb(i % 2 ? 0xff0000 : 0x00ff00);
      if (count > 40)
        person->GetComponent<ClipPlayer>()->SetSpeed("run", 0.5f + static_cast<float>(i % 11) / 8);
      people.push_back(person);
    }
    Frames(count > 40 ? 20 : 1);
    // Pictures are used once the camera has held its angle for a frame, and a frame draws a few dozen new
    // ones.
    const Bitmap meshes = FrameRenderer::Capture();
    for (int i = 0; i < count / 40; ++i) FrameRenderer::Draw();
    const Bitmap pictures = FrameRenderer::Capture();
    // One draw for each page that holds some of them, a row of 36 cells: a few, however many figures.
    EXPECT_LE(FrameRenderer::DrawCalls(), count > 40 ? (count + 35) / 36 : 1) << count;

    int covered = 0, different = 0;
    for (int i = 0; i < 200 * 200; ++i) {
      const Pixel a = meshes.Data()[i], b = pictures.Data()[i];
      covered += a.r + a.g + a.b > 0;
      different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }
    EXPECT_GT(covered, 3000) << count;
    EXPECT_LT(different, covered / 5) << count;
    for (SceneObject* person : people) Destroy(person);
    Frames();
  }
}

}  // namespace
}  // namespace Engine
