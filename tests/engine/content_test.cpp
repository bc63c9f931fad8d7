/*
 * Checks how written data becomes objects: fields, links, templates, tables and the faults
 * reported for bad input, along with the Parameters and Signal types. The small classes at the top
 * describe their fields by name, and have to be registered before a text can mention them. Tests
 * mount files held in memory, build objects from JSON and compare what came out. Where input is
 * bad, a LogCapture made beforehand collects the messages.
 */
#include <gtest/gtest.h>

#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;

// Furious is a second name for the value of Angry, so comparisons accept either.
NAMED_ENUM(Mood, None = -1, Calm, Angry = 7, Furious = Angry);

struct Prize : SharedObject {
  static void Describe(Fields<Prize>& fields) { fields.Optional("amount", &Prize::amount); }
  int amount = 0;
};

// Adds nothing to Prize; it exists so that a test can see whether the exact class survives where a
// Prize is expected.
struct RarePrize : Prize {};

struct Lamp : Component {
  static void Describe(Fields<Lamp>& fields) {
    fields.Optional("color", &Lamp::color).Optional("mood", &Lamp::mood).Operation("SetMood", &Lamp::SetMood);
  }
  void SetMood(Mood value) { mood = value; }

  Color color;
  Mood mood = Mood::None;
};

// Takes over Lamp's fields through Base and is a Lamp itself, so a link to a Lamp may point at a
// Lever. The link "lamp" must be given, while the other fields may be left out.
struct Lever : Lamp {
  static void Describe(Fields<Lever>& fields) {
    fields.Base<Lamp>()
        .Required("lamp", &Lever::lamp)
        .Optional("prizes", &Lever::prizes)
        .Optional("onPull", &Lever::onPull);
  }

  Handle<Lamp> lamp;
  std::vector<Shared<Prize>> prizes;
  BoundEvent<> onPull;
};

class ContentTest : public testing::Test {
  void SetUp() override { Types::Register<Lamp, Lever, Prize, RarePrize>(); }
};

TEST_F(ContentTest, CopiesGetTheirOwnLinksAndRecordsButShareAssets) {
  MountFiles({{"Gold.json", R"({"class": "Prize", "amount": 5})"}});
  // "/Gold" names an asset, which copies share, while the prize written in place belongs to this
  // lever, and a copy must get its own. The link and the call name the Bulb, which lies inside the
  // copied tree, so both must point to the copy's bulb afterwards.
  SceneObject* first = FromJson(R"({
    "Lever": {"lamp": "Bulb", "prizes": ["/Gold", {"class": "RarePrize", "amount": 2}],
              "onPull": {"call": "Bulb.SetMood", "argument": "Angry"}},
    "children": [{"name": "Shade", "children": [{"name": "Bulb", "Lamp": {}}]}]})");
  Lever* original = first->GetComponent<Lever>();
  Lever* copy = Instantiate<Lever>(first);

  // The call written in the data is still expected to run after Clear. It has to reach the new
  // bulb and leave the original's mood at None.
  copy->onPull.Clear();
  copy->onPull();
  EXPECT_TRUE(copy->lamp->Owner()->IsUnder(copy->Owner()));
  EXPECT_EQ(copy->lamp->mood, Mood::Furious);
  EXPECT_EQ(original->lamp->mood, Mood::None);
  EXPECT_EQ(copy->prizes[0], original->prizes[0]);
  EXPECT_NE(copy->prizes[1], original->prizes[1]);
  // The list holds plain Prize pointers, so this fails if copying goes by the declared class
  // instead of the real one.
  EXPECT_TRUE(dynamic_cast<RarePrize*>(copy->prizes[1].get()));
  EXPECT_EQ(copy->prizes[1]->amount, 2);
}

TEST_F(ContentTest, TemplatesExtendEmbedAndOverride) {
  // The file mounted first covers the one mounted next, and extending its own name reaches the
  // file beneath. That is how the mood, which has no default there, becomes Calm.
  MountFiles({{"Post.json", R"({"extends": "Post", "with": {"mood": "Calm"}})"}});
  MountFiles({{"Post.json", R"({"params": {"mood": null, "color": "red"}, "children": [
      {"name": "Top", "Lamp": {"mood": "$mood", "color": "$color"}}, {"name": "Foot"}]})"}});
  // The "each" rows make two posts, and only A changes the colour. The third has no name and takes
  // that of its template. Its override replaces one field of Top, so the default red stays while
  // the mood becomes Angry, and it removes Foot altogether.
  const SceneObject* street = FromJson(R"({"children": [
      {"extends": "Post", "each": [{"name": "A", "with": {"color": "blue"}}, {"name": "B"}]},
      {"extends": "Post", "override": {"Top": {"Lamp": {"mood": "Angry"}}, "Foot": {"remove": true}}}]})");

  EXPECT_EQ(street->Find("A/Top")->GetComponent<Lamp>()->color, Color::Rgb(0x0000FF));
  EXPECT_EQ(street->Find("B/Top")->GetComponent<Lamp>()->mood, Mood::Calm);
  EXPECT_EQ(street->Find("Post/Top")->GetComponent<Lamp>()->mood, Mood::Angry);
  EXPECT_EQ(street->Find("Post/Top")->GetComponent<Lamp>()->color, Color::Rgb(0xFF0000));
  EXPECT_FALSE(street->Find("Post/Foot"));
}

