/*
 * Checks the helpers that create scene objects from a folder, search the scene tree, pick at
 * random and convert between slots and positions. The fixture mounts two small files under Parts,
 * which the Instantiator tests turn into objects A and B. Creation waits for a frame, so those
 * tests run Frames before looking at the result.
 */
#include <set>

#include "core/helpers/random_helpers.h"
#include "core/registry/instantiator.h"
#include "core/registry/scene_helpers.h"
#include "core/registry/static_behaviour.h"
#include "core/types/equipment_types.h"
#include "support/core_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;

class HelpersTest : public CoreTest {
 protected:
  HelpersTest() {
    // A carries a component and B none, which lets a test tell a created object from one with the
    // wanted type.
    MountFiles({{"Parts/A.json", R"({"EventsQueue": {}})"}, {"Parts/B.json", R"({"children": []})"}});
  }
};

TEST_F(HelpersTest, AnInstantiatorCreatesItsFolderWhenItStarts) {
  SceneObject* root = SceneObject::Create("Root");
  const Handle<Instantiator> instantiator = Instantiator::Create(root, "Parts");
  EXPECT_EQ(root->ChildCount(), 0);
  Frames();
  EXPECT_TRUE(root->Find("A") && root->Find("B"));
  EXPECT_TRUE(Exists(StaticType::EventsQueue));

  instantiator->DestroyAll();
  Instantiator::Create(root, "Parts")->DestroyAll();  // replaced before it has started
  Frames(2);
  // The handle turns false once its component is gone, where a raw pointer would dangle.
  EXPECT_FALSE(instantiator);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(HelpersTest, ACheckingInstantiatorSkipsWhatExists) {
  SceneObject::Create("A");
  // Method None keeps the start from creating anything, so the explicit call below does all the
  // work.
  auto* instantiator = FromJson(R"({"Instantiator": {"path": "Parts", "check": true, "method": "None"}})")
                           ->GetComponent<Instantiator>();
  Frames();
  EXPECT_TRUE(instantiator->instantiated.empty());
  // The two nulls differ in cause: A is skipped because it exists, while B is created but has no
  // IStatic. Only B is logged.
  EXPECT_EQ(instantiator->InstantiateAll<IStatic>(), (std::vector<IStatic*>{nullptr, nullptr}));
  EXPECT_FALSE(instantiator->instantiated[0]);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Info: Instantiated object 'B' has not component 'IStatic'"});
}

TEST_F(HelpersTest, SearchesPreferDirectChildrenThenGoDeep) {
  const SceneObject* root = FromJson(R"({"children": [
      {"name": "A", "children": [{"name": "Y", "children": [{"name": "X", "tag": "deep"}, {"name": "B"}]}]},
      {"name": "B", "children": [{"name": "X"}]}]})");
  // Neither direct child is X, so the search follows A to its end before trying B, and the deeper
  // X wins.
  EXPECT_EQ(FindRecursively(root, "X")->tag, "deep");
  EXPECT_EQ(FindRecursively(root, "B")->Parent(), root);
  EXPECT_EQ(FindRecursivelyArray(root, "X").size(), 2);
  // A match among the direct children ends the search, so the B under Y is not listed.
  EXPECT_EQ(FindRecursivelyArray(root, "B").size(), 1);
}

TEST_F(HelpersTest, RandomPicksKeepToTheirRangeAndWeights) {
  std::vector list{10, 20, 30};
  std::set<int> picked;
  std::map<int, int> wins;
  for (int i = 0; i < 7000; ++i) {
    picked.insert(GetAtRandom(list, 1, 10));
    ++wins[RandomWeightElement(list)];
    ASSERT_EQ(RandomWeightElement(std::vector{4}), 4);
  }
  EXPECT_EQ(picked, (std::set{20, 30}));
  // Without weights an element counts twice as much as the next: 4, 2 and 1 parts of 7, or 4000,
  // 2000 and 1000 of 7000 draws. The margins are over four standard deviations wide.
  EXPECT_NEAR(wins[10], 4000, 200);
  EXPECT_NEAR(wins[30], 1000, 150);
  EXPECT_EQ(GetRandom(5, 5), 5);
  EXPECT_EQ(GetAtRandom(list, 3, 10), 0);
  EXPECT_EQ(RandomElement(std::vector<int>{}), 0);

  // The short list is filled up in place with tens, and a weight of zero is never drawn.
  std::vector weights{0};
  EXPECT_NE(RandomWeightElement(list, weights), 10);
  EXPECT_EQ(weights, (std::vector{0, 10, 10}));
  EXPECT_EQ(GetAtRandom(list, 0, 1, true), 10);
  EXPECT_EQ(list, (std::vector{20, 30}));
}

TEST_F(HelpersTest, GeometryAndSlots) {
  EXPECT_NEAR(AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90, 1e-3);
  // Four items of size 1 are centred on zero, at -1.5, -0.5, 0.5 and 1.5.
  EXPECT_EQ(GetCenteredItemPos(4, 0, 1, 0), -1.5f);
  // The way there and back is not an identity: Head shares its slot with Helmet.
  EXPECT_EQ(ToType(ToSlot(CustomizeType::Head)), CustomizeType::Helmet);
  EXPECT_EQ(ToType(WeaponSlot::Primary), CustomizeType::None);
}

}  // namespace
}  // namespace Qavo
