/*
 * Links typed settings to the platform's settings store and keeps each parameter it has met in a
 * list. A read or write goes through the one shared instance, finds the remembered parameter by
 * its key text or adds a copy, then moves the value from or to the store. The base class does this
 * work for single values; the derived classes decide where the whole list is saved and loaded, in
 * the store or in a JSON file.
 */
#include "core/files/saves.h"

#include <algorithm>

#include "core/files/extract.h"
#include "core/files/json_helper.h"
#include "core/formats/number_format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings_store.h"

namespace Qavo {
namespace {

constexpr const char* kParametersFile = "Saves/Parameters.dat";

std::string TextOf(const SaveValue& value) {
  // Whole numbers and floats can give the same text: 3 and 3.0f both become "3", so as part of a
  // key they lead to the same entry.
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* number = std::get_if<float>(&value)) return ToText(*number);
  return std::get<std::string>(value);
}

SaveValue ValueFrom(const Json& value) {
  if (value.IsInt()) return static_cast<int>(value.AsInt());
  if (value.IsDouble()) return static_cast<float>(value.AsDouble());
  return JsonHelper::TextOf(value);
}

}  // namespace

SaveParameter& SaveParameter::SetDepth(const SaveParameter& next) {
  // Walks a copy of the links, because appending a parameter to itself would otherwise grow the
  // vector being read.
  for (Link link : std::vector(next.links)) links.push_back(std::move(link));
  return *this;
}

std::string SaveParameter::FullKey() const {
  std::string key;
  // The last link adds only its key, since its value is what gets stored and must not change the
  // key.
  for (size_t i = 0; i + 1 < links.size(); ++i)
    key += fmt::format("{}_{}_", links[i].key, TextOf(links[i].value));
  return key + std::string(NameOf(links.back().key));
}

const std::string& SaveParameter::KeyString() const {
  // Empty means not built yet; the leading "_" keeps a built key from ever being empty. Links
  // added later do not change it, so finish the chain before the first call.
  if (keyString.empty()) keyString = "_" + FullKey();
  return keyString;
}

std::string SaveParameter::ToString() const {
  if (id == -1) id = Random::Range(0, 32768);
  return fmt::format("{} - {}: {}", id, KeyString(), TextOf(Value()));
}

void SaveParameter::Save() const { Saves::Set(*this); }

SaveValue SaveParameter::Load() const { return Saves::Get(*this); }

void SaveParameter::SaveToSystem() const {
  if (const int* whole = std::get_if<int>(&Value())) return SettingsStore::SetInt(KeyString(), *whole);
  if (const float* number = std::get_if<float>(&Value()))
    return SettingsStore::SetFloat(KeyString(), *number);
  SettingsStore::SetString(KeyString(), std::get<std::string>(Value()));
}

void SaveParameter::LoadFromSystem() {
  // The current value is passed as the fallback, so a key absent from the store leaves it as it
  // is.
  if (int* whole = std::get_if<int>(&Value()))
    *whole = SettingsStore::GetInt(KeyString(), *whole);
  else if (float* number = std::get_if<float>(&Value()))
    *number = SettingsStore::GetFloat(KeyString(), *number);
  else
    Value() = SettingsStore::GetString(KeyString(), std::get<std::string>(Value()));
}

Json SaveParameter::Serialize() const {
  Json chain = Json::Array();
  for (const Link& link : links) {
    Json entry = Json::Object();
    entry.Set("key", std::string(NameOf(link.key)));
    std::visit([&](const auto& value) { entry.Set("value", value); }, link.value);
    chain.Push(std::move(entry));
  }
  return chain;
}

Saves& Saves::Instance() {
  static PrefsSaves saves;
  return saves;
}

// Only the list in memory is emptied; stored values stay. Afterwards the next fallback given for a
// key counts again.
void Saves::Forget() { Instance().parameters.clear(); }

SaveParameter* Saves::TryGetValue(const std::string& keyString) {
  const auto found = std::ranges::find(parameters, keyString, &SaveParameter::KeyString);
  return found == parameters.end() ? nullptr : &*found;
}

// KeyString() runs before the copy is made, so the copy carries the built key. The reference lasts
// only until the list next grows or is cleared.
SaveParameter& Saves::Known(const SaveParameter& parameter) {
  SaveParameter* known = TryGetValue(parameter.KeyString());
  return known ? *known : AddParameter(parameter);
}

// With nothing stored, asking for Credits with 0 and later with 100 gives 0 both times, as the
// remembered value is the fallback. If the kinds differ, the caller's value replaces it; otherwise
// the typed Load would throw in std::get.
SaveValue Saves::GetParameter(const SaveParameter& parameter) {
  SaveParameter& known = Known(parameter);
  // The caller always gets the kind it asked for.
  if (known.Value().index() != parameter.Value().index()) known.Value() = parameter.Value();
  known.LoadFromSystem();
  return known.Value();
}

void Saves::SetParameter(const SaveParameter& parameter) {
  SaveParameter& known = Known(parameter);
  known.Value() = parameter.Value();
  known.SaveToSystem();
}

void PrefsSaves::Save() {
  for (const SaveParameter& parameter : parameters) parameter.SaveToSystem();
}

void PrefsSaves::Load() {
  for (SaveParameter& parameter : parameters) parameter.LoadFromSystem();
}

void JSONSaves::Save() {
  Json chains = Json::Array();
  for (const SaveParameter& parameter : parameters) chains.Push(parameter.Serialize());
  Disk::Write(DataFolder::PathOf(kParametersFile), JsonHelper::ToJSON(chains));
}

void JSONSaves::Load() {
  const std::string path = DataFolder::PathOf(kParametersFile);
  try {
    // No file content counts as an empty list. Parsing comes before the clearing, so text that
    // cannot be parsed leaves the known parameters alone.
    const Json chains = JsonHelper::Deserealize(Disk::Read(path).value_or("[]"));
    parameters.clear();
    for (const Json& chain : chains.Items()) {
      SaveParameter* head = nullptr;
      for (const Json& entry : chain.Items()) {
        const SaveParameter link(Extract<SaveKey>(entry, "key"), ValueFrom(entry["value"]));
        // The first entry starts a parameter in the list and later ones extend it in place. The
        // pointer stays valid because nothing else is added until the chain is complete.
        head = head ? &head->SetDepth(link) : &AddParameter(link);
      }
    }
  } catch (const JsonError& error) {
    Log::Error("File '{}' is damaged ({})", path, error.what());
  }
}

}  // namespace Qavo
