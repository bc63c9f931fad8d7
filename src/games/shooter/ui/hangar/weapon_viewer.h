#pragma once

#include "battle/entities/entity_types.h"
#include "battle/models/model_switcher.h"

namespace Qavo::Shooter {

// The shop's showcase: one weapon at a time, centred on its root and as long as fits.
class WeaponViewer : public ModelSwitcher {
 public:
  static void Describe(Fields<WeaponViewer>& fields) {
    fields.Base<ModelSwitcher>().Optional("radius", &WeaponViewer::radius);
  }
  Model* SetModel(const Parameters& parameters) override;

  float radius = 1;  // of the sphere that the weapon fills

 private:
  Handle<IWeaponEntity> shown;
  Handle<Model> model;
};

}  // namespace Qavo::Shooter
