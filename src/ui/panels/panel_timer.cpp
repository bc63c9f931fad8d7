/*
 * Turns hub messages into the clock's text and visibility, once Start has subscribed the panel.
 */
#include "ui/panels/panel_timer.h"

#include "core/formats/time_format.h"
#include "ui/hub.h"

namespace Qavo {

void PanelTimer::Describe(Fields<PanelTimer>& fields) {
  fields.Base<UIBase>().Required("timer", &PanelTimer::timer);
}

void PanelTimer::Start() { Hub::Subscribe(this); }

void PanelTimer::Reaction(Message message, const Parameters& parameters) {
  // Negative time is raised to zero: -2 is formatted as 0.
  if (message == Message::Timer) SetText(timer, ToTime(std::max(0, Int(parameters))));
  if (message == Message::HidePanels) SetVisible(this, !parameters.Get<bool>());
}

}  // namespace Qavo
