#pragma once

#include "engine/render/mesh/mesh_renderer.h"
#include "games/modes/craft/field_controller.h"
#include "games/modes/craft/fixed_camera.h"

namespace Qavo::Craft {

// Outlines the place that a click would change, under the mouse: in one colour where it would build, in
// another round the block that it would take away. Fingers have nothing to hover with, so it stays hidden.
class CellMarker : public Component {
 public:
  static void Describe(Fields<CellMarker>& fields);

  Handle<MeshRenderer> model;
  Color buildColor{1, 1, 1, 1};
  Color takeColor{1, 0.4f, 0.3f, 1};

 private:
  void OnFrame() override;
  std::optional<FieldController::Target> Aimed();

  Handle<FieldController> field;
  Handle<FixedCamera> rig;
};

}  // namespace Qavo::Craft
