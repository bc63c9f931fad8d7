#pragma once

#include "core/messages/bus.h"
#include "ui/ui_base.h"

namespace Qavo {

// The clock of a round: shows Timer [seconds left], and steps aside on HidePanels [true].
class PanelTimer : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelTimer>& fields);

  std::string Description() const override { return "PanelTimer"; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> timer;

 private:
  void Start() override;
};

}  // namespace Qavo
