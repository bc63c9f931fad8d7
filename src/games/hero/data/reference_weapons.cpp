/*
 * Lists a weapon's content fields on top of the base's; all three are optional, so content may
 * leave them out.
 */
#include "games/hero/data/reference_weapons.h"

#include "core/references/dictionary_form.h"

namespace Qavo::Hero {

void ReferenceWeaponHero::Describe(Fields<ReferenceWeaponHero>& fields) {
  fields.Base<Reference>()
      .Optional("settings", &ReferenceWeaponHero::settings)
      .Optional("duration", &ReferenceWeaponHero::duration)
      .Optional("weaponType", &ReferenceWeaponHero::weaponType);
}

}  // namespace Qavo::Hero
