// What the scene, culling and batching cost over one hand-written draw call, and two scenes as heavy as the
// games'.

#include <chrono>

#include "bench.h"
#include "engine/animation/clip_player.h"
#include "engine/content/content_roots.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh/blob_shadow.h"
#include "engine/render/mesh/lighting.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"

namespace Engine::Bench {
namespace {

constexpr int kCubes = 1000;
constexpr float kStep = 1.0f / 60;
constexpr float kDegreesPerSecond = 60;

// Integer division makes 40 rows of 25, centred on the origin: cube 0 lies at (-21.6, 0, -35.1)
// and cube 999 at (21.6, 0, 35.1).
Vec3 PlaceOf(int cube) { return Vec3(cube % 25 - 12, 0, cube / 25 - 19.5f) * 1.8f; }

// The axis already has length 1, as 0.36 + 0.64 = 1.
Quat TurnOf(float degrees) { return AngleAxis(degrees, Vec3(0.6f, 0.8f, 0)); }

// The reference points into the scene, so it must not be used after Scene::Reset.
Camera& AddCamera(Vec3 position, Vec3 euler) {
  SceneObject* object = SceneObject::Create("Camera");
  object->SetPosition(position);
  object->SetLocalEuler(euler);
  Camera& camera = *object->AddComponent<Camera>();
  camera.fieldOfView = 70;
  return camera;
}

SceneObject* AddShape(Primitive shape, Vec3 position, Vec3 size, Color color) {
  SceneObject* object = SceneObject::Create("Shape");
  object->SetPosition(position);
  object->SetLocalScale(size);
  MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh(shape);
  renderer->color = color;
  return object;
}

// Times the scene, then prints how much of that was not drawing.
void TimeScene() {
  TimeFrames([] { Scene::Step(kStep, true); });
  const auto start = std::chrono::steady_clock::now();
  // As many steps as TimeFrames times, on the same scene, which moves on from where the drawn
  // frames left it. Without the draw flag, what remains is the logic, to set against ms_per_frame.
  for (int i = 0; i < 200; ++i) Scene::Step(kStep);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  fmt::print("logic_ms {:.3f}\ndraw_calls {}\n", spent.count() / 200, FrameRenderer::DrawCalls());
  Scene::Reset();
}

class Tumbler : public Component {
 public:
  float degrees = 0;

 private:
  // The sum is kept in `degrees` and the rotation is set afresh from it, so rounding does not
  // build up in the quaternion. A step of 1/60 s adds one degree.
  void OnFrame() override { Owner()->SetLocalRotation(TurnOf(degrees += kDegreesPerSecond * Time::Delta())); }
};

// Goes round in a small circle.
class Stroller : public Component {
  void OnFrame() override {
    // Turns first and then moves along the new heading. At 90 degrees and 2 units a second a round
    // takes 4 seconds, on a circle of radius 2 / (pi / 2), about 1.27.
    Owner()->Rotate({0, 90 * Time::Delta(), 0});
    Owner()->SetPosition(Owner()->Position() + Owner()->Forward() * (2 * Time::Delta()));
  }
};

void Meshes() {
  OpenWindow();
  AddCamera({0, 60, 0}, {90, 0, 0});
  // Each cube starts one degree further than the one before, just as the floor version computes
  // it, so the two draw the same poses.
  for (int i = 0; i < kCubes; ++i)
    AddShape(Primitive::Cube, PlaceOf(i), Vec3(1), {})->AddComponent<Tumbler>()->degrees = i;
  TimeScene();
}

void MeshesFloor() {
  OpenWindow();
  // Borrows the view from a camera placed as in Meshes, so both cover the same pixels. The matrix
  // is copied once, as the camera does not move.
  const Mat4 viewProjection = AddCamera({0, 60, 0}, {90, 0, 0}).CurrentView().viewProjection;
  // The position attribute gets three floats and GL fills in w = 1, which lets the model matrix
  // translate it. A mat4 input takes four locations, here 2 to 5. Normals go through the model
  // matrix itself, which is right while the models only turn and move.
  const GLuint program =
      Gl::BuildProgram(R"(
      layout(location = 0) in vec4 position;
      layout(location = 1) in vec3 normal;
      layout(location = 2) in mat4 model;
      uniform mat4 viewProjection;
      out vec3 shade;
      void main() {
        gl_Position = viewProjection * (model * position);
        shade = vec3(0.65 + 0.35 * max(dot(mat3(model) * normal, vec3(-0.45, 0.8, -0.4)), 0.0));
      })",
                       "in vec3 shade; out vec4 result; void main() { result = vec4(shade, 1.0); }");
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);

  const Mesh& cube = *PrimitiveMesh(Primitive::Cube);
  std::vector<Mat4> models(kCubes);
  // No buffer is bound, so these are addresses in the program's own memory that GL reads at each
  // draw. The mesh and `models` must therefore stay alive and must not be reallocated while frames
  // run.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), &cube.vertices[0].position);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), &cube.vertices[0].normal);
  // GL takes a matrix as four vec4 columns. The divisor of 1 moves on to the next matrix per cube
  // instead of per vertex.
  for (int column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), &models[0][column]);
    glVertexAttribDivisor(2 + column, 1);
  }
  for (int attribute = 0; attribute < 6; ++attribute) glEnableVertexAttribArray(attribute);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Must match the winding of the mesh's triangles, or culling would drop the faces towards the
  // camera and keep those behind.
  glFrontFace(GL_CW);

  float turned = 0;
  TimeFrames([&] {
    turned += kDegreesPerSecond * kStep;
    // Rewriting the array in place is fine between frames, because a draw from the program's
    // memory has read it by the time it returns.
    for (int i = 0; i < kCubes; ++i) models[i] = Compose(PlaceOf(i), TurnOf(i + turned), Vec3(1));
    Display::Present();  // the frame before, as the engine does
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawElementsInstanced(GL_TRIANGLES, cube.indices.size(), GL_UNSIGNED_INT, cube.indices.data(), kCubes);
  });
  Scene::Reset();
}

