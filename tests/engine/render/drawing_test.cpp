#include <fmt/core.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_batch.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/launch.h"

namespace Engine {

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

Shared<Sprite> Svg(int width, int height, std::string_view body, std::string_view attributes = "") {
  return std::make_shared<Sprite>(fmt::format(R"(<svg width="{}" height="{}" data-ppu="1" {}>{}</svg>)",
                                              width, height, attributes, body));
}

Shared<Sprite> Square(std::string_view fill, int side = 20) {
  return Svg(side, side, fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}"/>)", side, fill));
}

// An overlay that draws what a test tells it to.
struct Sketch : Component, IOverlay {
  void OnEnabled() override { FrameRenderer::AddOverlay(*this); }
  void OnDisabled() override { FrameRenderer::RemoveOverlay(*this); }
  void DrawOverlay(QuadBatch& batch) override { draw(batch); }
  int OverlayOrder() const override { return 0; }
  float OverlayScale() const override { return 2; }

  std::function<void(QuadBatch&)> draw = [](QuadBatch&) {};
};

// A black 100 x 100 screen on which a world unit is a pixel, from the bottom left.
class Drawing : public testing::Test {
 protected:
  static void SetUpTestSuite() { Display::Open({.size = {100, 100}, .mode = DisplayMode::Offscreen}); }
  static void TearDownTestSuite() {
    Display::Close();
    Screen::SetResolution({540, 960});
  }

  void TearDown() override { Screen::SetAspectRange(0, INFINITY); }

  static Camera& AddCamera() {
    Camera& added = *SceneObject::Create("Camera")->AddComponent<Camera>();
    added.Owner()->SetPosition({50, 50, 0});
    added.orthographic = true;
    added.orthographicSize = 50;
    added.nearPlane = -100;
    added.background = {0, 0, 0, 1};
    return added;
  }

  static SpriteRenderer& Show(Shared<Sprite> sprite, Vec3 position) {
    SpriteRenderer& renderer = *SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.Owner()->SetPosition(position);
    return renderer;
  }

  // In window pixels from the bottom left.
  static Pixel At(int x, int y) {
    return FrameRenderer::Capture().At(x, static_cast<int>(Screen::WindowSize().y) - 1 - y);
  }

  Camera& camera = AddCamera();
};

TEST(Premultiply, RoundsHalvesUpAndKeepsEachChannelWithinItsRange) {
  const struct {
    Color color;
    Blend blend;
    Pixel pixel;
  } cases[] = {
      {{1, 0.5f, 0, 0.5f}, Blend::Alpha, {128, 64, 0, 128}},  // 127.5 and 63.75
      {{0.2f, 0.6f, 1, 1}, Blend::Alpha, {51, 153, 255, 255}},
      {{1.0f / 510, 3.0f / 510, 0.0019f, 1}, Blend::Alpha, {1, 2, 0, 255}},  // a half, one and a half, less
      {{2, -1, NAN, 1}, Blend::Alpha, {255, 0, 0, 255}},
      {{1, 1, 1, 7}, Blend::Alpha, kWhite},
      {{1, 1, 1, NAN}, Blend::Alpha, {}},
      {{1, 0.5f, 0.25f, 0.8f}, Blend::Additive, {204, 102, 51, 0}},
  };
  for (const auto& [color, blend, pixel] : cases)
    EXPECT_EQ(Premultiply(color, blend), pixel)
        << color.r << " " << color.g << " " << color.b << " " << color.a;
}

TEST_F(Drawing, SpritesSortByOrderThenDepthAndShareOneCall) {
  SpriteRenderer& red = Show(Square("red"), {50, 50, -1});
  SpriteRenderer& blue = Show(Square("blue"), {50, 50, 1});
  EXPECT_EQ(At(50, 50), kRed);
  EXPECT_EQ(FrameRenderer::DrawCalls(), 1);
  blue.sortingOrder = 1;
  EXPECT_EQ(At(50, 50), kBlue);
  blue.color.a = 0.5f;
  EXPECT_NEAR(At(50, 50).r, 127, 2);
  blue.blend = Blend::Additive;
  EXPECT_EQ(At(50, 50).r, 255);
  blue.Owner()->SetActive(false);
  red.Owner()->SetActive(false);
  EXPECT_EQ(At(50, 50), kBlack);
}

