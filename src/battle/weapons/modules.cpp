/*
 * Puts weapon parts back onto their points or into a hand, and finds a part by its slot.
 */
#include "battle/weapons/modules.h"

#include <ranges>

#include "engine/physics3d/rigidbody.h"

namespace Qavo {

void Module::Describe(Fields<Module>& fields) {
  fields.Optional("name", &Module::name)
      .Required("slot", &Module::slot)
      .Required("point", &Module::point)
      .Required("currentTransform", &Module::currentTransform)
      .Optional("movePointToModule", &Module::movePointToModule)
      .Optional("handPointPattern", &Module::handPointPattern);
}

void Module::PutIntoPoint(SceneObject* into) {
  if (!currentTransform) return;
  // The body goes first, so that physics no longer moves the part once it hangs on its new parent.
  DestroyNow(currentTransform->GetComponent<Rigidbody>());
  currentTransform->SetParent(into ? into : point.Get(), Keep::Local);
  // Clearing the local pose makes the part sit exactly on its parent, whatever pose it had before.
  currentTransform->SetLocalRotation(Quat());
  currentTransform->SetLocalPosition(Vec3(0));
}

void ModulesController::Describe(Fields<ModulesController>& fields) {
  fields.Optional("modules", &ModulesController::modules);
}

Module* ModulesController::GetModule(ModuleSlot slot) {
  // Searches from the back, so a later entry overrides an earlier one. The pointer returned leads
  // into the vector and lasts only until that is resized.
  const auto found = std::ranges::find(modules.rbegin(), modules.rend(), slot, &Module::slot);
  return found == modules.rend() ? nullptr : &*found;
}

}  // namespace Qavo
