#pragma once

#include "core/messages/bus.h"
#include "engine/widgets/pointer.h"
#include "ui/ui_base.h"

namespace Qavo::Crowd {

// A stick that appears wherever its rectangle is pressed, and works the input service's two movement axes.
class DragSteering : public UIBase, public IPressHandler, public virtual ISubscriber {
 public:
  static void Describe(Fields<DragSteering>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> stick, knob;
  Handle<SceneObject> hint;  // shown until the player first steers, by any means
  float reach = 110;         // UI units; a longer drag pulls the stick along
  float deadZone = 12;

 private:
  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisabled() override { LetGo(); }
  void OnFrame() override;
  void LetGo();

  std::optional<int> finger;
  Vec2 origin{0};  // screen pixels
};

}  // namespace Qavo::Crowd
