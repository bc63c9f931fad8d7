#pragma once

#include "battle/cameras/camera_in_base.h"
#include "engine/widgets/canvas.h"
#include "games/modes/tanks/showcase.h"

namespace Qavo::Tanks {

// The bar that names the parade's three controls. Once the player has walked round, zoomed and made the
// tank hop, it has said all it has to say: it fades away for the rest of the visit.
class ParadeHint : public Component {
 public:
  static void Describe(Fields<ParadeHint>& fields) {
    fields.Required("group", &ParadeHint::group)
        .Optional("walk", &ParadeHint::walk)
        .Optional("fade", &ParadeHint::fade);
  }

  Handle<CanvasGroup> group;
  float walk = 15;    // degrees dragged round that count as a walk
  float fade = 0.6f;  // seconds

 private:
  void OnFrame() override;
  bool Learnt();

  Handle<CameraInBase> orbit;
  Handle<TankOnShow> tank;
  std::optional<float> startZoom;
  bool walked = false, zoomed = false, hopped = false;
};

}  // namespace Qavo::Tanks
