/*
 * Lays a window of consecutive levels over a fixed row of stops and switches each stop to the look
 * for its state. Show can be called again at any time, as it sets the looks afresh.
 */
#include "games/modes/paint/ui/level_road.h"

#include "engine/widgets/motion.h"

namespace Qavo::Paint {

void LevelRoad::Describe(Fields<LevelRoad>& fields) {
  fields.Base<UIBase>().Optional("popDelay", &LevelRoad::popDelay);
}

// Each look carries its own number, in its own colours.
void LevelRoad::Show(int64_t next, int64_t count, int64_t justDone) {
  const std::vector<SceneObject*>& stops = Owner()->Children();
  const int64_t size = std::ssize(stops);
  // With 5 stops and 20 levels, next 10 starts at 8 and stands in the middle; next 19 is held at
  // 15, and next 1 at 0.
  const int64_t first = std::max<int64_t>(0, std::min(next - size / 2, count - size));
  for (int64_t i = 0; i < size; ++i) {
    SceneObject* stop = stops[static_cast<size_t>(i)];
    const int64_t level = first + i;
    SetVisible(stop, level >= 0 && level < count);
    if (level < 0 || level >= count) continue;
    // The leftmost stop has no stop before it to link to, even in the middle of the game.
    SetVisible(stop->FindDeep("Link"), level > 0 && i > 0);
    for (const auto& [name, shown] :
         {std::pair{"Painted", level < next}, {"Now", level == next}, {"Later", level > next}}) {
      SceneObject* look = stop->FindDeep(name);
      if (!look) continue;
      SetVisible(look, shown);
      const SceneObject* number = look->FindDeep("Number");
      SetText(number ? number->GetComponent<Text>() : nullptr, std::to_string(level + 1));
    }
    if (SceneObject* done = stop->FindDeep("Painted");
        Motion* motion = done ? done->GetComponent<Motion>() : nullptr) {
      // Written for the other stops too, so a pop from an earlier Show is not repeated.
      motion->pop = level == justDone;
      motion->delay = popDelay;
      motion->Replay();
    }
  }
}

}  // namespace Qavo::Paint
