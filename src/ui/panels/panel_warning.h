#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// A toast. Anyone may send the hub ShowWarning [text key, whole seconds]; one sent while no toast was there
// shows when the next starts.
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
  void Start() override;
  void OnEnabled() override;
  void Show(const Parameters& parameters);

  RoutineHandle hiding;
};

}  // namespace Qavo
