// What the scene, sorting and batching cost over the least that the driver needs for the same picture.

#include <cmath>
#include <vector>

#include "bench.h"
#include "engine/base/time.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace Engine::Bench {
namespace {

// Fills the 40 x 50 grid exactly. Cells are 13.5 x 19.2 pixels, smaller than a sprite, so
// neighbours overlap and blending has work to do.
constexpr int kCount = 2000;
constexpr int kSide = 32;
constexpr float kStep = 1.0f / 60;
constexpr float kDegreesPerSecond = 90;
// Must equal the size that OpenWindow asks for, since both versions turn pixels into view units
// with it.
const Vec2 kWindow(540, 960);
const Color kTint{1, 1, 1, 0.5f};

constexpr char kPicture[] = R"(<svg width="32" height="32" data-ppu="1">
  <rect x="1" y="1" width="30" height="30" rx="6" fill="#fb3" stroke="#a50" stroke-width="2"/></svg>)";

// In pixels from the window's centre, on a 40 x 50 grid.
Vec2 PlaceOf(int index) { return ((Vec2(index % 40, index / 40) + 0.5f) / Vec2(40, 50) - 0.5f) * kWindow; }

class Spinner : public Component {
 public:
  float degrees = 0;

 private:
  void OnFrame() override {
    // 1.5 degrees for a step of 1/60 s, the same as `turned` gains per frame in the floor version.
    degrees += kDegreesPerSecond * Time::Delta();
    Owner()->SetLocalRotation(AngleAxis(degrees, kForward));
  }
};

void Sprites() {
  OpenWindow();
  Camera& camera = *SceneObject::Create("Camera")->AddComponent<Camera>();
  camera.orthographic = true;
  // Half the height, so one unit is one pixel, which agrees with the picture's data-ppu of 1.
  camera.orthographicSize = kWindow.y / 2;
  // Sprites lie at z = 0, in the camera's own plane, so the view has to begin behind it.
  camera.nearPlane = -1;

  // One sprite shared by all renderers.
  const auto sprite = std::make_shared<Sprite>(kPicture);
  for (int i = 0; i < kCount; ++i) {
    SceneObject& object = *SceneObject::Create("Sprite");
    object.SetPosition({PlaceOf(i), 0});
    object.AddComponent<Spinner>()->degrees = i;
    SpriteRenderer& renderer = *object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.color = kTint;
  }
  TimeFrames([] { Scene::Step(kStep, true); });
  Scene::Reset();
}

void SpritesFloor() {
  OpenWindow();
  const Texture texture(Picture(kPicture).Rasterize(kSide, kSide));
  // The sampler uniform is not set and so reads texture unit 0, where this texture has to stay
  // bound.
  texture.Bind();
  // Multiplying all four channels by 0.5 does the work of kTint for colours with alpha already
  // multiplied in, which is what the GL_ONE blend below expects.
  glUseProgram(Gl::BuildProgram(R"(
      layout(location = 0) in vec4 corner;
      out vec2 uv;
      void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); })",
                                R"(
      uniform sampler2D picture;
      in vec2 uv;
      out vec4 result;
      void main() { result = texture(picture, uv) * 0.5; })"));

  std::vector<Vec4> corners(kCount * 4);
  std::vector<uint16_t> indices;
  for (int i = 0; i < kCount; ++i) {
    // Two triangles for each sprite: sprite 1 gives 4, 5, 6 and 4, 6, 7. The highest index is
    // 7999; 16 bits would last for 16384 sprites.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(i * 4 + corner));
  }
  // With no buffer bound, GL reads the vector's own memory at each draw, so `corners` may be
  // rewritten but not resized.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
  glEnableVertexAttribArray(0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  float turned = 0;
  TimeFrames([&] {
    turned += kDegreesPerSecond * kStep;
    for (int i = 0; i < kCount; ++i) {
      const float angle = glm::radians(i + turned);
      // Half the sprite's width along its turned x axis; `up` is the same vector a quarter turn
      // further.
      const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (kSide / 2.0f), up(-right.y, right.x);
      // From pixels around the centre to clip space: x = 270 becomes 270 * 2 / 540 = 1, the right
      // edge.
      const auto at = [&](Vec2 offset) { return (PlaceOf(i) + offset) * 2.0f / kWindow; };
      // The lower corners take v = 1 and the upper ones v = 0, because the picture's first row is
      // its top.
      corners[i * 4 + 0] = {at(-right - up), 0, 1};
      corners[i * 4 + 1] = {at(-right + up), 0, 0};
      corners[i * 4 + 2] = {at(right + up), 1, 0};
      corners[i * 4 + 3] = {at(right - up), 1, 1};
    }
    Display::Present();  // the frame before, as the engine does
    glClear(GL_COLOR_BUFFER_BIT);
    // The whole picture in one call. Triangles blend in index order, so later sprites lie over
    // earlier ones.
    glDrawElements(GL_TRIANGLES, kCount * 6, GL_UNSIGNED_SHORT, indices.data());
  });
}

const Command kSprites("sprites", Sprites);
const Command kSpritesFloor("sprites-floor", SpritesFloor);

}  // namespace
}  // namespace Engine::Bench
