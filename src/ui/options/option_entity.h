#pragma once

#include <variant>

#include "core/interfaces/options.h"
#include "core/settings/clamper.h"
#include "engine/platform/screen.h"
#include "ui/entity_asset.h"

namespace Qavo {

// A number, or an entry of a list option. A resolution of 0 x 0 leaves the window's size to the player.
using OptionValue = std::variant<float, std::string, Resolution>;

// One setting of the settings screen. Its id is part of its key in the settings store.
class OptionEntity : public EntityAsset {
 public:
  static void Describe(Fields<OptionEntity>& fields);
  OptionEntity() { itemType = UIItemType::ItemOption; }

  void NewOption(int newId, OptionType newType, OptionsGroupType group, std::vector<OptionValue> choices,
                 Clamper newValue = Clamper(0));
  // Sets the range and the choices that go with its type.
  void FillValues();
  void Load();
  void Save() const;

  // Its current is the setting, or the index of the chosen entry of `values`.
  const Clamper& Value() const { return value; }
  // Not clamped.
  void SetValue(float current);
  // The chosen entry, or else the number, which is clamped first.
  OptionValue GetValue();

  OptionType type = OptionType::None;
  OptionsGroupType groupType = OptionsGroupType::Empty;
  Clamper defaultValue;  // with the range of the first run
  std::vector<OptionValue> values;
  bool isChanged = true;

 private:
  Clamper value = Clamper::Zero();
};

using IOptionEntity = OptionEntity;
using OptionList = std::vector<Shared<OptionEntity>>;
using OptionDictionary = std::map<OptionType, Shared<OptionEntity>>;

}  // namespace Qavo
