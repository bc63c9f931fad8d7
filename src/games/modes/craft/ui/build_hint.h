#pragma once

#include "engine/scene/component.h"
#include "games/modes/craft/field_controller.h"
#include "ui/page_watch.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qavo::Craft {

// Follows the build field on the panel: shows its hand, pointing at the grid, while no block stands on it;
// names the floor being built and greys the way down from the ground floor; lights the grid and x-ray
// buttons while they are on; lets the hints go once the player has placed a few blocks; and takes Escape on
// the build page to the settings.
class BuildHint : public Component {
 public:
  static void Describe(Fields<BuildHint>& fields);

  Handle<SceneObject> hand;
  Handle<Text> floor;
  Handle<Button> down;
  Handle<Image> grid, xray;
  Handle<SceneObject> hints;
  int hintBlocks = 6;  // placed, after which the hints go

 private:
  void OnFrame() override;

  Handle<FieldController> stage;
  size_t lastCount = 0;
  int placed = 0;
  int shownFloor = -1;
  Hub::PageWatch basePage{Page::Base};
};

}  // namespace Qavo::Craft
