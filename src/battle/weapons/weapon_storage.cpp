/*
 * Converts weapon records to and from JSON and hands them out by name. Serialize and Deserealize
 * deal with the file layout, while Load takes a dictionary that holds the settings directly as a
 * list. An animator controller is not part of the stored data: GetSettings assigns it from the
 * storage's own list, by weapon class.
 */
#include "battle/weapons/weapon_storage.h"

#include "core/files/extract.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/sprite.h"
#include "services/bundles/asset_bundles_loader.h"

namespace Qavo {

void WeaponSettings::Describe(Fields<WeaponSettings>& fields) {
  fields.Required("name", &WeaponSettings::name)
      .Optional("id", &WeaponSettings::id)
      .Optional("weaponClass", &WeaponSettings::weaponClass)
      .Required("settings", &WeaponSettings::settings)
      .Optional("icon", &WeaponSettings::icon);
}

Shared<Sprite> WeaponSettings::IconSprite() {
  auto* bundles = Instance<IAssetBundlesLoader>();
  // The sprite is fetched on first need and then kept. While there is no loader, or it has given
  // nothing, the result is null and the next call tries again.
  if (!iconSprite && bundles) iconSprite = bundles->Get<Sprite>(AssetBundleType::WeaponsTextures, icon);
  return iconSprite;
}

// By hand: this is the layout of the weapon files, older than Describe, which stores the settings as a list
// under "list" beside an animator controller left empty, and which is read leniently, key by key.
Json WeaponSettings::Serialize() const {
  return Json::Object({{"name", name},
                       {"id", id},
                       {"animatorController", Json::Object()},
                       {"weaponClass", static_cast<int>(weaponClass)},
                       {"settings", SettingsToFile(settings)},
                       {"icon", icon}});
}

void WeaponSettings::Deserealize(const Json& dictionary) {
  name = dictionary["name"].AsString();
  // An id or class that is not an integer leaves the present value alone, whereas name, settings
  // and icon are replaced in any case.
  if (dictionary["id"].IsInt()) id = static_cast<int>(dictionary["id"].AsInt());
  if (dictionary["weaponClass"].IsInt())
    weaponClass = static_cast<WeaponClass>(dictionary["weaponClass"].AsInt());
  settings = SettingsFromList(dictionary["settings"]["list"]);
  icon = dictionary["icon"].AsString();
}

void WeaponSettings::Load(const Json& dictionary) {
  Log::Info("Try load '{0}' from dictionary: '{1}'", name, dictionary.Members().size());
  // Name and icon are not read here, so the record keeps those it has.
  id = Extract<int>(dictionary, "id");
  weaponClass = Extract<WeaponClass>(dictionary, "weaponClass");
  settings = SettingsFromList(ExtractList(dictionary, "settings"));
}

void WeaponAnimatorController::Describe(Fields<WeaponAnimatorController>& fields) {
  fields.Optional("name", &WeaponAnimatorController::name)
      .Required("animatorController", &WeaponAnimatorController::animatorController)
      .Required("weaponClass", &WeaponAnimatorController::weaponClass);
}

void WeaponStorage::Describe(Fields<WeaponStorage>& fields) {
  fields.Optional("weapons", &WeaponStorage::weapons)
      .Optional("controllers", &WeaponStorage::controllers)
      .Optional("createSettings", &WeaponStorage::createSettings);
}

void WeaponStorage::Start() {
  if (createSettings) files.WriteAll();
}

Shared<IWeaponData> WeaponStorage::GetSettings(const std::string& name) {
  Log::Warning("Try get weapon from json: {0}", name);
  if (!files.Knows(name)) Log::Warning("Get weapon from json: {0}", name);
  // A weapon takes the unit's animator controller of its class.
  Shared<WeaponSettings> record = files.Find(name, [this](WeaponSettings& read) {
    // The search does not stop at a match, so of two entries for one class the later wins. Without
    // a match the record's controller is left as it was.
    for (const WeaponAnimatorController& entry : controllers)
      if (entry.weaponClass == read.weaponClass) read.animatorController = entry.animatorController;
  });
  // An unknown name is logged and still returned as null, so the caller has to check.
  if (!record) Log::Error("Weapon '{0}' is NULL!", name);
  return record;
}

}  // namespace Qavo
