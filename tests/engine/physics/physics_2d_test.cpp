/*
 * Builds small 2D scenes, runs them for a stretch of game time and compares where bodies end up,
 * and which callbacks they received, with values worked out by hand. The helpers create an object
 * with a collider and return the component, so a body or a probe can be added to the owner of
 * whatever they are given. Probes log callbacks in order of arrival, and a test may hook one to
 * change the scene from inside a callback.
 */
#include "engine/physics2d/physics_2d.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;
using Names = std::vector<std::string>;

struct Probe : Component, IContactListener2D {
  void OnTriggerEnter(Collider2D& other) override {
    entered.push_back(other.Owner()->name);
    // The name is logged before the hook runs, since the hook may destroy the other object.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider2D&) override { ++exits; }
  void OnCollisionEnter(const Collision2D& collision) override {
    ++hits;
    // One normal for each contact point, so a box that lands flat logs two.
    for (const ContactPoint2D& contact : collision.contacts) normals.push_back(contact.normal);
  }
  void OnCollisionStay(const Collision2D&) override { ++stays; }

  Names entered;
  std::vector<Vec2> normals;
  int exits = 0, hits = 0, stays = 0;
  std::function<void(Collider2D&)> onEnter;
};

BoxCollider2D* Box(std::string name, Vec2 at, Vec2 size = Vec2(1), SceneObject* parent = nullptr) {
  SceneObject* object = SceneObject::Create(std::move(name), parent);
  object->SetLocalPosition({at, 0});
  return object->AddComponent<BoxCollider2D>([&](auto& box) { box.size = size; });
}

BoxCollider2D* Trigger(std::string name, Vec2 at) {
  BoxCollider2D* box = Box(std::move(name), at);
  box->isTrigger = true;
  return box;
}

Rigidbody2D* BodyOn(Component* on, float gravityScale = 1) {
  return on->Owner()->AddComponent<Rigidbody2D>([&](auto& body) { body.gravityScale = gravityScale; });
}

Probe* ProbeOn(Component* on) { return on->Owner()->AddComponent<Probe>(); }

TEST(Physics2D, ALandingTellsBothSidesWithExactNormalsAndKeepsTelling) {
  Probe* ground = ProbeOn(Box("Ground", {0, -0.5f}, {20, 1}));
  SceneObject* hero = FromJson(R"({"Rigidbody2D": {"freezeRotation": true},
                                   "children": [{"name": "Skin", "BoxCollider2D": {}}]})");
  hero->SetPosition({0, 3, -7});
  hero->Child(0)->SetLocalScale({1, 2, 1});
  Probe *onBody = hero->AddComponent<Probe>(), *onSkin = hero->Child(0)->AddComponent<Probe>();
  // A probe that is switched off is expected to hear of contacts all the same.
  onSkin->SetEnabled(false);
  RunFor(3);

  // The ground's top is at 0 and the skin, scaled to 2 high, reaches 1 below the hero. The depth
  // of -7 must survive the 2D simulation.
  EXPECT_NEAR(hero->Position().y, 1, 0.03f);
  EXPECT_EQ(hero->Position().z, -7);
  EXPECT_EQ(onBody->normals, std::vector<Vec2>(2, {0, 1}));
  EXPECT_EQ(onSkin->normals, onBody->normals);
  EXPECT_EQ(ground->normals, std::vector<Vec2>(2, {0, -1}));

  // A squash remakes the shape without beginning the contact again.
  const int stays = onBody->stays;
  hero->Child(0)->SetLocalScale({1.2f, 2, 1});
  RunFor(1);
  // One call for each step, at fifty steps a second.
  EXPECT_NEAR(onBody->stays - stays, 50, 1);
  EXPECT_EQ(onBody->hits, 1);

  hero->Child(0)->GetComponent<Collider2D>()->isTrigger = true;
  RunFor(1);
  // With its skin a trigger nothing holds the hero up, and a second of free fall takes it from 1
  // to about -3.9.
  EXPECT_LT(hero->Position().y, -2);
  EXPECT_EQ(onBody->entered, Names{"Ground"});
}

TEST(Physics2D, ADashCrossesSeamsAndIsStoppedByAWall) {
  for (int i = 0; i < 30; ++i) Box("Brick", {i, -0.5f});
  Box("Wall", {30, 2}, {1, 4});
  Rigidbody2D* hero = BodyOn(Box("Hero", {0, 0.6f}), 4);
  hero->freezeRotation = true;
  Probe* probe = ProbeOn(hero);
  RunFor(0.5f);
  auto metWall = [&] { return std::ranges::count(probe->normals, Vec2(-1, 0)) > 0; };
  ASSERT_TRUE(RunUntil([&] {
    // Only x is written, again for each check, so that gravity still presses the hero onto the
    // bricks.
    hero->velocity.x = 7.3f;
    return metWall();
  }));
  // The wall's face is at 29.5 and the hero is half a unit wide on each side. Catching on a seam
  // between bricks would give the same sideways normal, but further left.
  EXPECT_NEAR(hero->Position().x, 29, 0.05f);
}

