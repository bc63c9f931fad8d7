#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/modes/craft/field_controller.h"

namespace Qavo::Craft {

// The tool panel's state: the floor being built, no way down from the lowest floor, and whether the grid
// and X-ray are on, each switch lit while it is.
class BuildTools : public Component {
 public:
  static void Describe(Fields<BuildTools>& fields);

  Handle<Text> floor;
  Handle<Button> down;
  Handle<Image> grid, fade;
  std::string onSprite, offSprite;

 private:
  void OnFrame() override;
  void ShowSwitch(Image& image, bool on);

  Handle<FieldController> field;
  Shared<Sprite> onArt, offArt;
};

}  // namespace Qavo::Craft