TEST_F(Drawing, PicturesStandUprightOnTheirPivotAndMirror) {
  SpriteRenderer& flag =
      Show(Svg(20, 20, R"(<rect width="10" height="10" fill="red"/>)", R"(data-pivot="0 0")"), {50, 50, 0});
  EXPECT_EQ(At(55, 65), kRed);
  EXPECT_EQ(At(55, 55), kBlack);
  flag.Owner()->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(At(45, 65), kRed);
  flag.flipY = true;
  EXPECT_EQ(At(45, 35), kRed);
}

TEST_F(Drawing, TilesMeetWithoutSeamsOrTheirAtlasNeighbours) {
  Show(Square("red"), {10, 10, 0});
  const auto tile = Square("#0f0");
  for (float x : {30.3f, 30.3f + 22.6f}) Show(tile, {x, 50, 0}).Owner()->SetLocalScale(Vec3(1.13f));
  const Bitmap shot = FrameRenderer::Capture();
  for (int x = 19; x < 64; ++x) ASSERT_EQ(shot.At(x, 50), kGreen) << x;
}

TEST_F(Drawing, AnEnlargedSpriteStaysSharpAlsoAfterTheAtlasIsCleared) {
  SpriteRenderer& half = Show(Svg(16, 16, R"(<rect width="8" height="16" fill="white"/>)"), {50, 50, 0});
  FrameRenderer::Draw();
  half.Owner()->SetLocalScale(Vec3(16));
  for (int round = 0; round < 2; ++round, Atlas::Clear()) {
    EXPECT_EQ(At(48, 50), kWhite);
    EXPECT_EQ(At(51, 50), kBlack);
  }
}

// Main memory holds no pixels that the driver has, and pictures outlive what they were drawn in: a page that
// grows, a new context.
TEST_F(Drawing, PicturesSurviveAGrowingPageAndANewContextWithNoPixelsKept) {
  Atlas::Clear();
  Show(Square("red"), {30, 50, 0});
  const TextureRegion first = Square("red")->Region(1);
  EXPECT_EQ(At(30, 50), kRed);
  const Texture& page = *first.texture;
  const int height = page.Height();
  EXPECT_LT(page.Width() * height, 256 * 1024) << "a page starts small";
  EXPECT_EQ(page.HeldBytes(), 0u);

  const TextureRegion tall = Atlas::Add(Bitmap(40, 600, kBlue));
  EXPECT_EQ(tall.texture, &page);
  EXPECT_GT(page.Height(), 600);
  Sketch& canvas = *SceneObject::Create("Canvas")->AddComponent<Sketch>();
  canvas.draw = [&](QuadBatch& batch) { batch.Add(tall, {60, 40, 20, 20}, kWhite); };
  EXPECT_EQ(At(30, 50), kRed) << "what the page held before it grew";
  EXPECT_EQ(At(70, 50), kBlue);
  EXPECT_EQ(page.HeldBytes(), 0u);

  auto grass = std::make_shared<Texture>(Bitmap(4, 4, kGreen), Texture::Sampling::Clamped,
                                         [] { return Bitmap(4, 4, kGreen); });
  auto sky = std::make_shared<Texture>(Bitmap(4, 4, kBlue));
  canvas.draw = [&](QuadBatch& batch) {
    batch.Add(TextureRegion{grass.get()}, {60, 0, 20, 20}, kWhite);
    batch.Add(TextureRegion{sky.get()}, {60, 80, 20, 20}, kWhite);
  };
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(At(70, 10), kGreen) << round;
    EXPECT_EQ(At(70, 90), kBlue) << round;
    EXPECT_EQ(At(30, 50), kRed) << round;
    EXPECT_EQ(grass->HeldBytes(), 0u);
    EXPECT_EQ(sky->HeldBytes(), 4u * 4 * sizeof(Pixel)) << "one with no source keeps its own";
    Display::Close();
    Display::Open({.size = {100, 100}, .mode = DisplayMode::Offscreen});
  }
}

// A software driver compiles a shader again for each kind of texture that it samples, and pages of one kind
// share theirs.
TEST_F(Drawing, PagesHaveSidesOfPowersOfTwo) {
  Atlas::Clear();
  const TextureRegion small = Atlas::Add(Bitmap(8, 8, kBlue));
  for (int added = 0; added < 40; ++added) {
    Atlas::Add(Bitmap(100, 90, kGreen));
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(small.texture->Height())))
        << small.texture->Height();
  }
  EXPECT_GE(small.texture->Height(), 256);
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    batch.Add(small, {0, 0, 20, 20}, kWhite);
  };
  EXPECT_EQ(At(10, 10), kBlue) << "what the page held before it grew";
  EXPECT_EQ(At(10, 21), kBlack);
}

