#pragma once

#include "engine/prelude.h"

namespace Qavo {

NAMED_ENUM(ControllerType, Human = 0, Tank = 1, Car = 2);

// Assembles a unit that was placed in a scene by hand. Its weapon is the descendant "Main Turret".
class UnitInitializer : public Component {
 public:
  static void Describe(Fields<UnitInitializer>& fields);
  void Init();

  ControllerType type = ControllerType::Human;
  bool isAI = false;

 private:
  void InitTank();
  void InitTurret();
};

}  // namespace Qavo
