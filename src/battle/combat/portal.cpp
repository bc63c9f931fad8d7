/*
 * Asks the bundle loader for a scene once a unit that is ours touches the trigger; other units are
 * only logged.
 */
#include "battle/combat/portal.h"

#include "battle/control/unit_controller.h"
#include "engine/physics3d/collider.h"
#include "services/bundles/asset_bundles_loader.h"

namespace Qavo {

void Portal::Describe(Fields<Portal>& fields) { fields.Optional("sceneName", &Portal::sceneName); }

void Portal::Start() {
  if (sceneName.empty()) sceneName = Owner()->name;
}

void Portal::OnTriggerEnter(Collider& other) {
  auto* unit = other.GetComponentInParents<IUnitController>();
  // A unit has several colliders, which may all enter in one step.
  if (!unit || !Owner()->Active()) return;
  Log::Info("Portal '{}' is entered by '{}'", Owner()->name, other.Owner()->name);
  if (!unit->IsMine()) return;
  if (auto* bundles = Instance<IAssetBundlesLoader>()) bundles->LoadScene(AssetBundleType::Scenes, sceneName);
  // Once inactive, the portal fails the Active() test above, so further colliders of the same unit
  // request nothing.
  Owner()->SetActive(false);
}

}  // namespace Qavo
