/*
 * Mirrors the state of the field controller in the tool panel by polling it on each frame, and
 * changes nothing in the field itself. Caption and sprites are written only when they differ from
 * what is shown.
 */
#include "games/modes/craft/ui/build_tools.h"

#include "core/formats/text_format.h"
#include "engine/content/resources.h"
#include "engine/scene/scene.h"
#include "ui/ui_base.h"

namespace Qavo::Craft {

void BuildTools::Describe(Fields<BuildTools>& fields) {
  fields.Required("floor", &BuildTools::floor)
      .Required("down", &BuildTools::down)
      .Required("grid", &BuildTools::grid)
      .Required("fade", &BuildTools::fade)
      .Required("onSprite", &BuildTools::onSprite)
      .Required("offSprite", &BuildTools::offSprite);
}

void BuildTools::OnFrame() {
  if (!field) field = Scene::FindComponent<FieldController>();
  if (!field) return;
  // Floors count from 1, the ground one.
  if (std::string caption = Translate("craft_floor", field->stage + 1); caption != floor->text)
    SetText(floor.Get(), std::move(caption));
  // The ground floor is stage 0, captioned 1, and has nothing below it.
  down->interactable = field->stage > 0;
  ShowSwitch(*grid, field->plane && field->plane->ActiveSelf());
  ShowSwitch(*fade, field->transparent);
}

void BuildTools::ShowSwitch(Image& image, bool on) {
  // Loaded on the first use and kept; both are asked for again while onArt is null.
  if (!onArt) onArt = Resources::Load<Sprite>(onSprite), offArt = Resources::Load<Sprite>(offSprite);
  // If the sprite did not load, the image keeps the one it has.
  if (const Shared<Sprite>& art = on ? onArt : offArt; art && image.sprite != art) image.sprite = art;
}

}  // namespace Qavo::Craft
