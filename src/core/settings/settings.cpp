/*
 * Keeps a list of named numbers and does arithmetic on it in place. Lookups go through Find, a
 * linear search that stops at the first record of a name; Get hands out the stored number and Set
 * copies into it, so holders of that pointer see the change. Operations that combine two
 * collections mostly run through CombineWith. Code that adds or drops records must call
 * ForgetLookups afterwards, or hand the whole list to SetList.
 */
#include "core/settings/settings.h"

#include <algorithm>
#include <cmath>

#include "core/files/extract.h"
#include "core/formats/number_format.h"
#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo {

void Setting::Describe(Fields<Setting>& fields) {
  fields.Base<Reference>().Required("settingName", &Setting::settingName).Required("value", &Setting::value);
}

Setting::Setting(SettingName of, const Clamper& numbers) : settingName(of), value(numbers) {
  Setting::Derive();
}

// The dictionary form tells records apart by id, so each needs its own from the start.
void Setting::Derive() { id = "settings." + std::string(NameOf(settingName)); }

Json Setting::Serialize() const {
  Json dictionary = Reference::Serialize();
  WriteFields<Setting, Reference>(*this, dictionary);
  return dictionary;
}

// The id is derived again at the end, because it must match the name just read, whatever id the
// dictionary carried. Anything but an object leaves the record as it was.
void Setting::Deserealize(const Json& dictionary) {
  if (!dictionary.IsObject()) return;
  Reference::Deserealize(dictionary);
  ReadFields<Setting, Reference>(*this, dictionary);
  Derive();
}

std::string Setting::ToPercent() const { return ToText(Round(value.current * 100, 1)); }

Shared<Setting> Settings::Find(SettingName name) const {
  const auto found = std::ranges::find(items, name, &Setting::settingName);
  return found == items.end() ? nullptr : *found;
}

Shared<Clamper> Settings::Get(SettingName name) const {
  const Shared<Setting> setting = Find(name);
  // The pointer aims at the number inside the record but shares ownership of the whole record, so
  // it outlives the removal of the name.
  return setting ? Shared<Clamper>(setting, &setting->value) : std::make_shared<Clamper>(Clamper::Zero());
}

void Settings::Set(SettingName name, const Clamper& value) {
  if (const Shared<Setting> setting = Find(name)) return setting->value.Set(value);
  items.push_back(std::make_shared<Setting>(name, value));
  ForgetLookups();
}

void Settings::Remove(SettingName name) {
  // Drops every record of the name; with only the first gone, Find would turn up the next.
  std::erase_if(items, [&](const Shared<Setting>& setting) { return setting->settingName == name; });
  ForgetLookups();
}

// The copies are complete before the old list is replaced, so a collection can be assigned to
// itself. Numbers handed out by Get earlier belong to the old records and no longer follow this
// collection.
Settings& Settings::operator=(const Settings& other) {
  std::vector<Shared<Setting>> copies;
  for (const Shared<Setting>& setting : other.items)
    copies.push_back(std::make_shared<Setting>(setting->settingName, setting->value.Clone()));
  SetList(std::move(copies));
  return *this;
}

void Settings::ReadContent(const Json& json, Reader& reader) {
  if (!json.IsObject()) return reader.Expected("an object of settings", json);
  // An "items" key marks the full form, read through the type's fields. Any other object is the
  // short form, which starts from an empty list.
  if (json.Find("items")) return TypeOf<Settings>().Read(this, json, reader);
  SetList({});
  for (const auto& [key, value] : json.Members()) {
    if (value.IsNull()) continue;
    const Reader::Step step(reader, key);
    SettingName name{};
    Codec<SettingName>::Read(name, key, reader);
    Clamper numbers;
    numbers.ReadContent(value, reader);
    Set(name, numbers);
  }
}

// If other holds a name twice, combine runs for both records, each time on our first one.
template <class Combine>
Settings& Settings::CombineWith(const Settings& other, Combine combine) {
  for (const Shared<Setting>& theirs : other.items)
    if (const Shared<Setting> ours = Find(theirs->settingName)) combine(*ours, theirs->value);
  return *this;
}

Settings& Settings::operator+=(const Settings& other) {
  return CombineWith(other, [](Setting& ours, const Clamper& theirs) { ours.value += theirs; });
}

Settings& Settings::operator-=(const Settings& other) {
  return CombineWith(other, [](Setting& ours, const Clamper& theirs) { ours.value -= theirs; });
}

Settings& Settings::operator*=(float factor) {
  for (const Shared<Setting>& setting : items) setting->value *= factor;
  return *this;
}

Settings& Settings::operator/=(float divisor) {
  for (const Shared<Setting>& setting : items) setting->value /= divisor;
  return *this;
}

void Settings::Addition(const Settings& other) { *this += other; }

void Settings::Multyply(float factor) { *this *= factor; }

void Settings::Multyply(const Settings& other) {
  CombineWith(other, [](Setting& ours, const Clamper& theirs) { ours.value *= theirs.current; });
}

void Settings::Contact(const Settings& other) {
  // Each name is checked against the growing list, so one that other repeats is taken once.
  for (const Shared<Setting>& theirs : other.items)
    if (!Contains(theirs->settingName)) items.push_back(theirs);
  ForgetLookups();
}

void Settings::AdditionByPercent(const Settings& delta) {
  CombineWith(delta, [](Setting& ours, const Clamper& theirs) { ours.value.AdditionByPercent(theirs); });
}

void Settings::Koef(const Settings& other) {
  CombineWith(other, [](Setting& ours, const Clamper& theirs) {
    // With a max of 200 and a Percent of 0.25, Plus receives 50.
    ours.value.Plus(ours.value.max * theirs.Percent());
    // Cage stays a whole number: 7.8 becomes 7. Min and max are not cut.
    if (ours.settingName == SettingName::Cage) ours.value.current = std::trunc(ours.value.current);
  });
}

void Settings::Replace(const Settings& other) {
  CombineWith(other, [](Setting& ours, const Clamper& theirs) { ours.value.Set(theirs); });
}

std::string Settings::ToString() const {
  std::string text;
  for (const Shared<Setting>& setting : items)
    text += std::string(NameOf(setting->settingName)) + ": " + setting->value.ToString() + "\n";
  return text;
}

void SettingsContainer::Describe(Fields<SettingsContainer>& fields) {
  fields.Optional("settings", &SettingsContainer::settings);
}

// Pointers from an earlier GetSetting stay with the old collection, so fetch them again after
// this.
void SettingsContainer::SetSettings(const Shared<Settings>& source) {
  if (source) settings = source->Clone();
}

}  // namespace Qavo
