#pragma once

#include "engine/prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Qavo {

// Draws each ray of the weapon on its object as a streak that flies from the muzzle to the hit.
class Tracer : public Component {
 public:
  static void Describe(Fields<Tracer>& fields);

  void Show(Vec3 from, Vec3 to);

  Color color = Color::Rgb(0xff9a1f);
  float width = 0.08f;
  float length = 4;
  float speed = 120;  // units a second
  // For the look of buckshot: so many streaks, all but the first astray by up to `fan` of the distance.
  int pellets = 1;
  float fan = 0;

 private:
  struct Streak {
    Handle<LineRenderer> line;  // disabled while it is spare
    Ray ray;
    float distance = 0, flown = 0;
  };

  void OnFrame() override;
  void OnDisabled() override;
  void Launch(Vec3 from, Vec3 to);
  void Draw(const Streak& streak) const;

  std::vector<Streak> streaks;
};

}  // namespace Qavo
