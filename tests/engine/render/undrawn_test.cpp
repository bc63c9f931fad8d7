// What the drawing classes answer with no display.

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

class Undrawn : public testing::Test {
 protected:
  // Steps the scene by hundredths of a second. The loop ends at a thousandth rather than at zero,
  // so that what rounding leaves after many subtractions does not add a step: 0.1 gives ten steps.
  static void Pass(float seconds) {
    for (; seconds > 0.001f; seconds -= 0.01f) Scene::Step(0.01f);
  }
};

TEST_F(Undrawn, ASpriteReadsItsMeasuresFromTheRoot) {
  // The commented-out tag must not be taken for the root, and both kinds of quotes have to work.
  // At 50 pixels to the unit the picture is 4 by 2 units, and a pivot a quarter of the way along
  // puts its left edge at -1.
  const Sprite sprite(R"(<?xml version="1.0"?><!-- <svg width="1"> -->
      <svg viewBox="0 0 200 100" data-pivot='0.25, 0' data-ppu="50"
           data-border="1 2 3 4"></svg>)");
  EXPECT_EQ(sprite.Size(), Vec2(200, 100));
  EXPECT_EQ(sprite.Bounds().x, -1);
  EXPECT_EQ(sprite.Bounds().h, 2);
  EXPECT_EQ(sprite.border.top, 2);
  EXPECT_EQ(sprite.border.bottom, 4);
}

TEST_F(Undrawn, UnsoundPicturesAreRefused) {
  // The list goes from bytes that are no picture, through pictures without a usable size, to SVG
  // with too few numbers in a data attribute, an eight-digit fill or a text element. The
  // constructor has to throw for each.
  for (const char* bytes :
       {"", "plain text", "\x89PNG and no more", "<svg></svg>", R"(<svg width="0" height="9"></svg>)",
        R"(<svg width="9" height="9" data-border="5"></svg>)",
        R"(<svg width="9" height="9" data-pivot="1"></svg>)",
        R"(<svg width="9" height="9"><rect fill="#ff000080"/></svg>)",
        R"(<svg width="9" height="9"><text x="1">Hi</text></svg>)"}) {
    EXPECT_THROW(Sprite{bytes}, std::runtime_error) << bytes;
  }
}

TEST_F(Undrawn, TheAtlasDropsPiledUpPicturesButNotThoseThatEveryFrameNeeds) {
  const Bitmap large(4096, 4096);
  Atlas::Clear();
  unsigned addedIn = 0;
  int additions = 0;
  for (int frame = 0; frame < 5; ++frame) {
    Atlas::Trim();
    // A generation other than the one seen a frame ago means that the atlas has dropped its
    // pictures, so the picture is added again. Two additions in five frames are the first one and
    // one after a drop; more would mean that the atlas keeps throwing out what the next frame
    // needs.
    if (std::exchange(addedIn, Atlas::Generation()) == Atlas::Generation()) continue;
    Atlas::Add(large);
    ++additions;
  }
  EXPECT_EQ(additions, 2);
  // The atlas is shared by the whole process, so the large picture is not left in it for later
  // tests.
  Atlas::Clear();
}

TEST_F(Undrawn, ProjectionRaysAndDrawingAgree) {
  Camera& camera = *SceneObject::Create("Camera")->AddComponent<Camera>();
  camera.Owner()->SetPosition({1, 8, -6});
  camera.Owner()->SetRotation(Euler(40, 20, 0));
  camera.rect = {0.25f, 0, 0.75f, 0.5f};
  const Vec3 point(4, 1, 2);
  // Odd variants are orthographic, and the last two hold the width, so the four cover each pairing
  // of the two settings.
  for (int variant = 0; variant < 4; ++variant) {
    camera.orthographic = variant % 2 == 1;
    camera.keepWidthFrom = variant < 2 ? 0 : 50;  // opens up the picture on any screen
    const Vec3 screen = camera.WorldToScreenPoint(point);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);

    const Ray ray = camera.ScreenPointToRay(Vec2(screen));
    // The direction is measured from the ray's own origin, not from the camera's position, because
    // the rays of an orthographic camera start at different points.
    EXPECT_LT(glm::distance(glm::normalize(point - ray.origin), ray.direction), 1e-3f);

    const Vec4 clip = camera.CurrentView().viewProjection * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the picture; halving and adding 0.5 turns that into the 0
    // to 1 of viewport points.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewportPoint(point))),
              1e-4f);
  }
}

