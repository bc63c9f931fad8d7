#pragma once

#include "engine/scene/component.h"
#include "games/modes/craft/field_controller.h"

namespace Qavo::Craft {

// Shows its hand, pointing at the grid, while no block stands on it.
class BuildHint : public Component {
 public:
  static void Describe(Fields<BuildHint>& fields) { fields.Required("hand", &BuildHint::hand); }

  Handle<SceneObject> hand;

 private:
  void OnFrame() override;

  Handle<FieldController> stage;
};

}  // namespace Qavo::Craft
