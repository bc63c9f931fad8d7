#include "battle/combat/pick_up_storage.h"

namespace Qavo {

void PickUpSettings::Describe(Fields<PickUpSettings>& fields) {
  fields.Required("name", &PickUpSettings::name)
      .Optional("type", &PickUpSettings::type)
      .Optional("interactor", &PickUpSettings::interactor)
      .Required("settings", &PickUpSettings::settings);
}

// By hand: this is the layout of the bonus files, older than Describe, which stores the settings as a list
// under "list", and which is read leniently, key by key.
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
  if (createSettings) files.WriteAll();
}

Shared<PickUpSettings> PickUpStorage::GetSettings(const std::string& name) {
  Shared<PickUpSettings> found = files.Find(name);
  if (!found) Log::Error("The settings file of the pick-up '{}' is missing or damaged", name);
  return found;
}

}  // namespace Qavo