// A short page more than half full doubles after half a second that adds no pictures, as on a menu, so that
// the frame that next fills it need not also grow it; what it holds is drawn where it was.
TEST_F(Drawing, AFullishPageGrowsAheadAfterFramesThatAddNoPictures) {
  Atlas::Clear();
  const TextureRegion blue = Atlas::Add(Bitmap(8, 8, kBlue));
  const Texture& page = *blue.texture;
  const int height = page.Height();
  std::optional<TextureRegion> green;
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    batch.Add(blue, {0, 0, 20, 20}, kWhite);
    if (green) batch.Add(*green, {40, 0, 20, 20}, kWhite);
  };
  const auto quietFrames = [](int count) {
    for (int frame = 0; frame < count; ++frame) FrameRenderer::Draw();
  };
  EXPECT_EQ(At(10, 10), kBlue);
  quietFrames(40);
  EXPECT_EQ(page.Height(), height) << "a page with room to spare stays";

  green = Atlas::Add(Bitmap(20, height * 3 / 4, kGreen));
  ASSERT_EQ(green->texture, &page);
  EXPECT_EQ(At(50, 10), kGreen);
  quietFrames(28);
  Atlas::Add(Bitmap(2, 2, kRed));  // starts the wait again
  quietFrames(29);
  EXPECT_EQ(page.Height(), height) << "not while pictures keep coming";
  EXPECT_EQ(At(50, 10), kGreen);
  EXPECT_EQ(page.Height(), height * 2);
  EXPECT_EQ(page.HeldBytes(), 0u) << "the driver has the grown page";
  EXPECT_EQ(At(10, 10), kBlue);
  EXPECT_EQ(At(50, 10), kGreen);
  Atlas::Add(Bitmap(2, 2, kRed));
  quietFrames(40);
  EXPECT_EQ(page.Height(), height * 2) << "a page half full or less stays";
}

// A software driver compiles a program for each pairing of program and state where it is first drawn. While
// a launch draws its first page, a screen's quads are drawn by one program for each kind of texture (that of
// the world's quads, on the near plane), and the frame after it compiles each pairing's own. The pixels are
// the same either way.
TEST_F(Drawing, AScreensQuadsDrawTheSamePixelsWhileTheirOwnProgramsWait) {
  Display::Close();
  Display::Open({.size = {100, 100}, .mode = DisplayMode::Offscreen});  // no program compiled
  Screen::SetResolution({300, 300});                                    // room for large quads
  Atlas::Clear();
  Bitmap halves(800, 40, kRed);
  halves.Paste(400, 0, Bitmap(400, 40, kGreen));
  const TextureRegion white = Atlas::White(), wide = Atlas::Add(halves);  // of its own
  const TextureRegion glass = Atlas::Add(Bitmap(8, 8, Premultiply(Color{0, 0, 1, 0.5f})));
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    batch.Add(white, {0, 0, 300, 300}, {60, 60, 60, 255});  // flat, large and opaque: unblended
    batch.Add(white, {0, 0, 180, 180}, Premultiply(Color{1, 0, 0, 0.4f}));  // flat, large and blended
    batch.Add(wide, {0, 195, 300, 60}, kWhite);                             // opaque and large: unblended
    batch.Add(glass, {210, 30, 60, 60}, kWhite);                            // small, blended, of one colour
    const auto corner = [&](float x, float y, Pixel color) {
      return QuadVertex{{x, y, 0}, white.uvMin, color};
    };
    batch.Add(*white.texture, {corner(0, 270, kBlack), corner(0, 300, kBlack), corner(300, 300, kWhite),
                               corner(300, 270, kWhite)});
  };
  const auto [launched, compiles] = Testing::RunLaunch();
  ASSERT_TRUE(launched);
  EXPECT_EQ(compiles, 2) << "the launch's frames, for the page and the large picture";
  const int afterLaunch = FrameRenderer::Compiles();
  for (int frame = 0; frame < 2; ++frame) {
    const Bitmap shot = FrameRenderer::Capture();
    for (int i = 0; i < shot.Width() * shot.Height(); ++i) {
      ASSERT_EQ(shot.Data()[i], launched->Data()[i]) << "frame " << frame << ", pixel " << i;
    }
  }
  EXPECT_EQ(FrameRenderer::Compiles() - afterLaunch, 4)
      << "the flat, the flat blended, the unblended picture and the shaded across";
  EXPECT_NEAR(At(90, 90).r, 138, 2) << "red over grey";
  EXPECT_EQ(At(90, 225), kRed);
  EXPECT_EQ(At(210, 225), kGreen);
  EXPECT_NEAR(At(240, 60).b, 158, 2) << "blue over grey";
  EXPECT_GT(At(297, 285).g, 240);
  Screen::SetResolution({100, 100});
}

