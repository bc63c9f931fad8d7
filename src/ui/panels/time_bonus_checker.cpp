/*
 * Ties a particle effect to a time bonus. Start finds the bonus, listens for its changes and
 * prepares the effect; UpdateInfo then switches the effect and restarts the routine that waits for
 * the end.
 */
#include "ui/panels/time_bonus_checker.h"

#include "core/data/data_bonuses.h"
#include "core/references/lookup.h"
#include "core/registry/registry.h"
#include "engine/content/fields.h"
#include "services/effects/ieffects.h"

namespace Qavo {

void TimeBonusChecker::Describe(Fields<TimeBonusChecker>& fields) {
  fields.Optional("effectTransform", &TimeBonusChecker::effectTransform)
      .Optional("effectId", &TimeBonusChecker::effectId)
      .Optional("timeBonusId", &TimeBonusChecker::timeBonusId)
      .Optional("effect", &TimeBonusChecker::effect);
}

void TimeBonusChecker::Start() {
  dataTimeBonus = GetData<DataTimeBonus>(ReferenceType::TimeBonuses, timeBonusId);
  if (!dataTimeBonus) return;
  dataTimeBonus->OnChangedItem.Add(this, &TimeBonusChecker::UpdateInfo);
  auto* effects = Instance<IEffects>();
  if (!effect && effectTransform && effects) {
    if (SceneObject* made = effects->Play(effectId, effectTransform->Position())) {
      made->SetParent(effectTransform);
      made->SetLocalScale(1);
      effect = made->GetComponent<ParticleSystem>();
    }
  }
  // The bonus may already be running, with no change left to report it.
  UpdateInfo();
}

void TimeBonusChecker::UpdateInfo() {
  const bool running = dataTimeBonus->Left().current > 0;
  if (effect) running ? effect->Play() : effect->Stop();
  if (!running) return;
  // One waiting routine at a time, or each would call Send at the end.
  timer.Stop();
  timer = StartRoutine(Timer());
}

// Looks once a second, so with 2.5 seconds left it sends after about 3.
Routine TimeBonusChecker::Timer() {
  while (dataTimeBonus->Left().current > 0) co_await Seconds(1);
  dataTimeBonus->Send();
}

}  // namespace Qavo
