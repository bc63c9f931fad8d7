#pragma once

#include "battle/combat/highlighters.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// Makes the damage numbers and the name plates.
class WindowIndicators : public Window {
 public:
  static void Describe(Fields<WindowIndicators>& fields) {
    fields.Base<Window>().Required("root", &WindowIndicators::root);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> root;  // of the numbers
};

// Counts grenades and turrets down as they are used: [count before, fuse seconds, icon path, where].
class InteractiveItemController : public Component,
                                  public Sender,
                                  public virtual ISubscriber,
                                  public IInteractiveItemController {
 public:
  static void Describe(Fields<InteractiveItemController>& fields);
  std::string Description() const override { return "[InteractiveItemController] "; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> grenadeImage, turretImage;
  Handle<Text> grenadeCount, turretCount;

 private:
  void Start() override;
  void Use(Image& image, Text& count, const Parameters& parameters);
};

}  // namespace Qavo::Shooter
