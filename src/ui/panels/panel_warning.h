#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// A toast. Anyone may send the hub ShowWarning [text key, whole seconds].
class PanelWarning : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelWarning>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> selfRect;  // what shows and hides; its own object unless set
  Handle<Text> warningText;
  int showSecondsCount = 3;  // when the message names no time
  int sound = -1;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  RoutineHandle hiding;
};

}  // namespace Qavo
