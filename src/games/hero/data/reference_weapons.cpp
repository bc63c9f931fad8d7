#include "games/hero/data/reference_weapons.h"

#include "core/references/dictionary_form.h"

namespace Qavo::Hero {

void ReferenceWeaponHero::Describe(Fields<ReferenceWeaponHero>& fields) {
  fields.Base<Reference>()
      .Optional("settings", &ReferenceWeaponHero::settings)
      .Optional("duration", &ReferenceWeaponHero::duration)
      .Optional("weaponType", &ReferenceWeaponHero::weaponType);
}

Json ReferenceWeaponHero::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("settings", SerializeNested(settings));
  dictionary.Set("duration", static_cast<double>(duration));
  dictionary.Set("weaponType", EnumNumber(WeaponType()));
  return dictionary;
}

void ReferenceWeaponHero::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  ReadNested(settings, dictionary, "settings");
  duration = Extract<float>(dictionary, "duration");
  weaponType = ExtractEnumNumber<WeaponHeroType>(dictionary, "weaponType");
}

}  // namespace Qavo::Hero
