#pragma once

#include "engine/scene/component.h"
#include "games/modes/craft/field_controller.h"
#include "games/modes/craft/fixed_camera.h"

namespace Qavo::Craft {

// Shows its hand, pointing at the grid, while no block stands on it. The bar of hints stays until the
// player has built and has turned, tilted, zoomed or moved the camera, and then goes for good. Once a few
// blocks stand on the ground and the player has not yet left it, it points out the way up a floor. While
// the camera has been moved off the plot, it says how to come back, in place of the hand.
class BuildHint : public Component {
 public:
  static void Describe(Fields<BuildHint>& fields) {
    fields.Required("hand", &BuildHint::hand)
        .Optional("hints", &BuildHint::hints)
        .Optional("climb", &BuildHint::climb)
        .Optional("climbAfter", &BuildHint::climbAfter)
        .Optional("lost", &BuildHint::lost)
        .Optional("plotSize", &BuildHint::plotSize);
  }

  Handle<SceneObject> hand;
  Handle<SceneObject> hints;
  Handle<SceneObject> climb;
  int climbAfter = 6;  // blocks
  Handle<SceneObject> lost;
  float plotSize = 12;  // the side of the square built on, in world units, about the stage's middle

 private:
  void OnFrame() override;
  bool CameraMoved();
  // Whether some of the plot, on the floor being built, shows in the middle of the screen.
  bool PlotInView();

  Handle<FieldController> stage;
  Handle<FixedCamera> rig;
  std::optional<std::array<float, 6>> startPose;
  bool built = false, looked = false, climbed = false;
};

}  // namespace Qavo::Craft