Color TeamColor(int team) {
  constexpr uint32_t kColors[] = {0x35a7ff, 0xff4d5a, 0xffc61a, 0x3ed65c, 0xb65cff,
                                  0xff8a1f, 0x14dcd0, 0xff6fc4, 0x4a55f0, 0xa8e022};
  // Ten colours, then round again: team 12 looks like team 2. A team must not be negative, as the
  // remainder would be too.
  return Color::Rgb(kColors[team % 10]);
}

// Blocks 12 apart, each with a house and a tree.
void AddTown() {
  AddShape(Primitive::Plane, {}, Vec3(300), Color::Rgb(0xd9dee8));
  for (int i = 0; i < 225; ++i) {
    // A grid of 15 by 15, from (-78, 0, -78) to (90, 0, 90). The shift by 6 keeps the origin off
    // the lots: with slabs 7 wide, a street 5 wide runs along x = 0, where Street puts its camera
    // and walkers.
    const Vec3 lot = Vec3(i % 15 - 7, 0, i / 15 - 7) * 12.0f + Vec3(6, 0, 6);
    AddShape(Primitive::Cube, lot, {7, 0.2f, 7}, Color::Rgb(0xa6e08a));
    AddShape(Primitive::Cube, lot + Vec3(-1, 1.5f, 1), Vec3(3), Color::Rgb(0xfff1d6));
    AddShape(Primitive::Cone, lot + Vec3(-1, 3.8f, 1), {4.6f, 1.6f, 4.6f}, Lerp(TeamColor(i), {}, 0.3f));
    AddShape(Primitive::Cylinder, lot + Vec3(2, 0.6f, -2), {0.4f, 1.2f, 0.4f}, Color::Rgb(0xa9713f));
    AddShape(Primitive::Sphere, lot + Vec3(2, 2, -2), Vec3(2), Color::Rgb(0x56c55a));
  }
}

// The person must already have a skinned renderer, on itself or on a child, because the last lines
// look it up and use it at once.
void AddWalker(SceneObject* person, Vec3 position, int index, int team) {
  person->SetPosition(position);
  // Neighbours face 37 degrees apart, so they do not move in step: walker 9 starts at 333 and
  // walker 10 at 370 - 360 = 10.
  person->SetLocalEuler({0, index * 37 % 360, 0});
  person->AddComponent<Stroller>();
  person->AddComponent<BlobShadow>()->size = Vec2(1.2f);
  person->AddComponent<ClipPlayer>([&](ClipPlayer& player) {
    player.model = Resources::Load<ModelFile>("Models/Person");
    player.play = index % 4 == 0 ? "walk" : "run";
    player.stagger = true;
  });
  auto* renderer = person->GetComponentInChildren<SkinnedMeshRenderer>();
  renderer->paintable = "Team";
  // A new material for each walker, even where team colours repeat, so repainting one would leave
  // the others alone.
  auto paint = std::make_shared<Material>();
  paint->color = TeamColor(team);
  renderer->SetMaterial(paint);
}

// 1,500 walkers without bone objects, all in view of an orthographic camera.
void Figures() {
  OpenWindow();
  Content::MountGame("common");
  Camera& camera = AddCamera({}, {50, 30, 0});
  camera.orthographic = true;
  camera.orthographicSize = 32;
  // The camera stands in the middle of the crowd. An orthographic view may start behind its
  // camera, and this keeps the walkers and houses there in the picture.
  camera.nearPlane = -100;
  AddTown();
  for (int i = 0; i < 1500; ++i) {
    SceneObject* person = SceneObject::Create("Person");
    // Has to come before AddWalker, which looks for this renderer.
    person->AddComponent<SkinnedMeshRenderer>()->mesh = Resources::Load<Mesh>("Models/Person");
    // 60 rows of 25, turned by the camera's own 30 degrees so that the rows lie square to the
    // view. Dividing by 150 gives ten teams, each a block of six rows.
    AddWalker(person, Euler(0, 30, 0) * Vec3(i % 25 - 12, 0, i / 25 - 30) * 1.3f, i, i / 150);
  }
  TimeScene();
}

// A street seen from eye height, in fog, with 16 walkers that have bone objects.
void Street() {
  OpenWindow();
  // Replaces the upright 540 x 960 of OpenWindow with a wide picture.
  Screen::SetResolution({960, 540});
  Content::MountGame("common");
  Camera& camera = AddCamera({0, 2.2f, -40}, {5, 12, 0});
  camera.backgroundBottom = Color::Rgb(0xffffff);
  camera.Owner()->AddComponent<Lighting>()->fog = Color::Rgb(0xbfddf8);
  AddTown();
  for (int i = 0; i < 16; ++i) {
    // Three abreast on the street, from z = -35 to z = -5, so the nearest is 5 units past the
    // camera. With 16 teams and ten colours, walkers 10 to 15 repeat the first six.
    AddWalker(Instantiate(Resources::LoadTemplate("Models/Person")), {i % 3 - 1, 0, i * 2 - 35}, i, i);
  }
  TimeScene();
}

const Command kMeshes("meshes", Meshes);
const Command kMeshesFloor("meshes-floor", MeshesFloor);
const Command kFigures("figures", Figures);
const Command kStreet("street", Street);

}  // namespace
}  // namespace Engine::Bench