// Calls back when a camera draws its scene, while a test listens.
struct ProbePass : ScenePass {
  bool Prepare(const View&) override { return static_cast<bool>(drawn); }
  void Draw(const View&) override { drawn(); }

  static inline std::function<void()> drawn;
};

// A glyph new to the frame is written into a page that the scene has drawn with, which a software driver can
// do only after finishing the scene so far. So the overlays are gathered first and their pages written before
// the cameras draw; they are still drawn over the scene, however many quads they hold.
TEST_F(Drawing, OverlaysPicturesReachTheirPageBeforeTheCamerasDrawAndAnyNumberOfQuadsIsDrawn) {
  Atlas::Clear();
  Show(Square("red"), {30, 50, 0});
  const Texture& page = *Square("red")->Region(1).texture;
  FrameRenderer::Capture();  // the scene's own pictures
  int frame = 0;
  std::vector<std::pair<int, size_t>> seen;  // the frames gathered and the page's pixels still to hand over
  static const bool added = (FrameRenderer::AddPass(std::make_unique<ProbePass>()), true);
  ASSERT_TRUE(added);
  ProbePass::drawn = [&] { seen.emplace_back(frame, page.HeldBytes()); };
  const std::unique_ptr<void, void (*)(void*)> stopListening(&seen, [](void*) { ProbePass::drawn = {}; });

  constexpr int kQuads = 40000;  // more than 16-bit indices can number in one draw
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    const TextureRegion added = Atlas::Add(Bitmap(4, 4, frame++ % 2 ? kGreen : kBlue));
    ASSERT_EQ(added.texture, &page);
    for (int i = 0; i < kQuads - 1; ++i) batch.Add(Atlas::White(), {0, 0, 10, 10}, i < 20000 ? kRed : kWhite);
    batch.Add(added, {60, 40, 20, 20}, kWhite);
  };
  for (const Pixel color : {kBlue, kGreen}) {
    const Bitmap shot = FrameRenderer::Capture();
    EXPECT_EQ(shot.At(70, 49), color)
        << "the last quad, in the third chunk, with the picture new to its frame";
    EXPECT_EQ(shot.At(5, 94), kWhite) << "the quads of the second chunk, over the first";
    EXPECT_EQ(shot.At(30, 49), kRed) << "the scene under them";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::pair(frame, size_t{0}))
        << "the camera drew with the frame's pictures on its page";
  }
}

TEST_F(Drawing, SkippingTheClearPartsOfALargePictureLosesNothing) {
  Screen::SetResolution({400, 400});
  camera.orthographicSize = 200;
  const auto hill = Svg(
      400, 400,
      R"(<circle cx="250" cy="190" r="90" fill="#0f0"/><rect y="250" width="400" height="150" fill="red"/>)");
  SpriteRenderer& banded = Show(hill, {50, 50, 0});
  const Bitmap skipped = FrameRenderer::Capture();
  banded.sprite = nullptr;
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    batch.Add(hill->Region(1), {0, 0, 400, 400}, kWhite);
  };
  const Bitmap whole = FrameRenderer::Capture();
  Screen::SetResolution({100, 100});

  EXPECT_EQ(whole.At(399, 399), kRed);
  for (int i = 0; i < 400 * 400; ++i)
    ASSERT_NEAR(skipped.Data()[i].g + skipped.Data()[i].r, whole.Data()[i].g + whole.Data()[i].r, 3) << i;
}

