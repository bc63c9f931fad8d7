/*
 * Checks small timed behaviours by building objects from JSON, letting time pass with RunFor and
 * looking at what has changed. Where no delay is given in the JSON, the tests rely on the
 * defaults, so their times are chosen to fall on either side of them.
 */
#include "core/registry/small_behaviours.h"

#include "core/interfaces/effects_pool.h"
#include "core/registry/coroutines.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/widgets/text.h"
#include "support/core_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;
using SmallBehavioursTest = CoreTest;

struct Pool : StaticBehaviour, IEffectsPool {
  StaticType ServiceKey() const override { return kKey; }
  // Keeps the id alone, which is enough to tell which effect came back and how often.
  void PutIntoPool(int id, ParticleSystem*) override { returned.push_back(id); }

  std::vector<int> returned;
};

TEST_F(SmallBehavioursTest, ReactivatingAnEffectRestartsItsWayBackToThePool) {
  Add<Coroutines>();
  const Pool* pool = Add<Pool>();
  SceneObject* effect = FromJson(R"({"PutIntoPullByTimer": {"id": 7}})");
  RunFor(1);
  effect->SetActive(false);
  effect->SetActive(true);
  // By now 2.4 have passed since the start but 1.4 since the reactivation, so an effect whose
  // timer had kept running would show up as returned too early.
  RunFor(1.4f);
  EXPECT_TRUE(pool->returned.empty());
  RunFor(2);
  // Exactly one entry, so the timer that was interrupted did not return the effect a second time.
  EXPECT_EQ(pool->returned, std::vector{7});
}

TEST_F(SmallBehavioursTest, BlinkingFadingAndExpiring) {
  // The handle turns empty once the object is destroyed, which the last check needs; a plain
  // pointer would dangle there.
  const Handle<SceneObject> object = FromJson(R"({"Text": {}, "MeshRenderer": {}, "DestroyByTimer": {},
      "ClassesTextBlincker": {"captionLabel": "."}, "AlphaTweener": {"renderers": ["."]}})");
  EXPECT_EQ(object->GetComponent<Text>()->color.g, 0);
  RunFor(0.5f);
  EXPECT_EQ(object->GetComponent<Text>()->color.g, 1);

  object->GetComponent<AlphaTweener>()->Reaction(Message::Zoom, {true});
  EXPECT_EQ(object->GetComponent<MeshRenderer>()->color.a, 0.1f);
  object->GetComponent<AlphaTweener>()->Reaction(Message::Zoom);
  EXPECT_EQ(object->GetComponent<MeshRenderer>()->color.a, 1);
  // Together with the first 0.5 this makes 1.6, past the default life of the object.
  RunFor(1.1f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Qavo
