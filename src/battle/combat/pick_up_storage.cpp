#include "battle/combat/pick_up_storage.h"

#include "battle/combat/settings_file.h"
#include "core/json_parcer.h"

namespace Qavo {

void PickUpSettings::Describe(Fields<PickUpSettings>& fields) {
  fields.Required("name", &PickUpSettings::name)
      .Optional("type", &PickUpSettings::type)
      .Optional("interactor", &PickUpSettings::interactor)
      .Required("settings", &PickUpSettings::settings);
}

Json PickUpSettings::Serialize() const {
  return Json::Object({{"name", name},
                       {"type", static_cast<int>(type)},
                       {"interactor", static_cast<int>(interactor)},
                       {"settings", SettingsToFile(settings)}});
}

void PickUpSettings::Deserealize(const Json& dictionary) {
  name = dictionary["name"].AsString();
  if (dictionary["type"].IsInt()) type = static_cast<ImpactType>(dictionary["type"].AsInt());
  interactor = static_cast<BuffInteractorType>(dictionary["interactor"].AsInt());
  settings = SettingsFromList(dictionary["settings"]["list"]);
}

void PickUpStorage::Describe(Fields<PickUpStorage>& fields) {
  fields.Optional("settings", &PickUpStorage::settings)
      .Optional("createSettings", &PickUpStorage::createSettings);
}

void PickUpStorage::Start() {
  auto* files = Instance<IJsonParcer>();
  if (!createSettings || !files) return;
  for (const Shared<PickUpSettings>& entry : settings)
    if (entry) files->SaveData(*entry, AssetBundleType::PickUps, entry->name);
}

Shared<PickUpSettings> PickUpStorage::GetSettings(const std::string& name) {
  if (const auto known = dictionary.find(name); known != dictionary.end()) return known->second;
  auto* files = Instance<IJsonParcer>();
  Shared<PickUpSettings> loaded =
      files ? files->GetData<PickUpSettings>(AssetBundleType::PickUps, name) : nullptr;
  if (loaded && loaded->settings) return dictionary[name] = settings.emplace_back(loaded);
  Log::Error("The settings file of the pick-up '{}' is missing or damaged", name);
  return dictionary[name] = nullptr;
}

}  // namespace Qavo
