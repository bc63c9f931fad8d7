#pragma once

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace Qavo {

class DataTimeBonus;

// Plays an effect while a time bonus runs, and tells the bonus's listeners when it has run out.
class TimeBonusChecker : public Component {
 public:
  static void Describe(Fields<TimeBonusChecker>& fields);

  Handle<SceneObject> effectTransform;
  int effectId = 14;
  std::string timeBonusId = "timeBonuses.earningsboost";
  Handle<ParticleSystem> effect;  // made from `effectId` unless set

 private:
  void Start() override;
  void UpdateInfo();
  Routine Timer();

  Handle<DataTimeBonus> dataTimeBonus;
  RoutineHandle timer;
};

}  // namespace Qavo