TEST(Physics2D, TriggersMeetWithoutADynamicBodyAndObeyTheMatrix) {
  MountFiles({{"Physics.json", R"({"class": "PhysicsSettings", "ignore": {"Ghost": ["Default"]}})"}});
  Rigidbody2D* camera = BodyOn(Trigger("Camera", {0, 0}));
  camera->isKinematic = true;
  Probe* probe = ProbeOn(camera);
  Trigger("Born inside", {0, 0});
  BodyOn(Box("Island", {5, 0}))->isKinematic = true;
  Box("Ghost", {3, 0})->Owner()->SetLayer("Ghost");
  // Neither of these two has a body, so their overlap goes unreported.
  Probe* scenery = ProbeOn(Trigger("Scenery", {0, 20}));
  Box("Other scenery", {0, 20});
  camera->velocity = {5, 0};
  RunFor(1);
  // The camera travels from 0 to 5, leaving the first trigger on the way, which is the one exit.
  // It passes the ghost at 3 in silence because their layers ignore each other.
  EXPECT_EQ(probe->entered, (Names{"Born inside", "Island"}));
  EXPECT_EQ(probe->exits, 1);
  EXPECT_TRUE(scenery->entered.empty());
}

TEST(Physics2D, CallbacksMayDestroyAndCreateAnything) {
  Rigidbody2D* hero = BodyOn(Box("Hero", {0, 0}), 0);
  Probe* probe = ProbeOn(hero);
  BodyOn(Trigger("First", {0, 0}), 0);
  SceneObject* second = Trigger("Second", {0, 0})->Owner();
  probe->onEnter = [&](Collider2D& other) {
    if (other.Owner()->name != "First") return;
    DestroyNow(other.Owner());
    DestroyNow(second);
    // This removes the body but not its object, so the probe lives on and still meets the spawned
    // trigger, which brings a body of its own.
    DestroyNow(hero);
    BodyOn(Trigger("Spawned", {0, 0}), 0);
  };
  RunFor(0.2f);
  EXPECT_EQ(probe->entered, (Names{"First", "Spawned"}));
}

TEST(Physics2D, NestedBodiesKeepTheirOwnCourse) {
  Rigidbody2D* island = BodyOn(Trigger("Island", {0, 0}));
  island->isKinematic = true;
  island->velocity = {1, 0};
  Rigidbody2D* mill = BodyOn(Box("Mill", {0, 5}, {4, 1}, island->Owner()), 0);
  mill->angularDrag = 0;
  mill->angularVelocity = 90;
  Rigidbody2D* brick = BodyOn(Box("Brick", {0, -5}, {1, 1}, island->Owner()));
  brick->freezeX = true;
  brick->velocity = {3, 0};
  Rigidbody2D* rider = BodyOn(Box("Rider", {0, 10}, {1, 1}, island->Owner()));
  rider->isKinematic = true;
  RunFor(1);
  // The island moves 1 to the right. The two dynamic children stay at world x 0, the brick because
  // its x is frozen despite its velocity, while the kinematic rider is carried along and keeps its
  // local place.
  EXPECT_NEAR(island->Owner()->Position().x, 1, 0.05f);
  EXPECT_NEAR(mill->Owner()->Position().x, 0, 1e-4f);
  EXPECT_NEAR(mill->Owner()->WorldEuler().z, 90, 4);
  EXPECT_NEAR(brick->Owner()->Position().x, 0, 1e-4f);
  EXPECT_NEAR(brick->Owner()->Position().y, -9.9f, 0.3f);
  EXPECT_EQ(rider->Owner()->LocalPosition(), Vec3(0, 10, 0));
}

TEST(Physics2D, MotionIsEvenBetweenStepsAndMixesWithWrites) {
  Rigidbody2D* body = BodyOn(Box("Body", {0, 0}), 0);
  SceneObject* object = body->Owner();
  object->SetRotation(Euler(0, 180, 0));
  body->velocity = {0, 6};
  Frames(5);
  for (int i = 0; i < 12; ++i) {
    const float before = object->Position().y;
    // Writing x on each frame must not swallow the motion in y, nor may y stand still on a frame
    // that falls between two steps.
    object->SetPosition(object->Position() + Vec3(1, 0, 0));
    Frames();
    EXPECT_NEAR(object->Position().y - before, 6 * kFrame, 1e-3f);
  }
  EXPECT_EQ(object->Position().x, 12);
  EXPECT_NEAR(object->Forward().z, -1, 1e-5f);
}

TEST(Physics2D, AnEdgeLandsAndAPointIsTestedAtOnce) {
  BoxCollider2D* ground = Box("Ground", {0, -2}, {4, 1});
  SceneObject* coin = FromJson(R"({"Rigidbody2D": {}, "EdgeCollider2D": {}})");
  RunFor(2);
  EXPECT_NEAR(coin->Position().y, -1.5f, 0.05f);

  ground->offset = {1, 0};
  ground->Owner()->SetLocalScale({-2, 1, 1});
  // Checked with no frame in between. The offset of 1 is scaled to -2 and the width of 4 to 8, so
  // the box now spans -6 to 2.
  EXPECT_TRUE(ground->OverlapPoint({-5.9f, -2}));
  EXPECT_FALSE(ground->OverlapPoint({2.1f, -2}));
  // At scale 0 the ground has no extent left, so the resting coin has to start falling again.
  ground->Owner()->SetLocalScale(0);
  RunFor(1);
  EXPECT_LT(coin->Position().y, -3);
}

}  // namespace
