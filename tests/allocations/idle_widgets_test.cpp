/*
 * Checks that a gallery of widgets, once settled, steps without a single counted allocation, with
 * and without a focused input field.
 */
#include <gtest/gtest.h>

#include "allocations.h"
#include "engine/content/content_roots.h"
#include "engine/platform/display.h"
#include "engine/widgets/input_field.h"
#include "support/world.h"

namespace Engine {
namespace {

// The time is simulated: the scene is stepped seconds / kFrame times, rounded, with no real
// waiting.
int64_t AllocationsIn(float seconds) {
  const int64_t before = Bench::Allocations();
  for (int left = RoundToInt(seconds / Testing::kFrame); left > 0; --left) Scene::Step(Testing::kFrame, true);
  return Bench::Allocations() - before;
}

TEST(IdleWidgets, AllocateNothingEvenWhileACaretBlinks) {
  Content::MountGame("kit");
  Display::Open({.size = {135, 240}, .mode = DisplayMode::Offscreen});
  SceneObject* canvas = Testing::FromJson(R"({"extends": "UI/Kit/CanvasPortrait",
      "children": [{"extends": "UI/Gallery"}, {"name": "Typed", "extends": "UI/Kit/InputField"}]})");
  ASSERT_GT(AllocationsIn(2), 0) << "the first layout allocates, so nothing is being counted";
  EXPECT_EQ(AllocationsIn(1.5f), 0);

  canvas->Find("Typed")->GetComponent<InputField>()->Focus();
  // Taking the focus may allocate, so these two seconds let it settle and their count is dropped.
  AllocationsIn(2);
  EXPECT_EQ(AllocationsIn(1.5f), 0);
  Display::Close();
}

}  // namespace
}  // namespace Engine
