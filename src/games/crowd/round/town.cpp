#include "games/crowd/round/town.h"

#include "battle/cameras/top_down_camera.h"
#include "battle/combat/crashable_object.h"
#include "ui/hub.h"

namespace Qavo::Crowd {

void TownBuilder::OnCreated() {
  for (int id = 0;
       CrashableObject * prop : Owner()->GetComponentsInChildren<CrashableObject>(Inactive::Include))
    prop->id = id++;
}

void MenuZoom::Describe(Fields<MenuZoom>& fields) { fields.Optional("zoom", &MenuZoom::zoom); }

// After the camera has subscribed, so that this has the last word on a page.
void MenuZoom::Start() {
  camera = GetComponent<TopDownCamera>();
  Hub::Subscribe(this);
}

void MenuZoom::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SetPage && parameters.Get<Page>() == Page::Base) camera->SetZoom(zoom);
  if (message == Message::ToBattle) camera->SetZoom(0);
}

}  // namespace Qavo::Crowd
