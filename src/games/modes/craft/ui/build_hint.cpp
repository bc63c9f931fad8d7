#include "games/modes/craft/ui/build_hint.h"

#include "core/text_format.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/hub.h"

namespace Qavo::Craft {
namespace {

void Light(Image* button, bool on) {
  if (button) button->color = on ? Color(1, 1, 1, 1) : Color(0.55f, 0.55f, 0.6f, 1);
}

}  // namespace

void BuildHint::Describe(Fields<BuildHint>& fields) {
  fields.Required("hand", &BuildHint::hand)
      .Optional("floor", &BuildHint::floor)
      .Optional("down", &BuildHint::down)
      .Optional("grid", &BuildHint::grid)
      .Optional("xray", &BuildHint::xray)
      .Optional("hints", &BuildHint::hints)
      .Optional("hintBlocks", &BuildHint::hintBlocks);
}

void BuildHint::OnFrame() {
  // Escape on the build page itself opens the settings; over them, they close themselves.
  if (basePage.Settled() && Input::KeyDown("Escape") && !Input::IsTyping()) Hub::RequestPage(Page::Settings);

  if (!stage) stage = Scene::FindComponent<FieldController>();
  const bool empty = !stage || stage->field.empty();
  if (hand->ActiveSelf() != empty) hand->SetActive(empty);
  if (!stage) return;

  if (stage->field.size() > lastCount) placed += static_cast<int>(stage->field.size() - lastCount);
  lastCount = stage->field.size();
  if (hints && placed >= hintBlocks && hints->ActiveSelf()) hints->SetActive(false);

  if (floor && (shownFloor != stage->stage || Time::Frame() % 30 == 0)) {
    shownFloor = stage->stage;
    floor->text = Translate("craft_floor_number", stage->stage + 1);
  }
  if (down) down->interactable = stage->stage > 0;
  Light(grid.Get(), stage->plane && stage->plane->ActiveSelf());
  Light(xray.Get(), stage->transparent);
}

}  // namespace Qavo::Craft
