/*
 * Checks how effects are pooled, chosen by the material that was hit, and refused when their id or
 * template is unknown. Every test starts from the same service, built in the fixture's
 * constructor, and either calls Play directly or sends a Hit message that picks the effect through
 * the material binders.
 */
#include "services/effects/effects.h"

#include <gtest/gtest.h>

#include "core/registry/register.h"
#include "engine/content/content_roots.h"
#include "engine/physics3d/collider.h"
#include "services/register.h"
#include "support/world.h"

namespace Qavo {
namespace {

using namespace Testing;

class EffectService : public testing::Test {
 protected:
  // The JSON extends the shipped template with an effect whose resource does not exist and with
  // two binders for the same wood and bullet pair, so that the tests can see which one wins.
  EffectService() {
    RegisterCore();
    RegisterServices();
    Content::MountGame("common");
    MountFiles({{"Physics/Wood.json", R"({"class": "PhysicsMaterial"})"},
                {"Physics/Glass.json", R"({"class": "PhysicsMaterial"})"}});
    Instantiate(Resources::LoadTemplate("Services/Coroutines"));
    effects =
        FromJson(
            R"({"extends": "Services/Effects", "Effects": {"effects": [{"id": 100, "resource": "Missing"}],
        "materialBinders": [{"material": "Physics/Default", "hit": "Bullet", "id": 11},
                            {"material": "Physics/Wood", "hit": "Bullet", "id": 13},
                            {"material": "Physics/Wood", "hit": "Bullet", "id": 12}]}})")
            ->GetComponent<Effects>();
    Frames();
  }

  Handle<Effects> effects;
};

TEST_F(EffectService, ASpentEffectIsReusedBeforeANewOneIsMade) {
  const SceneObject* first = effects->Play(11, {1, 2, 3});
  RunFor(1);
  EXPECT_FALSE(first->Active());
  // After a second the first object is inactive, so it is handed out again, moved and turned. Once
  // it is active, the next Play has to give a different one.
  EXPECT_EQ(effects->Play(11, {4, 5, 6}, Euler(0, 90, 0)), first);
  EXPECT_TRUE(first->Active());
  EXPECT_EQ(first->Position(), Vec3(4, 5, 6));
  EXPECT_NEAR(first->Forward().x, 1, 1e-4);
  EXPECT_NE(effects->Play(11, Vec3()), first);
  // Effect 13 keeps facing forward whatever rotation is passed.
  EXPECT_EQ(effects->Play(13, Vec3(), Euler(0, 90, 0))->Forward(), kForward);
}

TEST_F(EffectService, AHitShowsItsMaterialsLastBinderOrTheDefaults) {
  // Wood has binders 13 and 12, and the later one decides. Glass and a missing material fall back
  // to the default binder. No binder covers Melee, so nothing is added and the container's last
  // child is still "pool".
  const std::tuple<const char*, HitType, const char*> cases[] = {
      {"Physics/Wood", HitType::Bullet, "Dust(Clone)"},
      {"Physics/Glass", HitType::Bullet, "Sparks(Clone)"},
      {"", HitType::Bullet, "Sparks(Clone)"},
      {"Physics/Wood", HitType::Melee, "pool"}};
  for (const auto& [material, hit, lastChild] : cases) {
    effects->Reaction(Message::Hit, {hit, Resources::Load<PhysicsMaterial>(material), Vec3(1, 0, 0), kUp});
    SceneObject* shown = effects->Container()->Children().back();
    EXPECT_EQ(shown->name, lastChild) << material;
    // Destroying the effect at once keeps the next case from reusing it and makes "pool" the last
    // child again.
    if (shown->Active()) DestroyNow(shown);
  }
}

TEST_F(EffectService, OnlyAMissingTemplateIsAnError) {
  const LogCapture log;
  // The ids -1 and 99 give null without a word, while 100 logs an error on both calls, so a failed
  // load is reported again each time.
  for (const int id : {-1, 99, 100, 100}) EXPECT_EQ(effects->Play(id, Vec3()), nullptr);
  EXPECT_EQ(log.lines, std::vector<std::string>(2, "Error: Loading error: 'FX/Missing'"));
  for (const FXEffect& shared : effects->sharedEffects) EXPECT_NE(effects->Play(shared.id, Vec3()), nullptr);
}

}  // namespace
}  // namespace Qavo
