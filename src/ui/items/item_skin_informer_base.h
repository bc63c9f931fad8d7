#pragma once

#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/items/ui_item.h"

namespace Qavo {

class IRequirement;

// The detail of something to wear. It shows one of three things: the toggle that wears it, the task that
// unlocks it, or else its kind.
class ItemSkinInformerBase : public UIItem {
 public:
  static void Describe(Fields<ItemSkinInformerBase>& fields);

  // Bound to the toggle.
  void ChangeSelectionText();

  Handle<SceneObject> selectedContainer;  // holds the toggle, so that only what is available can be worn
  Handle<SceneObject> unawailableContainer;
  Handle<Text> unitTypeCaption, progressText, taskCaptionText;
  Handle<Slider> progressSlider;
  Handle<Toggle> selectionToggle;
  Handle<SceneObject> selectCaption, selectedCaption;

 protected:
  // `requirement` may be null; `kindKey` is a text key. What is `worn` is selected again, which takes
  // the mark off the others after a purchase.
  void Draw(bool worn, bool available, const IRequirement* requirement, const std::string& kindKey);
  virtual void SelectSkin() = 0;
};

}  // namespace Qavo
