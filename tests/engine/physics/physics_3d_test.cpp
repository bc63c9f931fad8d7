/*
 * Checks the 3D physics in three ways: small scenes whose outcome can be worked out by hand,
 * random crowds compared with a plain search over all pairs, and a grid kept up to date compared
 * with one built afresh. Navigation is tested on the same kind of scene, with colliders as
 * obstacles. The helpers create an object and return its component, to which a body or a probe is
 * then added. Random tests use fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/world/grid.h"
#include "engine/physics3d/world/proxy.h"
#include "engine/render/mesh/mesh.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using Names = std::vector<std::string>;

struct Probe : Component, IContactListener {
  void OnTriggerEnter(Collider& other) override {
    entered.push_back(other.Owner()->name);
    // Logged first, as the hook may destroy the other object.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider&) override { ++exits; }
  void OnCollisionEnter(const Collision& collision) override { normals.push_back(collision.normal); }

  Names entered;
  std::vector<Vec3> normals;
  int exits = 0;
  std::function<void(Collider&)> onEnter;
};

template <class T>
T* Make(std::string name, Vec3 at, SceneObject* parent = nullptr) {
  SceneObject* object = SceneObject::Create(std::move(name), parent);
  // The position is relative to the parent if there is one, and is set before the component is
  // added.
  object->SetLocalPosition(at);
  return object->AddComponent<T>();
}

BoxCollider* Box(std::string name, Vec3 at, Vec3 size = Vec3(1)) {
  auto* box = Make<BoxCollider>(std::move(name), at);
  box->size = size;
  return box;
}

BoxCollider* Ground() { return Box("Ground", {0, -0.5f, 0}, {60, 1, 60}); }

SphereCollider* Trigger(std::string name, Vec3 at, float radius = 1, SceneObject* parent = nullptr) {
  auto* sphere = Make<SphereCollider>(std::move(name), at, parent);
  sphere->radius = radius;
  sphere->isTrigger = true;
  return sphere;
}

// Four faces, 2 wide at the bottom and 1 high.
MeshCollider* Pyramid(Vec3 at, bool convex) {
  auto* collider = Make<MeshCollider>("Pyramid", at);
  collider->convex = convex;
  collider->mesh = std::make_shared<Mesh>();
  for (Vec3 corner : {Vec3(0, 1, 0), Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    collider->mesh->vertices.push_back({corner});
  }
  // Triangles run counter-clockwise seen from outside. None covers the bottom, so unless the
  // collider is convex the shape is an open shell.
  collider->mesh->indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
  return collider;
}

Rigidbody* BodyOn(Component* on, bool useGravity = true) {
  return on->Owner()->AddComponent<Rigidbody>([&](auto& body) { body.useGravity = useGravity; });
}

Rigidbody* Walker(Vec3 feet) {
  auto* capsule = Make<CapsuleCollider>("Walker", feet);
  // Raising the capsule by one puts the object's own position at the feet, so a walker on level
  // ground at 0 has y 0.
  capsule->center = kUp;
  Rigidbody* body = BodyOn(capsule);
  body->isWalker = true;
  return body;
}

Probe* ProbeOn(Component* on) { return on->Owner()->AddComponent<Probe>(); }

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.03f) {
  // The tolerance is a distance in space, not a margin for each axis.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Physics3D, RaysHitEachShapeButNotFromInside) {
  Box("Box", {0, 0, 0})->Owner()->SetLocalScale({1, 2, 1});
  Trigger("Sphere", {10, 0, 0});
  Make<CapsuleCollider>("Capsule", {20, 0, 0})->axis = 0;
  Pyramid({30, 0, 0}, true);
  Pyramid({40, 0, 0}, false);
  const float half = std::sqrt(0.5f);
  const struct {
    float x, height;
    Vec3 normal;
  } cases[] = {{0.2f, 1, kUp},
               {10.6f, 0.8f, {0.6f, 0.8f, 0}},
               {20.3f, 0.5f, kUp},
               {20.8f, 0.4f, {0.6f, 0.8f, 0}},
               {30.5f, 0.5f, {half, half, 0}},
               {40.5f, 0.5f, {half, half, 0}}};
  for (const auto& [x, height, normal] : cases) {
    SCOPED_TRACE(x);
    const auto hit = Physics::Raycast({{x, 5, 0}, -kUp});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->point, {x, height, 0}));
    EXPECT_TRUE(Near(hit->normal, normal, 0.1f));
    // A line that stops 0.1 short of the surface misses, and so does a ray that starts 0.1 beneath
    // it, whether inside a solid or under the open mesh.
    EXPECT_FALSE(Physics::Linecast({x, 5, 0}, {x, height + 0.1f, 0}));
    EXPECT_FALSE(Physics::Raycast({{x, height - 0.1f, 0}, -kUp}));
    EXPECT_TRUE(Physics::CheckSphere({x, height + 0.1f, 0}, 0.2f));
    // On the 45 degree slopes, 0.4 straight up is still 0.28 from the surface, beyond the radius
    // of 0.2.
    EXPECT_FALSE(Physics::CheckSphere({x, height + 0.4f, 0}, 0.2f));
  }
  RunFor(0.1f);
  // The ray starts inside the box, which is passed over. The sphere is a trigger, so ignoring
  // triggers lets the ray go on to the capsule's end at 19.
  EXPECT_EQ(Physics::Raycast({{0, 0, 0}, kRight})->collider->Owner()->name, "Sphere");
  EXPECT_EQ(Physics::Raycast({{0, 0, 0}, kRight}, 99, LayerMask::All(), Triggers::Ignore)->distance, 19);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kRight}, 99, LayerMask::Of({"Unit"})));
}

TEST(Physics3D, OverlapsAndTriggersAgreeWithBruteForce) {
  std::mt19937 random(5);
  auto range = [&](float most) { return std::uniform_real_distribution<float>(-most, most)(random); };
  std::vector<SphereCollider*> spheres;
  for (int i = 0; i < 400; ++i) {
    // Two far clusters share the grid's buckets, and a few giants fit in none.
    const Vec3 at(range(25) + (i % 2 ? 4096 : 0), range(2), range(25));
    // Every 97th sphere has a radius of 30, the others between 0.2 and 1.8.
    spheres.push_back(Trigger(std::to_string(i), at, i % 97 == 0 ? 30 : 1 + range(0.8f)));
    spheres.back()->Owner()->SetLayer(i % 3);
    BodyOn(spheres.back(), false);
    ProbeOn(spheres.back());
  }
  PhysicsSettings::Current().SetMeet(1, 2, false);
  RunFor(0.1f);
  for (SphereCollider* sphere : spheres) {
    const Vec3 at = sphere->Owner()->Position();
    Names expected;
    size_t touched = 0;
    for (SphereCollider* other : spheres) {
      if (glm::distance(at, other->Owner()->Position()) > sphere->radius + other->radius) continue;
      ++touched;
      // Layers are 0, 1 and 2, so the product is 2 just for the pair 1 and 2, which was told not
      // to meet.
      if (other != sphere && sphere->Owner()->Layer() * other->Owner()->Layer() != 2) {
        expected.push_back(other->Owner()->name);
      }
    }
    // The order counts too: enters are expected in the order in which the spheres were created.
    ASSERT_EQ(sphere->GetComponent<Probe>()->entered, expected);
    // A query takes no notice of which layers meet, and it finds the sphere itself, so both are
    // included in this count.
    ASSERT_EQ(Physics::OverlapSphere(at, sphere->radius).size(), touched);
    Handle<Collider> nearest[2];
    // With room for two, the result is cut to the nearest, and the first must be the sphere itself
    // at distance 0.
    ASSERT_EQ(Physics::OverlapSphere(at, sphere->radius, nearest), std::min<size_t>(2, touched));
    ASSERT_EQ(nearest[0].Get(), sphere);
  }
}

TEST(Physics3D, CollidersAndBodiesThatComeAndGoAreFoundAsTheyStand) {
  // As in a crowd: every step some leave or join from anywhere in the lists, change team, lose their body or
  // get it back, or are destroyed, and new ones arrive.
  std::mt19937 random(9);
  auto range = [&](float most) { return std::uniform_real_distribution<float>(-most, most)(random); };
  // Handles turn empty once their object is destroyed, so the list can keep its dead entries and
  // the loops skip them.
  std::vector<Handle<SphereCollider>> spheres;
  auto add = [&] {
    spheres.push_back(Trigger(std::to_string(spheres.size()), {range(12), 0, range(12)}, 0.5f + range(0.4f)));
    BodyOn(spheres.back(), false);
  };
  for (int i = 0; i < 300; ++i) add();
  for (int step = 0; step < 40; ++step) {
    for (size_t i = 0; i < spheres.size(); ++i) {
      SphereCollider* sphere = spheres[i];
      if (!sphere) continue;
      SceneObject& object = *sphere->Owner();
      auto* body = object.GetComponent<Rigidbody>();
      // As 7 and 29 share no factor, the changes are scattered over the list and shift with the
      // step. The first case takes spheres 0, 29 and 58 in step 0, but 12, 41 and 70 in step 1.
      switch ((i * 7 + step * 3) % 29) {
        case 0: sphere->SetEnabled(!sphere->Enabled()); break;
        case 1: object.SetLayer((object.Layer() + 1) % 3); break;
        case 2: body->SetEnabled(!body->Enabled()); break;
        case 3:
          if (step % 3 == 0) DestroyNow(&object);
          break;
        default: break;
      }
    }
    // New ones are added after the loop above, so it never walks a list that is growing.
    if (step % 4 == 0) {
      for (int i = 0; i < 5; ++i) add();
    }
    Frames();
    for (SphereCollider* sphere : spheres) {
      if (!sphere || !sphere->Enabled()) continue;
      const Vec3 at = sphere->Owner()->Position();
      size_t touched = 0;
      for (SphereCollider* other : spheres) {
        // Being enabled is all that counts here. A sphere that changed layer or whose body is
        // switched off must still be found.
        if (other && other->Enabled() &&
            glm::distance(at, other->Owner()->Position()) <= sphere->radius + other->radius)
          ++touched;
      }
      ASSERT_EQ(Physics::OverlapSphere(at, sphere->radius).size(), touched) << "step " << step;
    }
  }
}

TEST(Physics3D, AGridFollowsMovesAndMembersAsIfBuiltAfresh) {
  // What a query finds, and in what order: the order decides how a crowd's pushes add up. A query may pass
  // over the colliders of serials up to its own, which renew as the colliders change.
  using Sim3D::Grid, Sim3D::Proxy;
  // Serials start at 1 and grow with each new or renewed proxy, so asking for those after 0 leaves
  // none out.
  uint32_t serials = 0;
  std::mt19937 random(7);
  auto range = [&](float most) { return std::uniform_real_distribution<float>(-most, most)(random); };
  // Keeps each proxy alive after it has left the list below, so that one may rejoin and no plain
  // pointer dangles.
  std::vector<std::unique_ptr<Proxy>> owned;
  auto make = [&] {
    auto& proxy = *owned.emplace_back(std::make_unique<Proxy>());
    // A few giants fit in no cell, and a second crowd far away shares the buckets of the first.
    const size_t i = owned.size();
    const float half = i % 50 == 0 ? 40 : 1;
    proxy.bounds = Aabb::Around(Vec3(range(30) + (i % 3 ? 0 : 1024), 0, range(30)), Vec3(half));
    proxy.serial = ++serials;
    return &proxy;
  };
  std::vector<Proxy*> proxies;
  for (int i = 0; i < 300; ++i) proxies.push_back(make());
  Grid followed, fresh;
  followed.Build(proxies);
  auto found = [&](const Grid& grid, const Aabb& box, uint32_t after) {
    std::vector<const Proxy*> seen;
    grid.Query(
        box, [&](Proxy& proxy) { seen.push_back(&proxy); }, after);
    return seen;
  };
  auto compare = [&](const std::string& when, bool wholly) {
    fresh.Build(proxies);
    for (const Proxy* proxy : proxies) {
      // A margin of 0 asks about close neighbours, while 60 covers a whole cluster as first laid
      // out, since its centres lie within 30 of the middle on each axis.
      for (const float margin : {0.f, 3.f, 60.f}) {
        const Aabb box = proxy->bounds.Grown(margin);
        const std::vector<const Proxy*> all = found(fresh, box, 0);
        ASSERT_EQ(found(followed, box, 0), all) << when;
        std::vector<const Proxy*> later;
        // Copying keeps the order, so the filtered query has to return the same sequence with the
        // earlier serials left out.
        std::ranges::copy_if(all, std::back_inserter(later),
                             [&](const Proxy* other) { return other->serial > proxy->serial; });
        ASSERT_EQ(found(followed, box, proxy->serial), later) << when;
        // Each that meets the box, once, whatever cells and buckets the two share (checked now and then).
        if (!wholly) continue;
        std::vector<const Proxy*> meeting, sorted = all;
        std::ranges::copy_if(proxies, std::back_inserter(meeting),
                             [&](const Proxy* other) { return other->bounds.Intersects(box); });
        // The list and the grid have different orders, so both are sorted by address. A proxy
        // reported twice would still show, as the lengths would differ.
        std::ranges::sort(meeting);
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, meeting) << when;
      }
    }
  };
  int updated = 0;
  for (int step = 0; step < 60; ++step) {
    // Bounds move by up to 1.5 on each axis without a new serial, so the grid must notice the move
    // by itself.
    for (Proxy* proxy : proxies) proxy->bounds = proxy->bounds.Moved(Vec3(range(1.5f), 0, range(1.5f)));
    for (int renewed = 0; renewed < 5; ++renewed) proxies[random() % proxies.size()]->serial = ++serials;
    // Some leave from anywhere, and some join at the end: new ones, and one that left before.
    if (step >= 20) {
      for (int leaving = step % 4; leaving > 0; --leaving)
        proxies.erase(proxies.begin() + static_cast<long>(random() % proxies.size()));
      for (int joining = step % 3; joining > 0; --joining) proxies.push_back(make());
      // The one picked may never have left. The next line then takes it off again, because a proxy
      // must not be listed twice.
      if (step % 5 == 0) proxies.push_back(owned[random() % 300].get());
      if (std::ranges::count(proxies, proxies.back()) > 1) proxies.pop_back();
    }
    // When the update declines, the grid has to be built again before it is queried.
    if (followed.Update(proxies)) {
      ++updated;
    } else {
      followed.Build(proxies);
    }
    compare("step " + std::to_string(step), step % 4 == 0);
  }
  // Without this the test would also pass if the grid declined each time and were always rebuilt.
  EXPECT_GE(updated, 50);

  // A giant that shrinks, the last giants leaving, another order, or no colliders at all: each either updates
  // or asks for a build.
  auto isGiant = [](Proxy* proxy) { return proxy->bounds.Size().x > 10; };
  // The changes build on each other and their order matters: the first needs a giant in the list,
  // the second removes those that remain, and the last adds to a list that has just been emptied.
  const std::function<void()> changes[] = {[&] {
                                             Proxy* giant = *std::ranges::find_if(proxies, isGiant);
                                             giant->bounds = Aabb::Around(giant->bounds.Center(), Vec3(0.5f));
                                           },
                                           [&] { std::erase_if(proxies, isGiant); },
                                           [&] { std::swap(proxies[3], proxies[4]); },
                                           [&] { std::swap(proxies[proxies.size() - 2], proxies.back()); },
                                           [&] { proxies.clear(); },
                                           [&] { proxies.push_back(make()); }};
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    if (!followed.Update(proxies)) followed.Build(proxies);
    compare("change " + std::to_string(i), true);
  }
}

TEST(Physics3D, AChangeEntersAfreshAndCallbacksMayChangeAnything) {
  Rigidbody* unit = Walker({0, 0, 0});
  unit->useGravity = false;
  SphereCollider* attack = Trigger("Attack", {50, 0, 0});
  RunFor(0.1f);
  // The sphere was in the world without a body, and now becomes part of the unit's.
  attack->Owner()->SetParent(unit->Owner());
  attack->Owner()->SetLocalPosition({3, 0, 0});
  Probe *onSphere = ProbeOn(attack), *onBody = ProbeOn(unit);
  Trigger("Gift", {4, 0, 0});
  const std::function<void()> changes[] = {[] {}, [&] { attack->radius = 1.5f; },
                                           [&] { attack->Owner()->SetLayer("Team"); },
                                           [&] { attack->SetEnabled(false), attack->SetEnabled(true); }};
  size_t enters = 0;
  for (const auto& change : changes) {
    change();
    RunFor(0.2f);
    // The first run enters the gift because the attack has just arrived. After that, a new radius,
    // a new layer and a switch off and on must each cause one more enter, though the two overlap
    // throughout.
    EXPECT_EQ(onSphere->entered.size(), ++enters);
  }
  EXPECT_EQ(onBody->entered, onSphere->entered);
  // One exit before each repeated enter, and none before the first.
  EXPECT_EQ(onBody->exits, 3);

  onBody->entered.clear();
  Trigger("First", {3, 0, 0});
  SceneObject* second = Trigger("Second", {3, 0, 0})->Owner();
  onBody->onEnter = [&](Collider& other) {
    if (other.Owner()->name != "First") return;
    DestroyNow(second);
    DestroyNow(other.Owner());
    // A hundred new colliders make the engine's lists grow while it is still handing out
    // callbacks.
    for (int i = 0; i < 100; ++i) Trigger("Far", {i, 90, 0});
    Trigger("Spawned", {3, 0, 0});
    // The attack, the gift and the spawned trigger. Those destroyed a moment ago are gone already,
    // and the new one is found before any step has run.
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.5f).size(), 3);
  };
  RunFor(0.2f);
  EXPECT_EQ(onBody->entered, (Names{"First", "Spawned"}));
}

TEST(Physics3D, TheMatrixComesFromContent) {
  Layers::Declare({"Default", "Neutral", "Action", "Team_0", "Team_1", "Debris"});
  MountFiles({{"Physics.json", R"({"class": "PhysicsSettings",
      "only": {"Action": ["Neutral"], "Team_*": ["Neutral", "Team_*"]}, "ignore": {"Debris": ["Debris"]}})"}});
  // Bit n of a row stands for the layer declared at place n, counted from the right. Team_0 has
  // 0b010010, which is Neutral and Team_1: the pattern means the other teams, not its own. Default
  // loses Action and the teams although it has no rule itself, since a pair must be allowed from
  // both sides.
  const uint32_t expected[] = {0b100011, 0b111111, 0b000010, 0b010010, 0b001010, 0b000011};
  for (int layer = 0; layer < 6; ++layer)
    EXPECT_EQ(PhysicsSettings::Current().Matrix()[layer] & 63, expected[layer]);
  // Takes the names back, so that later tests do not inherit these layers.
  Layers::Declare({});
}

TEST(Physics3D, WalkersSlideAlongWallsAndMakeRoomForEachOther) {
  Ground();
  Box("Wall", {3, 1, 0}, {0.1f, 2, 50});
  Rigidbody *runner = Walker({0, 1, -10}), *a = Walker({-9, 0, 0}), *b = Walker({-9, 0, 0});
  Probe* probe = ProbeOn(runner);
  RunFor(1);
  for (int i = 0; i < 60; ++i) {
    // At 90 a second the runner covers 1.5 in a frame, far more than the wall's thickness of 0.1.
    // The vertical speed is kept as it is, so gravity still acts.
    runner->velocity = {90, runner->velocity.y, 5};
    Frames();
  }
  // The wall's face is at 2.95 and the runner's radius is 0.5, which gives 2.45. Along the wall it
  // loses nothing: 5 a second brings it from -10 to -5.
  EXPECT_TRUE(Near(runner->Position(), {2.45f, 0, -5}, 0.11f));
  // One landing and one meeting with the wall, as sliding along must not begin the contact anew.
  EXPECT_EQ(probe->normals, (std::vector<Vec3>{kUp, -kRight}));
  // Both began on the same spot and end up two radii apart.
  EXPECT_NEAR(glm::distance(a->Position(), b->Position()), 1, 0.02f);
  EXPECT_NEAR(a->Position().y, 0, 0.01f);
}

// Walkers piled on one spot are pushed apart the same way in a second session of the same program.
TEST(Physics3D, APileOfWalkersSpreadsAlikeInEverySession) {
  const auto spread = [] {
    Ground();
    std::vector<Rigidbody*> pile;
    for (int i = 0; i < 6; ++i) pile.push_back(Walker({0, 0, 0}));
    RunFor(1);
    // Positions are copied out before the reset, after which the walkers must no longer be used.
    std::vector<Vec3> where;
    for (const Rigidbody* walker : pile) where.push_back(walker->Position());
    Scene::Reset();
    return where;
  };
  const std::vector<Vec3> first = spread();
  // Two piles that never moved would be equal as well, so the spreading is checked first.
  EXPECT_GT(glm::distance(first[0], first[1]), 0.5f) << "the pile has spread";
  // Compared exactly, with no tolerance.
  EXPECT_EQ(spread(), first);
}

TEST(Physics3D, AWalkerStandsOnAMeshAndShovesWhatIsLighter) {
  Ground();
  Pyramid({-20, 0, 0}, false)->Owner()->SetLocalScale({8, 4, 8});
  Rigidbody *climber = Walker({-16, 4, 0}), *pusher = Walker({0, 0, 0}), *blocked = Walker({0, 0, 9});
  Rigidbody *light = BodyOn(Box("Light", {2, 1, 0}, Vec3(2))),
            *heavy = BodyOn(Box("Heavy", {2, 1, 9}, Vec3(2)));
  light->mass = 0.5f;
  heavy->mass = 100;
  for (int i = 0; i < 120; ++i) {
    // Set again on each frame, so that the push goes on after contact.
    pusher->velocity = blocked->velocity = {2, 0, 0};
    Frames();
  }
  // The slope is 2 high here, halfway down a side that drops 4 over 8. A round foot of radius 0.5
  // touches it off to one side, which holds the lowest point 0.06 above the surface.
  EXPECT_TRUE(Near(climber->Position(), {-16, 2.06f, 0}));
  // Unhindered, the pusher would walk 4 in these two seconds, with the box's middle 1.5 ahead of
  // it.
  EXPECT_GT(light->Position().x, 5);
  EXPECT_TRUE(Near(heavy->Position(), {2, 1, 9}));
  // The heavy box has its face at 1, so the walker stops a radius short of it.
  EXPECT_NEAR(blocked->Position().x, 0.5f, 0.05f);
}

TEST(Physics3D, ImpulsesWaitForTheStepAndScaleWithMass) {
  for (bool isWalker : {true, false}) {
    Rigidbody* body = Walker({isWalker ? 9 : 0, 0, 0});
    body->isWalker = isWalker;
    body->useGravity = false;
    body->mass = 75;
    body->Owner()->SetRotation(Euler(0, 90, 0));
    body->AddForce({0, 150, 0}, ForceMode::Impulse);
    body->AddRelativeForce({0, 0, 75 * 50});
    body->AddExplosionForce(6, body->Position() - Vec3(0, 0, 5), 10, ForceMode::VelocityChange);
    // Written after the pushes on purpose: had they acted at once, this would wipe them out.
    body->velocity = {0, 1, 0};
    RunFor(0.1f);
    // In y, 150 / 75 adds 2 to the 1 just written. In x, the forward force, turned to the right,
    // gives 50 for one step of 0.02, which is 1. In z, the blast of 6 is halved at 5 of its 10
    // radius, and mass plays no part.
    EXPECT_TRUE(Near(body->velocity, {1, 3, 3}, 1e-3f));
  }
}

TEST(Physics3D, SolvedBodiesLandBounceSleepAndWake) {
  SceneObject* ground = Ground()->Owner();
  Rigidbody *lower = BodyOn(Box("Lower", {0, 1, 0})), *upper = BodyOn(Box("Upper", {0, 2.5f, 0}));
  Rigidbody *hull = BodyOn(Pyramid({9, 1, 0}, true)), *standing = Walker({-9, 1, 0});
  standing->isWalker = false;
  standing->freezeRotation = true;
  // With its rotation frozen the capsule must stay upright in spite of this twist.
  standing->AddTorque({50, 0, 0}, ForceMode::Impulse);
  SceneObject* ball = FromJson(R"({"Rigidbody": {}, "SphereCollider": {"material": {"bounciness": 0.6}}})");
  ball->SetPosition({0, 3, 9});
  Probe *probe = ProbeOn(hull), *bounces = ball->AddComponent<Probe>();
  RunFor(6);
  EXPECT_TRUE(Near(upper->Owner()->Position(), {0, 1.5f, 0}, 0.1f));
  EXPECT_TRUE(Near(hull->Owner()->Position(), {9, 0, 0}, 0.15f));
  EXPECT_TRUE(Near(standing->Owner()->Position(), {-9, 0, 0}));
  ASSERT_FALSE(probe->normals.empty());
  EXPECT_TRUE(Near(probe->normals[0], kUp));
  // More than two separate landings show that the ball really bounced.
  EXPECT_GT(bounces->normals.size(), 2);

  lower->isKinematic = true;
  Destroy(ground);
  RunFor(1);
  // The hull had come to rest and must notice that its support is gone.
  EXPECT_LT(hull->Position().y, -3);
  // The lower box is now kinematic, so it stays where it is without the ground and still carries
  // the upper one.
  EXPECT_NEAR(upper->Position().y, 1.5f, 0.05f);
  lower->MoveRotation(Euler(0, 90, 0));
  lower->MovePosition({20, 0, 0});
  RunFor(1);
  EXPECT_TRUE(Near(lower->Owner()->Forward(), kRight));
  // Once the lower box has moved away, the upper one has to wake and fall.
  EXPECT_LT(upper->Position().y, -1);
}

TEST(Physics3D, ContinuousBodiesSkipNoThinWall) {
  Box("Wall", {0, 0, 11}, {20, 20, 0.1f});
  Rigidbody* shell = BodyOn(Trigger("Shell", {0, 0, 0}, 0.1f), false);
  Rigidbody* ball = BodyOn(Make<SphereCollider>("Ball", {5, 0, 0}), false);
  shell->continuous = ball->continuous = true;
  // That is 4 for each step of 0.02, so the bodies would be at 8 and then at 12, with the wall at
  // 11 touched at neither place. The trigger has to report it in passing, and the solid ball has
  // to stop.
  shell->velocity = ball->velocity = {0, 0, 200};
  Probe* probe = ProbeOn(shell);
  RunFor(0.3f);
  EXPECT_EQ(probe->entered, Names{"Wall"});
  EXPECT_LT(ball->Position().z, 11);
}

TEST(Physics3D, ACharacterFallsWalksAndEntersTriggers) {
  Ground();
  Box("Wall", {5.5f, 2, 0}, {1, 4, 50});
  Trigger("Door", {2, 1, 0});
  auto* character = Make<CharacterMover>("Character", {-1, 3, 0});
  Probe* probe = ProbeOn(character);
  Frames();
  // Still in the air at this point, which is what the result tells.
  EXPECT_FALSE(character->SimpleMove(Vec3(0)));
  for (int i = 0; i < 180; ++i) {
    // The 99 must have no effect, since the vertical part of the speed is ignored.
    character->SimpleMove({3, 99, 0});
    Frames();
  }
  EXPECT_TRUE(character->IsGrounded());
  // Three seconds at 3 would lead to 8, but the wall's face is at 5 and the radius is 0.5. The
  // position is the capsule's middle, 1 above the ground.
  EXPECT_TRUE(Near(character->Owner()->Position(), {4.5f, 1, 0}));
  EXPECT_EQ(probe->entered, Names{"Door"});
}

TEST(Navigation, PathsGoAroundBuildingsAndNeverIntoThem) {
  // Before there is any surface, a path is empty.
  EXPECT_TRUE(NavMesh::FindPath({0, 0, 0}, {1, 0, 0}).empty());
  Ground();
  Box("House", {0, 3, 2}, {8, 6, 12});
  Box("Zone", {0, 1, 20}, {8, 2, 8})->isTrigger = true;
  Make<SphereCollider>("Rock", {20, 1, 20})->radius = 3;
  // Made last, when the ground and the obstacles already stand.
  Make<NavMeshSurface>("Navigation", Vec3(0));

  const Vec3 from(-10, 0, 0), to(10, 0, 0);
  const std::vector<Vec3> path = NavMesh::FindPath(from, to);
  ASSERT_GE(path.size(), 4);
  EXPECT_TRUE(Near(path.front(), from, 0.15f));
  EXPECT_TRUE(Near(path.back(), to, 0.15f));
  // Raised by 1, so that the line runs above the ground but would still hit the house.
  for (size_t i = 1; i < path.size(); ++i) EXPECT_FALSE(Physics::Linecast(path[i - 1] + kUp, path[i] + kUp));
  // The house reaches from -4 to 8 in z, so from 0 the way round the negative side is shorter.
  EXPECT_LT(path[1].z, 0) << "the shorter way round";
  Vec3 corners[3];
  // The path has at least four points. A buffer of three is filled with the first three, and the
  // count tells how many were written.
  ASSERT_EQ(NavMesh::FindPath(from, to, corners), 3);
  EXPECT_EQ(corners[2], path[2]);
  // The zone is a trigger and does not block, so this path is straight, while the rock forces the
  // next one to bend.
  EXPECT_EQ(NavMesh::FindPath({-10, 0, 20}, {10, 0, 20}).size(), 2);
  EXPECT_GT(NavMesh::FindPath({10, 0, 20}, {27, 0, 20}).size(), 2);

  // The point lies inside the house, whose nearest side is at x 4, and the answer keeps some
  // clearance from it.
  EXPECT_TRUE(Near(NavMesh::NearestPoint({2, 0, 2}).value(), {4.8f, 0, 2}, 0.6f));
  // The ground ends at 30, too far from this point for an answer.
  EXPECT_FALSE(NavMesh::NearestPoint({40, 0, 0}));

  auto* agent = Make<NavMeshAgent>("Agent", from);
  ASSERT_TRUE(agent->SetDestination(to));
  EXPECT_TRUE(RunUntil([&] { return !agent->HasPath(); }));
  EXPECT_TRUE(Near(agent->Owner()->Position(), to, 0.15f));
}

}  // namespace
