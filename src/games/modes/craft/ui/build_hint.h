#pragma once

#include "engine/scene/component.h"
#include "games/modes/craft/field_controller.h"
#include "games/modes/craft/fixed_camera.h"

namespace Qavo::Craft {

// Shows its hand, pointing at the grid, while no block stands on it. The bar of hints stays until the
// player has built and has turned, tilted, zoomed or moved the camera, and then goes for good.
class BuildHint : public Component {
 public:
  static void Describe(Fields<BuildHint>& fields) {
    fields.Required("hand", &BuildHint::hand).Optional("hints", &BuildHint::hints);
  }

  Handle<SceneObject> hand;
  Handle<SceneObject> hints;

 private:
  void OnFrame() override;
  bool CameraMoved();

  Handle<FieldController> stage;
  Handle<FixedCamera> rig;
  std::optional<std::array<float, 6>> startPose;
  bool built = false, looked = false;
};

}  // namespace Qavo::Craft