TEST_F(Drawing, GradientsMayBeGivenInFractionsOfTheirShape) {
  Show(
      Svg(100, 100,
          R"svg(<linearGradient id="g" x2="0" y2="1"><stop stop-color="#000"/><stop offset="1" stop-color="#fff"/>
      </linearGradient><rect width="100" height="100" fill="url(#g)"/>)svg"),
      {50, 50, 0});
  EXPECT_NEAR(At(10, 50).r, 127, 6);
}

TEST_F(Drawing, NineSliceKeepsItsBorders) {
  const auto frame = Svg(
      30, 30,
      R"(<rect width="30" height="30" fill="red"/><rect x="5" y="5" width="20" height="20" fill="blue"/>)",
      R"(data-border="10")");
  Show(frame, {50, 50, 0}).size = Vec2(100, 60);
  EXPECT_EQ(At(4, 50), kRed);
  EXPECT_EQ(At(5, 50), kBlue);
  EXPECT_EQ(At(50, 75), kRed);
  EXPECT_EQ(At(50, 74), kBlue);
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  Camera& top = AddCamera();
  top.depth = 1;
  top.clear = CameraClear::Nothing;
  top.cullingMask = LayerMask::Only(3);
  camera.cullingMask = ~top.cullingMask;
  camera.backgroundBottom = Color{0, 0, 1, 1};
  Show(Square("red"), {50, 50, 5}).Owner()->SetLayer(3);
  Show(Square("#0f0", 40), {50, 50, 0});
  EXPECT_EQ(At(50, 50), kRed);
  EXPECT_EQ(At(35, 50), kGreen);
  EXPECT_GT(At(0, 0).b, 250);
  EXPECT_LT(At(0, 99).b, 5);
  top.depth = -1;
  EXPECT_EQ(At(50, 50), kGreen);
}

TEST_F(Drawing, ClipsNestAndEnd) {
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [](QuadBatch& batch) {
    batch.PushClip({0, 0, 50, 100});
    batch.PushClip({0, 0, 100, 50});
    batch.Add(Atlas::White(), {-100, -100, 300, 300}, kRed);
    batch.PopClip();
    batch.Add(Atlas::White(), {0, 90, 100, 10}, kGreen);
    batch.PopClip();
    batch.Add(Atlas::White(), {90, 40, 10, 10}, kBlue);
  };
  EXPECT_EQ(At(49, 49), kRed);
  EXPECT_EQ(At(50, 10), kBlack);
  EXPECT_EQ(At(10, 50), kBlack);
  EXPECT_EQ(At(10, 95), kGreen);
  EXPECT_EQ(At(60, 95), kBlack);
  EXPECT_EQ(At(95, 45), kBlue);
}

// Quads of one colour and quads shaded from corner to corner share a call, and each looks as given.
TEST_F(Drawing, QuadsShadedAcrossShareACallWithQuadsOfOneColour) {
  const TextureRegion white = Atlas::White();
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    const auto corner = [&](float x, float y, Pixel color) {
      return QuadVertex{{x, y, 0}, white.uvMin, color};
    };
    batch.Add(white, {0, 0, 10, 10}, kRed);
    batch.Add(*white.texture, {corner(0, 20, kBlack), corner(0, 30, kBlack), corner(100, 30, kWhite),
                               corner(100, 20, kWhite)});
    batch.Add(white, {0, 40, 10, 10}, kGreen);
  };
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(5, 45), kGreen);
  EXPECT_NEAR(At(50, 25).g, 127, 4);
  EXPECT_LT(At(2, 25).g, 10);
  EXPECT_GT(At(97, 25).g, 245);
  EXPECT_EQ(FrameRenderer::DrawCalls(), 1);
}

