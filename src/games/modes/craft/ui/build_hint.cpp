#include "games/modes/craft/ui/build_hint.h"

#include "engine/scene/scene.h"

namespace Qavo::Craft {

void BuildHint::OnFrame() {
  if (!stage) stage = Scene::FindComponent<FieldController>();
  const bool empty = !stage || stage->field.empty();
  if (hand->ActiveSelf() != empty) hand->SetActive(empty);
}

}  // namespace Qavo::Craft
