#pragma once

#include <string>

#include "core/references/form_fields.h"
#include "core/references/reference_collection.h"
#include "core/settings/clamper.h"
#include "engine/scene/component.h"

namespace Qavo {

// One named number.
class Setting : public Reference {
 public:
  static void Describe(Fields<Setting>& fields);

  Setting() = default;
  Setting(SettingName of, const Clamper& numbers);

  ReferenceType Type() const override { return ReferenceType::Settings; }
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;
  void Derive() override;

  // Current times 100, to one decimal.
  std::string ToPercent() const;

  SettingName settingName = SettingName::None;
  Clamper value;
  static constexpr std::tuple kNested{Nested(&Setting::value)};
};

// The named numbers of a unit, a weapon or a bonus. Every operation changes this collection in place; those
// that take another act on the names that both hold.
class Settings : public EditableCollectionOf<Setting, ReferenceType::Settings> {
 public:
  Settings() = default;
  // A copy shares nothing with its source.
  Settings(const Settings& other) { *this = other; }
  Settings& operator=(const Settings& other);

  // In content: {"HP": 100, "Speed": [1, 4.2, 6]}, each value a Clamper.
  void ReadContent(const Json& json, Reader& reader);

  // The stored number itself: changes to it show here, and it stays valid for as long as it is held.
  // A missing name gives a new (0, 0, 0) that belongs to nothing. Of two records with one name, the first
  // counts.
  Shared<Clamper> Get(SettingName name) const;
  Shared<Clamper> operator[](SettingName name) const { return Get(name); }
  // Copies the numbers into the stored Clamper, adding the name if it is new.
  void Set(SettingName name, const Clamper& value);
  bool Contains(SettingName name) const { return Find(name) != nullptr; }
  using ReferenceCollection::Remove;
  void Remove(SettingName name);
  int Count() const { return static_cast<int>(items.size()); }

  Shared<Settings> Clone() const { return std::make_shared<Settings>(*this); }

  void Addition(const Settings& other);
  void Multyply(float factor);
  // By the other's current values.
  void Multyply(const Settings& other);
  // Takes in the names it lacks, sharing their numbers with the other.
  void Contact(const Settings& other);
  void AdditionByPercent(const Settings& delta);
  // Raises current by max times the other's Percent.
  void Koef(const Settings& other);
  void Replace(const Settings& other);

  Settings& operator+=(const Settings& other);
  Settings& operator-=(const Settings& other);
  Settings& operator*=(float factor);
  Settings& operator/=(float divisor);

  // A line for each setting.
  std::string ToString() const;

 private:
  Shared<Setting> Find(SettingName name) const;
  template <class Combine>
  Settings& CombineWith(const Settings& other, Combine combine);
};

class ISettingsContainer {
 public:
  virtual ~ISettingsContainer() = default;

  virtual Shared<Clamper> GetSetting(SettingName name) const = 0;
  virtual const Shared<Settings>& GetSettings() const = 0;
  // Keeps a deep copy, so the unit's changes never reach design data. Null is ignored.
  virtual void SetSettings(const Shared<Settings>& source) = 0;
};

// Carries the settings of its object.
class SettingsContainer : public Component, public ISettingsContainer {
 public:
  static void Describe(Fields<SettingsContainer>& fields);

  Shared<Clamper> GetSetting(SettingName setting) const override { return settings->Get(setting); }
  const Shared<Settings>& GetSettings() const override { return settings; }
  void SetSettings(const Shared<Settings>& source) override;
  void SetSetting(SettingName setting, const Clamper& value) { settings->Set(setting, value); }

  Shared<Settings> settings = std::make_shared<Settings>();

 protected:
  // Settings that content names by path are an asset, which must not change.
  void OnCreated() override { settings = settings ? settings->Clone() : std::make_shared<Settings>(); }
};

}  // namespace Qavo
