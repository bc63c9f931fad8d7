#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// A toast. Anyone may send the hub ShowWarning [text key, whole seconds, sign]: the sign, a picture's path,
// stands in for the template's for that toast alone. One sent while no toast was there shows when the next
// starts.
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
  void Start() override;
  void OnEnabled() override;
  void Show(const Parameters& parameters);

  RoutineHandle hiding;
  Shared<Sprite> usualSign;
};

}  // namespace Qavo
