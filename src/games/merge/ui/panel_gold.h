#pragma once

#include "core/data/data_bonuses.h"
#include "core/data/data_values.h"
#include "engine/render/particle_system.h"
#include "ui/ui_base.h"

namespace Qavo::Merge {

// The player's gold, and the income of the track.
class PanelGold : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelGold>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> value, delta;
  Handle<SceneObject> valueTransform;  // pulses; the new amount shows when the pulse ends
  std::vector<SettingName> settingNames{SettingName::Speed, SettingName::Earning};

 private:
  void Start() override;
  void OnLateFrame() override;
  void OnUpdate();
  void UpdateGold();
  void UpdateEarnings();

  Handle<DataResource> dataGold;
  bool incomeChanged = false;
};

}  // namespace Qavo::Merge