// Each kind of texture, blending and view is drawn by a program of its own: each takes the view of its batch
// and the coordinates of its texture, whichever drew last.
TEST_F(Drawing, QuadsOfEveryKindOfTextureTakeTheirBatchsViewAndTheirTexturesCoordinates) {
  const auto halves = [](int width, int height, Pixel left, Pixel right) {
    Bitmap bitmap(width, height, left);
    bitmap.Paste(width / 2, 0, Bitmap(width - width / 2, height, right));
    return std::make_shared<Texture>(bitmap);
  };
  const Shared<Texture> square = halves(4, 4, kRed, kGreen);  // sides of a power of two
  const Shared<Texture> odd = halves(6, 3, kBlue, kWhite);    // sides of none
  // A page that has grown from 4 x 4: its pictures' coordinates count from the page as it was.
  const Shared<Texture> grown = halves(8, 8, kBlue, kRed);
  grown->uvUnits = Vec2(4);
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [&](QuadBatch& batch) {
    for (const float shift : {0.0f, 50.0f}) {
      const View screen = View::OfScreen();
      Mat4 moved(1);
      moved[3].x = shift;
      batch.Begin(screen.viewProjection * moved, screen.viewport);
      for (const Texture* texture : {square.get(), grown.get(), square.get(), odd.get()}) {
        const float y = texture == odd.get() ? 60 : texture == grown.get() ? 30 : 0;
        batch.Add(TextureRegion{.texture = texture}, {0, y, 40, 20}, kWhite);
      }
      // Opaque and large: drawn unblended.
      batch.Add(TextureRegion{.texture = square.get(), .opaque = true}, {0, 85, 40, 15}, kWhite);
    }
  };
  for (const int shift : {0, 50}) {
    EXPECT_EQ(At(shift + 5, 10), kRed) << shift;
    EXPECT_EQ(At(shift + 35, 10), kGreen) << shift;
    EXPECT_EQ(At(shift + 5, 40), kBlue) << "the grown page's first 4 x 4, at " << shift;
    EXPECT_EQ(At(shift + 25, 40), kBlue) << shift;
    EXPECT_EQ(At(shift + 5, 70), kBlue) << shift;
    EXPECT_EQ(At(shift + 35, 70), kWhite) << shift;
    EXPECT_EQ(At(shift + 35, 90), kGreen) << shift;
    EXPECT_EQ(At(shift + 45, 10), kBlack) << shift;
  }
}

TEST_F(Drawing, EffectsInTheUiTakeItsScaleAndOrder) {
  Sketch& canvas = *SceneObject::Create("Canvas")->AddComponent<Sketch>();
  ParticleSystem& spark = *SceneObject::Create("Spark")->AddComponent<ParticleSystem>();
  spark.Owner()->SetPosition({50, 50, 0});
  spark.sprites = {Square("red")};
  spark.size = {20, 20};
  spark.ui = true;
  spark.Emit(1);
  canvas.draw = [](QuadBatch& batch) { batch.Add(Atlas::White(), {0, 0, 100, 100}, kBlue); };
  EXPECT_EQ(At(68, 50), kRed);
  spark.sortingOrder = -1;
  EXPECT_EQ(At(50, 50), kBlue);

  spark.Owner()->SetParent(canvas.Owner());
  canvas.draw = [](QuadBatch&) {};
  EXPECT_EQ(At(50, 50), kBlack) << "only its canvas draws it";
}

TEST_F(Drawing, AFramedScreenDrawsInItsBoxOverItsDimmedBackdrop) {
  Screen::SetAspectRange(2, 3);  // a 100 x 50 box in the middle of the window
  camera.orthographicSize = 25;
  camera.background = {0, 1, 0, 1};
  Show(Square("blue", 10), {100, 75, 0});
  SceneObject::Create("Canvas")->AddComponent<Sketch>()->draw = [](QuadBatch& batch) {
    batch.Add(Atlas::White(), {0, 0, 10, 10}, kWhite);  // the frame's corner
  };
  EXPECT_EQ(Screen::Size(), Vec2(100, 50));
  EXPECT_EQ(At(2, 27), kWhite);
  EXPECT_EQ(At(2, 73), kGreen);
  EXPECT_EQ(At(50, 50), kGreen);
  EXPECT_EQ(At(97, 72), kBlue) << "the world's corner is the frame's";
  for (const auto [x, y] : {std::pair(50, 5), std::pair(50, 95)}) {
    const Pixel band = At(x, y);
    EXPECT_TRUE(band.g > 150 && band.g < 230 && band.r == 0) << "the backdrop, dimmed, at " << y;
  }
  EXPECT_LT(At(50, 23).g, At(50, 5).g) << "the frame casts a shadow";
  EXPECT_EQ(Display::WindowToScreen({30, 40}), Vec2(30, 35)) << "pointers land in the frame";

  camera.fillsWindow = true;  // the same view, and the world beyond it around the frame
  Show(Square("red", 10), {50, 5, 0});
  EXPECT_EQ(At(97, 72), kBlue);
  EXPECT_EQ(At(50, 5), kRed);
  EXPECT_EQ(At(4, 7), kGreen) << "other overlays keep to the frame";
  EXPECT_EQ(At(50, 95), kGreen);
  EXPECT_EQ(At(2, 27), kWhite) << "the UI stays in the frame";

  SceneObject::Create("Dimmer")->AddComponent<Sketch>()->draw = [](QuadBatch& batch) {
    batch.Add(Atlas::White(), {2, -20, 5, 5}, kWhite);  // cut to the frame: unseen
    batch.PushOuterClip({0, -25, 100, 100});            // the window, in screen pixels
    batch.Add(Atlas::White(), {60, -40, 80, 30}, kBlue);
    batch.PopClip();
  };
  EXPECT_EQ(At(95, 5), kBlue) << "an outer clip reaches the band";
  EXPECT_EQ(At(50, 5), kRed);
  EXPECT_EQ(At(4, 7), kGreen) << "other overlays keep to the frame";
  const Vec3 below = camera.ScreenToWorldPoint({50, -20, 0});
  EXPECT_NEAR(below.x, 50, 1e-3);
  EXPECT_NEAR(below.y, 5, 1e-3);
}