TEST_F(ContentTest, FaultsNameTheFileThePlaceAndTheNearestName) {
  // Each pair is a faulty text and a part of the message it must cause. A root object is named
  // after its file, which is why the nearest name to "Bat" is "Bad": that object's Lever counts as
  // a Lamp. For the same reason "." is a valid link. "Loop" extends "Bad" in turn, so extending it
  // closes a circle.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Lamb": {}, "children": []})",
       R"(Bad.json: Bad: "Lamb" is not a known component; the nearest is "Lamp")"},
      {R"({"Lamp": {"colour": "red"}})",
       R"(Bad: Lamp: "colour" is not a known field of Lamp; the nearest is "color")"},
      {R"({"Lamp": {"mood": "Clam"}})", R"(Lamp.mood: "Clam" is not a known Mood; the nearest is "Calm")"},
      {R"({"Lamp": {"color": 3}})", "Lamp.color: expected a colour"},
      {R"({"Lever": {}})", R"(the field "lamp" is required)"},
      {R"({"Lever": {"lamp": "Bat"}})", R"("Bat" is not a known object with a Lamp; the nearest is "Bad")"},
      {R"({"Lever": {"lamp": ".", "onPull": "SetMod"}})", R"(operation; the nearest is "SetMood")"},
      {R"({"ObjectPool": {}, "Engine::ObjectPool": {}})", "ObjectPool is there under another spelling"},
      {R"({"extends": "Loop"})", "extends itself"},
      {R"({"Lamp": {}, "Lamp": {}})", R"(the key "Lamp" is given twice)"},
      {"{\n\"Lamp\": }", "line 2"},
  };
  for (const auto& [json, expected] : cases) {
    const LogCapture log;
    // The file of the previous case has the same name and would cover the new one if it stayed
    // mounted.
    Resources::UnmountAll();
    MountFiles({{"Bad.json", json}, {"Loop.json", R"({"extends": "Bad", "abstract": true})"}});
    Resources::CheckAll();
    EXPECT_TRUE(log.Has(expected)) << json << "\n" << testing::PrintToString(log.lines);
  }
}

struct PrizeList : SharedObject {
  static void Describe(Fields<PrizeList>& fields) { fields.Optional("prizes", &PrizeList::prizes); }
  std::vector<Shared<Prize>> prizes;
};

TEST(DataAssets, ListsTakeTablesAndRefuseARowOfTheWrongLength) {
  const LogCapture log;
  Types::Register<Prize, PrizeList>();
  Resources::UnmountAll();
  // A table row must have as many values as there are columns. [3, 4] has two for one column and
  // is left out alone, so the rows around it still give 2 and 5. The last entry has rows without a
  // template, which join the list in place.
  MountFiles({{"Prizes.json", R"({"class": "PrizeList", "prizes": [
      {"amount": 1}, {"amount": "$n", "columns": ["n"], "each": [[2], [3, 4], [5]]}, {"each": [{"amount": 6}]}]})"}});
  std::vector<int> amounts;
  for (const auto& prize : Resources::Load<PrizeList>("Prizes")->prizes) amounts.push_back(prize->amount);
  EXPECT_EQ(amounts, (std::vector{1, 2, 5, 6}));
  EXPECT_TRUE(log.Has("does not fit the columns"));
}

TEST(Parameters, AreReadByExactTypeAndOccurrence) {
  auto prize = std::make_shared<RarePrize>();
  SceneObject* object = SceneObject::Create("object");
  // An index counts among values of the same type: the ints are 5 and 7, so the second is 7, and
  // asking for a third gives 0. Nothing is converted, so the float is not found as a double, nor
  // the null as a bool. The Value around the last entry keeps it as one nested value.
  const Parameters parameters{5,           "a",     7,           int64_t{9}, 2.5f,
                              Mood::Angry, nullptr, prize.get(), object,     Value(Parameters{1})};
  // The parameters must keep the prize alive by themselves, as this was the test's own pointer to
  // it.
  prize.reset();

  EXPECT_EQ(parameters.Get<int>(1), 7);
  EXPECT_EQ(parameters.Get<int>(2), 0);
  EXPECT_EQ(parameters.Get<int64_t>(), 9);
  EXPECT_FALSE(parameters.Has<double>());
  EXPECT_FALSE(parameters.Has<bool>());
  EXPECT_EQ(parameters.Get<std::string>(), "a");
  EXPECT_EQ(fmt::format("{}", parameters.Get<Mood>()), "Angry");
  EXPECT_TRUE(parameters.Get<Shared<Prize>>());
  EXPECT_EQ(parameters.Get<Parameters>().size(), 1u);
  EXPECT_EQ(parameters.Get<SceneObject>(), object);
  // Scene objects, unlike the prize, are not kept alive, and a destroyed one no longer counts as
  // present.
  DestroyNow(object);
  EXPECT_FALSE(parameters.Has<SceneObject>());
}

TEST(Signal, SurvivesChangesWhileItFiresAndForgetsDeadOwners) {
  struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
  };
  Signal<int> signal;
  Counter stays, joins;
  auto leaves = std::make_unique<Counter>();
  // While the signal fires, this destroys the owner of the next listener and adds a new one. The
  // dead owner must be skipped, and the newcomer must wait for the next firing.
  signal.Add(&stays, [&] {
    leaves.reset();
    signal.AddOnce(&joins, &Counter::Add);
  });
  signal.Add(leaves.get(), &Counter::Add);
  signal.Add(&stays, &Counter::Add);

  // The first firing brings stays to 1 and reaches no joins. The second, after the removal, gives
  // joins its 10 and lets the lambda add it once more, so two listeners remain: the lambda and the
  // one still waiting.
  signal(1);
  signal.Remove(&stays, &Counter::Add);
  signal(10);
  EXPECT_EQ(stays.total, 1);
  EXPECT_EQ(joins.total, 10);
  EXPECT_EQ(signal.Count(), 2u);
}

}  // namespace
