#pragma once

#include "core/messages/bus.h"
#include "core/types/button_key.h"
#include "engine/prelude.h"

namespace Qavo {

// Carries out the hub's LockCursor [bool]. The cursor locks on the battle page only, and while a match's
// window has freed it the input service sends nothing but Cancel and Tab, so that working a menu aims and
// fires nothing.
class CursorLockListener : public Component, public virtual ISubscriber {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
  void Start() override;
  void Mute(bool mute);

  bool muted = false;
  std::vector<ButtonKey> mutedButtons;
  std::vector<Axis> mutedAxes;
};

}  // namespace Qavo
