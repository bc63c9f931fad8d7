#include <gtest/gtest.h>

#include "battle/spawns/respawn_controller.h"
#include "drive/driver.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics3d/physics.h"
#include "games/shooter/register.h"

namespace Qavo::Shooter {
namespace {

class MapTest : public ::testing::TestWithParam<const char*> {
 protected:
  MapTest() {
    game.Wait(0.5);
    Scene::Load(GetParam());
    game.Frames(3);
  }

  Drive::Driver game{{"shooter", &Register}};
  const LayerMask scenery = LayerMask::Of({"Default"});
};

TEST_P(MapTest, EverySpawnAndPickUpIsClearAndCanBeWalkedTo) {
  std::vector<SceneObject*> places;
  for (const Spawn* spawn : Scene::FindComponents<Spawn>()) places.push_back(spawn->Owner());
  EXPECT_GE(places.size(), 16u);
  for (const char* root : {"_WeaponSpawns", "_BonusSpawns"}) {
    for (SceneObject* place : Scene::Find(root)->Children()) places.push_back(place);
  }
  const Vec3 start = Scene::Find("_StartPoints")->Child(0)->Child(0)->Position();
  for (const SceneObject* place : places) {
    const Vec3 foot = place->Position() * Vec3(1, 0, 1);
    SCOPED_TRACE(fmt::format("{} at {}, {}", place->Path(), foot.x, foot.z));
    EXPECT_FALSE(Physics::CheckSphere(foot + kUp, 0.8f, scenery, Triggers::Ignore));
    const std::vector<Vec3> path = NavMesh::FindPath(start, foot);
    ASSERT_FALSE(path.empty());
    EXPECT_LT(glm::distance(path.back(), foot), 0.5f);
  }
}

// From every spawn the camera over the shoulder has room for most of its arm, so that the soldier is not seen
// from inside his helmet, and he looks out over open ground rather than at a wall.
TEST_P(MapTest, EverySpawnFacesOpenGroundWithRoomForTheCamera) {
  const Vec3 shoulder = Vec3{1.25f, 0.4f, -3.9f} * 0.6f;  // from the head
  for (const Spawn* spawn : Scene::FindComponents<Spawn>()) {
    const SceneObject& place = *spawn->Owner();
    SCOPED_TRACE(fmt::format("{} at {}, {}", place.Path(), place.Position().x, place.Position().z));
    const Vec3 head = place.Position() + kUp * 1.7f;
    const Vec3 lens = head + place.Rotation() * shoulder;
    EXPECT_FALSE(Physics::Linecast(head, lens, scenery, Triggers::Ignore));
    EXPECT_FALSE(Physics::CheckSphere(lens, 0.3f, scenery, Triggers::Ignore));
    EXPECT_FALSE(Physics::Raycast({head, place.Forward()}, 8, scenery, Triggers::Ignore));
  }
}

TEST_P(MapTest, ItsWallsHaveNoGap) {
  // Above all cover but the tallest, where only a gap in the walls would let a ray out.
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Ray ray{{0, 5.8f, 0}, Euler(0, static_cast<float>(degrees), 0) * kForward};
    EXPECT_TRUE(Physics::Raycast(ray, 45, scenery)) << degrees;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapTest, ::testing::Values("SandFort", "FrostHarbor"));

}  // namespace
}  // namespace Qavo::Shooter
