#pragma once

#include "core/registry/static_behaviour.h"
#include "ui/options/option_entity.h"

namespace Qavo {

// Keeps the player's options and runs the settings screen's flow. ToSettings takes a snapshot, OptionChanged
// [OptionType, float] tries a value out, OptionOk applies and saves all, and OptionCancel goes back to the
// snapshot.
class Options : public StaticBehaviour, public IOptions {
 public:
  static void Describe(Fields<Options>& fields) {
    fields.Optional("optionEntitiesPath", &Options::optionEntitiesPath);
  }
  Options() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  float GetValue(OptionType type) const override;
  std::vector<std::pair<OptionType, float>> GroupValues(OptionsGroupType group) const override;
  void RequestOptions(OptionsGroupType group) override;

  std::string optionEntitiesPath = "Entities/Options";

 private:
  void Start() override;
  Shared<OptionEntity> Find(OptionType type) const;
  void Change(OptionType type, float value);
  void TakeSnapshot();
  void Revert();
  void ApplyAll();
  // The window went in or out of full screen through the window manager.
  void FollowFullscreen(bool on);
  // The language option mirrors the localization service, which keeps a choice for one run only.
  void ReadLanguage();
  void ApplyLanguage() const;

  OptionList options;
  OptionDictionary optionDictionary;  // the first option of each type
  std::map<OptionType, float> reserveOptions;
};

}  // namespace Qavo
