#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// A toast. Anyone may send the hub ShowWarning [text key, whole seconds, sign]: the sign, a picture's path,
// stands in for the template's for that toast alone.
class PanelWarning : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelWarning>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> selfRect;  // what shows and hides; its own object unless set
  Handle<Text> warningText;
  Handle<Image> sign;
  int showSecondsCount = 3;  // when the message names no time
  int sound = -1;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  RoutineHandle hiding;
  Shared<Sprite> usualSign;
};

}  // namespace Qavo
