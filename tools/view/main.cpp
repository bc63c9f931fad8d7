// qavo-view: draws models and 3D templates side by side, as a game would light and pose them.

#include <CLI/CLI.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/program.h"
#include "engine/content/content_roots.h"
#include "engine/install.h"
#include "engine/platform/display.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh/lighting.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/model_file.h"

namespace Engine {
namespace {

constexpr int kSheetWidth = 1600;  // pixels, at most
constexpr float kFieldOfView = 25;

// The defaults give one cell for each path: time 0, seen from one heading. Angles are in degrees.
struct Options {
  std::string out, game, clip;
  std::vector<std::string> paths;
  std::vector<float> times{0}, yaws{150};
  float pitch = 20, zoom = 1;
};

// Around the meshes at rest.
BoundingSphere BoundsOf(const SceneObject& object) {
  // Starts inside out, so the first vertex sets both corners. If there is none it stays that way,
  // which the check after the loop detects.
  BoundingBox box{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    for (const Vec3& position : renderer->mesh ? renderer->mesh->Positions() : std::vector<Vec3>()) {
      // World positions, so the placement and scale of child objects count.
      box.min = glm::min(box.min, renderer->Owner()->ToWorldPoint(position));
      box.max = glm::max(box.max, renderer->Owner()->ToWorldPoint(position));
    }
  }
  if (box.min.x > box.max.x) throw std::runtime_error(fmt::format("{} shows no mesh", object.name));
  // Half the box's diagonal reaches its corners: a box of 2 x 2 x 1 gives a radius of 1.5.
  return {box.Center(), glm::length(box.Size()) / 2};
}

void Pose(SceneObject& object, const std::string& path, const std::string& clip, float time) {
  // A bare model file gets a player for its clip, while a template relies on the players and
  // animators it brings along.
  if (const Shared<ModelFile> model = Resources::Load<ModelFile>(path); model && !clip.empty()) {
    object.GetOrAddComponent<ClipPlayer>()->model = model;
  }
  bool found = clip.empty();
  // The |= does not stop at the first success, so all players that know the clip start it. It is
  // an error only if none does.
  for (ClipPlayer* player : object.GetComponentsInChildren<ClipPlayer>()) found |= player->Play(clip);
  for (Animator* animator : object.GetComponentsInChildren<Animator>()) found |= animator->Play(clip);
  if (!found) throw std::runtime_error(fmt::format("{} has no clip or state \"{}\"", path, clip));
  for (AnimationPlayer* player : object.GetComponentsInChildren<AnimationPlayer>()) player->Update(time);
}

// Makes a fresh instance for each shot and destroys it afterwards, so no pose carries over into
// the next cell.
Bitmap Shoot(const Options& options, const std::string& path, float time, float yaw) {
  SceneObject* object = Instantiate(Resources::LoadTemplate(path));
  if (!object) throw std::runtime_error(fmt::format("{} is neither a model nor a template", path));
  object->SetActive(true);
  // Leaves the camera made below as the one that draws.
  for (Camera* own : object->GetComponentsInChildren<Camera>()) own->SetEnabled(false);
  // Measured before posing, so that all times of a clip are framed alike and its movement can be
  // compared from cell to cell.
  const BoundingSphere bounds = BoundsOf(*object);
  Pose(*object, path, options.clip, time);

  SceneObject* eye = SceneObject::Create("Camera");
  // The sine puts the sphere exactly against the edges of the view: at 25 degrees, a radius of 1
  // needs a distance of 4.62.
  const float distance = bounds.radius / std::sin(kFieldOfView / 2 * kDegToRad);
  eye->SetLocalEuler({options.pitch, yaw, 0});
  // Comes after the rotation, since Forward depends on it.
  eye->SetPosition(bounds.center - eye->Forward() * distance);
  Camera& camera = *eye->AddComponent<Camera>();
  // Zooming narrows the angle and leaves the camera in place, so the perspective stays the same.
  camera.fieldOfView = kFieldOfView / options.zoom;
  // Both planes scale with the distance and leave room for a pose that reaches beyond the sphere
  // at rest. At distance 4.62 the sphere spans 3.62 to 5.62, and the planes lie at about 1.16 and
  // 9.24.
  camera.nearPlane = distance / 4;
  camera.farPlane = distance * 2;
  // The sun turns with the camera, so each heading is lit from the same side of the picture.
  eye->AddComponent<Lighting>()->sunDirection = Euler(0, yaw + 20, 0) * Light().sunDirection;
  camera.backgroundBottom = Color::Rgb(0xe4f2ff);

  Bitmap shot = FrameRenderer::Capture();
  // Both must be gone before the next shot, or they would still be in the scene when it is
  // captured.
  DestroyNow(eye);
  DestroyNow(object);
  return shot;
}

Bitmap DrawSheet(const Options& options) {
  const auto count = static_cast<int>(options.paths.size() * options.times.size() * options.yaws.size());
  // Up to 4 cells share one row; beyond that the grid has at least 4 columns. 6 cells make 4
  // columns of 400 pixels and 2 rows.
  const int columns = std::min(count, std::max(4, static_cast<int>(std::ceil(std::sqrt(count)))));
  const int cell = std::min(800, kSheetWidth / columns);
  // Shots are drawn at twice the cell's side and then shrunk, so four drawn pixels go into each
  // one on the sheet.
  Display::Open({.size = {2 * cell, 2 * cell}, .mode = DisplayMode::Offscreen});

  Bitmap sheet(columns * cell, (count + columns - 1) / columns * cell, {255, 255, 255, 255});
  int index = 0;
  for (const std::string& path : options.paths) {
    for (const float yaw : options.yaws) {
      // The innermost loop, so the times of one heading follow one another like the frames of a
      // film.
      for (const float time : options.times) {
        const Bitmap shot = Shoot(options, path, time, yaw).Shrunk(cell, cell);
        for (int y = 0; y < cell; ++y) {
          // Copies one row of the shot. With 4 columns of 400, index 5 starts at x 400 and y 400.
          std::copy_n(&shot.At(0, y), cell, &sheet.At(index % columns * cell, index / columns * cell + y));
        }
        ++index;
      }
    }
    size_t triangles = 0;
    // Counts on the template, inactive parts included, so the total can be higher than what the
    // picture shows.
    for (const MeshRenderer* renderer :
         Resources::LoadTemplate(path)->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
      if (renderer->mesh) triangles += renderer->mesh->indices.size() / 3;
    }
    fmt::print("{}: {} triangles\n", path, triangles);
  }
  Scene::Reset();
  Display::Close();
  return sheet;
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Draws models and 3D templates: a cell for each of them, each angle and each time.");
  app.add_option("out", options.out, "The PNG to write")->required();
  app.add_option("game", options.game, "Whose content to use, or common")->required();
  app.add_option("paths", options.paths, "Such as Models/Person")->required();
  app.add_option("--clip", options.clip, "A clip or an animator's state");
  app.add_option("--time", options.times, "Seconds into it, such as 0,0.2,0.4")->delimiter(',');
  app.add_option("--yaw", options.yaws, "The camera's headings; 180 faces the model's front")->delimiter(',');
  app.add_option("--pitch", options.pitch, "How far the camera looks down");
  app.add_option("--zoom", options.zoom)->check(CLI::Range(0.2, 100.0));
  // Returns from Run with the parser's exit code after --help or a bad argument.
  CLI11_PARSE(app, argc, argv);
  if (!options.out.ends_with(".png")) throw std::runtime_error("The first argument must end in .png");

  // It has the engine's components only, and passes over those of the games.
  Log::SetHandler([](const LogEntry& entry) {
    // Set before Install and MountGame, so that what they log passes through this filter too.
    if (entry.text.find("is not a known component") == std::string::npos)
      fmt::print(stderr, "{}\n", entry.text);
  });
  Install();
  // Must come before DrawSheet, which loads the paths from the mounted content.
  if (!Content::MountGame(options.game))
    throw std::runtime_error(fmt::format("There is no game {}", options.game));
  if (!DrawSheet(options).SavePng(options.out)) throw std::runtime_error(options.out + " cannot be written");
  return 0;
}

}  // namespace
}  // namespace Engine

int main(int argc, char** argv) { return Engine::RunProgram(&Engine::Run, argc, argv); }
