#pragma once

#include "engine/prelude.h"

namespace Qavo {

// Cage is the magazine.
NAMED_ENUM(ModuleSlot, None = 0, Cage = 1, Muzzle = 2, Butt = 3, Zevier = 4, Bolt = 5);

// A part of a weapon model that the hands take off and put back.
struct Module {
  static void Describe(Fields<Module>& fields);

  // Without a point, back in its own place. A part that was falling stops.
  void PutIntoPoint(SceneObject* into = nullptr);

  std::string name;
  ModuleSlot slot = ModuleSlot::None;
  Handle<SceneObject> point;             // its place on the weapon
  Handle<SceneObject> currentTransform;  // the part
  bool movePointToModule = true;
  Handle<SceneObject> handPointPattern;  // a pose for the hand's point, if any
};

struct ModulesController {
  static void Describe(Fields<ModulesController>& fields);

  // The last of that slot, or null.
  Module* GetModule(ModuleSlot slot);

  std::vector<Module> modules;
};

}  // namespace Qavo
