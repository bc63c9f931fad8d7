#pragma once

#include "core/messages/bus.h"

namespace Engine {
class Camera;
}

namespace Qavo {

// A unit that can carry a name plate.
class IHighlightable {
 public:
  virtual ~IHighlightable() = default;

  virtual std::string Label() const = 0;
  // What the plate follows.
  virtual SceneObject* Pivot() const = 0;
  virtual int Team() const = 0;
  virtual bool IsOn() const = 0;
  virtual void On(Color color) = 0;
  virtual void Off() = 0;
};

// Highlights the unit in the middle of the screen, and sends the hub Highlighted [it] or [].
class RaycastHighlighter : public Component, public Sender {
 public:
  static void Describe(Fields<RaycastHighlighter>& fields);

  Handle<Camera> camera;
  LayerMask mask;
  Handle<Camera> fovCamera;  // if set, `camera` takes its field of view
  Vec3 point{0};             // of the last hit

 private:
  void Start() override;
  void OnFrame() override;
  void Set(IHighlightable* candidate);

  Handle<IHighlightable> hoByHover;
};

// Marks an object; it has no behaviour.
class HoverHighlighter : public Component {};

// The HUD's control of an item that lies in the scene derives from this.
class IInteractiveItemController {
 public:
  virtual ~IInteractiveItemController() = default;
};

// While ViewInteractiveUse [true] is in force, sends the hub ShowDropedItem [object] for the item under the
// pointer.
class InteractiveItemDetector : public Component, public Sender, public virtual ISubscriber {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void Start() override;
  void OnFrame() override;
};

}  // namespace Qavo
