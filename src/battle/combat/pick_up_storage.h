#pragma once

#include "battle/combat/impacts.h"
#include "battle/combat/settings_file.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// What a bonus does; one settings file for each name.
class PickUpSettings : public SharedObject {
 public:
  static void Describe(Fields<PickUpSettings>& fields);

  Json Serialize() const;
  void Deserealize(const Json& dictionary);

  std::string name;
  ImpactType type = ImpactType::Permanent;
  BuffInteractorType interactor = BuffInteractorType::None;
  Shared<Settings> settings;
};

class IPickUpStorage {
 public:
  static constexpr StaticType kKey = StaticType::PickUpStorage;
  virtual ~IPickUpStorage() = default;

  // Null, with an error, when the file is missing or damaged.
  virtual Shared<PickUpSettings> GetSettings(const std::string& name) = 0;
};

class PickUpStorage : public StaticBehaviour, public IPickUpStorage {
 public:
  static void Describe(Fields<PickUpStorage>& fields);
  PickUpStorage() { startOrder = -10; }  // the first scene's bonuses read the files it writes
  StaticType ServiceKey() const override { return kKey; }

  Shared<PickUpSettings> GetSettings(const std::string& name) override;

  std::vector<Shared<PickUpSettings>> settings;
  bool createSettings = true;  // write `settings` to their files on start

 private:
  void Start() override;

  SettingsFiles<PickUpSettings> files{AssetBundleType::PickUps, settings};
};

}  // namespace Qavo