TEST_F(Drawing, ALinesTextureScrolls) {
  Bitmap dash(8, 1, kRed);
  dash.Paste(4, 0, Bitmap(4, 1, kBlue));
  LineRenderer& line = *SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line.points = {{0, 50, 0}, {100, 50, 0}};
  line.startWidth = line.endWidth = 10;
  line.texture = std::make_shared<Texture>(dash, Texture::Sampling::Tiled);
  line.textureLength = 40;
  EXPECT_EQ(At(50, 54), kRed);
  EXPECT_EQ(At(50, 55), kBlack);
  line.textureOffset.x = 0.5f;
  EXPECT_EQ(At(50, 54), kBlue);
}

// Far away, a tiled texture shows the mean of its colours, not a flicker of some of them.
TEST_F(Drawing, ATiledTextureDrawnSmallShowsItsSmallerLevels) {
  Bitmap checks(8, 2, kRed);
  for (int x = 1; x < 8; x += 2) checks.Paste(x, 0, Bitmap(1, 2, kBlue));
  LineRenderer& line = *SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line.points = {{0, 50, 0}, {100, 50, 0}};
  line.startWidth = line.endWidth = 2;
  line.texture = std::make_shared<Texture>(checks, Texture::Sampling::Tiled);
  line.textureLength = 1;  // eight texels a pixel along the line
  for (const int x : {20, 50, 80}) {
    const Pixel seen = At(x, 50);
    EXPECT_NEAR(seen.r, 128, 2) << x;
    EXPECT_EQ(seen.g, 0) << x;
    EXPECT_NEAR(seen.b, 128, 2) << x;
  }
}

TEST_F(Drawing, TheDebugGuiTakesTypingAndClicksAndGoesWhenNotCalled) {
  struct Console : Component {
    void OnFrame() override {
      DebugGui::BeginWindow(0, {0, 0, 100, 100}, "Console");
      DebugGui::TextField("Line", {5, 25, 90, 30}, line, true);
      clicks += DebugGui::Button({5, 60, 90, 30}, "Send");
      DebugGui::EndWindow();
    }
    std::string line;
    int clicks = 0;
  };
  Console& console = *SceneObject::Create("Console")->AddComponent<Console>();
  const auto send = [](std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Inject(event);
    for (int i = 0; i < 4; ++i) Scene::Step(0.016f);
  };
  send({});
  send({InputEvent::Text("sl")});
  EXPECT_EQ(console.line, "sl");
  EXPECT_TRUE(Input::IsTyping());
  console.line = "slomo";
  send({});
  send({InputEvent::Text(" 22")});
  send({InputEvent::KeyDown("Backspace"), InputEvent::KeyUp("Backspace")});
  EXPECT_EQ(console.line, "slomo 2");
  send({InputEvent::MouseMove({50, 25})});
  send({InputEvent::KeyDown("MouseLeft"), InputEvent::KeyUp("MouseLeft")});
  EXPECT_EQ(console.clicks, 1);
  send({InputEvent::Text("5")});
  EXPECT_EQ(console.line, "slomo 25") << "the field takes the focus back without selecting its text";
  EXPECT_NE(At(10, 25), kBlack);

  console.Owner()->SetActive(false);
  send({});
  EXPECT_EQ(At(10, 25), kBlack);
  EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Engine