TEST_F(Undrawn, ANarrowScreenKeepsTheWidthOfTheAspectItWasMadeFor) {
  Camera& camera = *SceneObject::Create("Camera")->AddComponent<Camera>();
  camera.fieldOfView = 90;  // one unit high and as wide as the aspect, one unit away
  const float aspect = camera.Aspect();
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    camera.orthographicSize = 1;
    // Returns the top right corner of what the camera sees one unit away, which is half the width
    // and half the height, after checking that the same point lands on the corner (1, 1) of the
    // drawn picture.
    const auto halfSeen = [&](float keepWidthFrom) {
      camera.keepWidthFrom = keepWidthFrom;
      const Vec2 corner(camera.ViewportToWorldPoint({1, 1, 1}));
      // The drawing follows at once.
      const Vec4 clip = camera.CurrentView().viewProjection * Vec4(corner, 1, 1);
      EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(1)), 1e-4f) << keepWidthFrom;
      return corner;
    };
    EXPECT_LT(glm::distance(halfSeen(0), Vec2(aspect, 1)), 1e-4f);
    EXPECT_LT(glm::distance(halfSeen(aspect / 2), Vec2(aspect, 1)), 1e-4f);
    // The aspect of the screen is fixed, so seeing twice the width means seeing twice the height
    // as well. Asking for half the aspect, above, changes nothing, as the screen already shows
    // more than that.
    EXPECT_LT(glm::distance(halfSeen(aspect * 2), Vec2(aspect * 2, 2)), 1e-4f);
  }
}

TEST_F(Undrawn, VisibilityFollowsTheFrustumAndTheMask) {
  Camera& camera = *SceneObject::Create("Camera")->AddComponent<Camera>();
  SpriteRenderer& renderer = *SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  renderer.sprite = std::make_shared<Sprite>(R"(<svg width="100" height="100"></svg>)");
  const auto visibleAt = [&](Vec3 position) {
    renderer.Owner()->SetPosition(position);
    return renderer.IsVisible();
  };
  EXPECT_TRUE(visibleAt({0, 6, 10}));
  EXPECT_FALSE(visibleAt({0, 7, 10}));
  // Behind the camera, so out of a perspective view; the negative near plane below lets the
  // orthographic one reach back to it.
  EXPECT_FALSE(visibleAt({0, 0, -50}));
  camera.orthographic = true;
  camera.nearPlane = -100;
  EXPECT_TRUE(visibleAt({0, 0, -50}));
  camera.cullingMask = LayerMask::Only(1);
  EXPECT_FALSE(visibleAt({0, 0, -50}));
}

TEST_F(Undrawn, ParticlesBurstFlowPauseAndEnd) {
  ParticleSystem& parent = *SceneObject::Create("Effect")->AddComponent<ParticleSystem>();
  ParticleSystem& child = *SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
  child.Owner()->SetParent(parent.Owner());
  parent.burst = 5;
  child.rate = 10;
  child.loop = true;

  // 0.55 seconds at ten a second is five and a half particles. Stopping halfway between two
  // emissions keeps rounding from tipping the count.
  Pass(0.55f);
  EXPECT_EQ(parent.ParticleCount(), 5);
  EXPECT_EQ(child.ParticleCount(), 5);

  parent.Pause();
  Pass(2);
  // Pausing the parent holds the child too: otherwise it would have gone on emitting for two
  // seconds.
  EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 10);

  parent.Play();
  Pass(2);
  EXPECT_FALSE(parent.IsPlaying());
  // A looping child settles where as many particles end as begin: ten a second, with ten alive, is
  // a life of one second.
  EXPECT_EQ(child.ParticleCount(), 10);

  parent.Stop();
  Pass(0.5f);
  // Stopping ends the emission, but a system counts as playing until its last particle is gone,
  // about a second later.
  EXPECT_TRUE(child.IsPlaying());
  Pass(0.6f);
  EXPECT_FALSE(child.IsPlaying());

  // With false the children are left out, so the child stays empty.
  parent.Play(false);
  Pass(0.1f);
  EXPECT_EQ(parent.ParticleCount(), 5);
  EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(Undrawn, AnEffectStoppedAsItAppearsShowsNothing) {
  ParticleSystem& effect = *SceneObject::Create("Effect")->AddComponent<ParticleSystem>();
  effect.burst = 5;
  effect.Owner()->SetActive(false);
  effect.Owner()->SetActive(true);
  // No step has passed since the object was shown, so the burst must not be left waiting for the
  // next one.
  effect.Stop();
  Pass(0.1f);
  EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(Undrawn, ATrailKeepsOnlyTheRecentWayAndForgetsItWhenHidden) {
  TrailRenderer& trail = *SceneObject::Create("Comet")->AddComponent<TrailRenderer>();
  trail.time = 0.25f;
  for (float x = 1; x <= 10; ++x) {
    trail.Owner()->SetPosition({x, 0, 0});
    Scene::Step(0.1f);
  }
  EXPECT_EQ(trail.WorldPoints().front().x, 10);
  // The points run from the newest to the oldest. With a tenth of a second between them, 10, 9 and
  // 8 are 0, 0.1 and 0.2 seconds old, while 7, at 0.3, is past the limit of 0.25.
  EXPECT_EQ(trail.WorldPoints().back().x, 8);
  trail.Owner()->SetActive(false);
  EXPECT_TRUE(trail.WorldPoints().empty());
}

}  // namespace
}  // namespace Engine
