/*
 * Turns touches, mouse moves and wheel notches into calls on the handlers of scene objects.
 * Dispatch feeds each touch, which may be the held mouse, to its Gesture; that asks HitAt for the
 * topmost object, Receiver climbs from there to the nearest one that wants the event, and Send
 * calls its handlers. The Gesture remembers who took the press, click and drag, so later events of
 * that finger reach them wherever it has moved. Objects are held by handle between calls, because
 * a handler may destroy them.
 */
#include "engine/widgets/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget_list.h"

namespace Engine::Pointer {
namespace {

constexpr float kDragThreshold = 0.015f;  // of the screen's shorter side

constexpr auto kAlways = [](const auto&) { return true; };
constexpr auto kWantsPress = [](const IPressHandler& handler) { return handler.WantsPress(); };
constexpr auto kWantsClick = [](const IClickHandler& handler) { return handler.WantsClick(); };
constexpr auto kWantsDrop = [](const IDropHandler& handler) { return handler.WantsDrop(); };

template <class Handler>
Handler* As(Component& component) {
  return component.Enabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The nearest object, from `object` up, with a handler that wants the event.
template <class Handler, class Wants>
SceneObject* Receiver(SceneObject* object, Wants wants) {
  // One willing handler is enough to choose an object. Send does not ask again, so the other
  // enabled handlers of that type on it hear the event too, even those that declined.
  for (; object; object = object->Parent()) {
    for (Component* component : object->Components()) {
      if (const Handler* handler = As<Handler>(*component); handler && wants(*handler)) return object;
    }
  }
  return nullptr;
}

// A handler may add components or destroy the object, so both are looked up anew for each.
template <class Handler, class Argument>
void Send(Handle<SceneObject> object, void (Handler::*method)(Argument), std::decay_t<Argument> argument) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i];
    try {
      if (Handler* handler = As<Handler>(*component)) (handler->*method)(argument);
    } catch (...) {
      Lifecycle::ReportUncaught(component);  // the gesture goes on, or it would never be released
    }
  }
}

PointerEvent current;

// One finger from down to up, or the mouse.
class Gesture {
 public:
  explicit Gesture(int id) { event.id = id; }

  int Id() const { return event.id; }

  void MoveTo(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    Hover(HitAt(position));
  }

  void Press(Vec2 position) {
    // Set before MoveTo, so that a press has a delta of zero and not the jump from the pointer's
    // last position.
    event.position = event.pressPosition = position;
    MoveTo(position);
    // Kept apart from the receivers below: a drag is later sought from what was pressed, not from
    // what the finger has slid onto.
    pressHit = event.hit;
    pressed = Receiver<IPressHandler>(event.hit, kWantsPress);
    clicked = Receiver<IClickHandler>(event.hit, kWantsClick);
    mayDrag = true;
    if (const Control* focused = Control::Focused(); focused && focused->Owner() != pressed.Get())
      Control::ClearFocus();
    Tell(pressed, &IPressHandler::OnPointerDown);
  }

  void Hold(Vec2 position) {
    MoveTo(position);
    // On a 1920 by 1080 screen this is 0.015 * 1080, about 16 pixels.
    const float threshold = kDragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    if (mayDrag && glm::distance(position, event.pressPosition) > threshold) StartDrag();
    if (event.delta != Vec2(0)) Tell(event.dragged, &IDragHandler::OnDrag);
  }

  void Release(bool completed) {
    // Judged before OnPointerUp, whose handlers may change or destroy what is under the pointer.
    const Handle<SceneObject> click = std::exchange(clicked, {});
    const bool overClick = click && Receiver<IClickHandler>(event.hit, kWantsClick) == click.Get();
    Tell(std::exchange(pressed, {}), &IPressHandler::OnPointerUp);
    if (completed && overClick) Tell(click, &IClickHandler::OnPointerClick);
    if (completed && event.dragged)
      Tell(Receiver<IDropHandler>(event.hit, kWantsDrop), &IDropHandler::OnDrop);
    // `dragged` stays set through the drop, so that OnDrop can tell what is being dropped. A
    // cancelled touch gets its up and drag end, but no click or drop.
    Tell(event.dragged, &IDragHandler::OnDragEnd);
    event.dragged = {};
    if (event.id != Touch::kMouse || !completed) Hover(nullptr);
  }

  void Hover(SceneObject* hit) {
    // A destroyed hit reads as null and would equal a null `hit`, yet `hovered` may still hold
    // ancestors that are owed an exit.
    if (hit == event.hit.Get() && (hit || hovered.empty())) return;
    event.hit = hit;
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->Parent()) now.emplace_back(object);
    // Comparing the two chains spares shared ancestors: moving from a child to its sibling exits
    // one and enters the other, and their parent hears nothing.
    const auto before = std::exchange(hovered, now);
    for (const auto& object : before) {
      if (std::find(now.begin(), now.end(), object) == now.end()) Tell(object, &IHoverHandler::OnPointerExit);
    }
    for (const auto& object : now) {
      if (std::find(before.begin(), before.end(), object) == before.end())
        Tell(object, &IHoverHandler::OnPointerEnter);
    }
  }

 private:
  template <class Handler>
  void Tell(Handle<SceneObject> object, void (Handler::*method)(const PointerEvent&)) {
    current = event;
    Send(object, method, event);
  }

  void StartDrag() {
    // One attempt per press. If no handler wants the drag, the press goes on and may still end in
    // a click.
    mayDrag = false;
    if (!pressHit || !pressHit->Active()) return;
    event.dragged = Receiver<IDragHandler>(
        pressHit, [&](const IDragHandler& handler) { return handler.WantsDrag(event); });
    if (!event.dragged) return;
    clicked = {};
    // Measured from the press, so that the first OnDrag makes up for the way to the threshold:
    // pressed at x 100 and now at 120 gives 20, not just the last step.
    event.delta = event.position - event.pressPosition;
    if (pressed != event.dragged) Tell(std::exchange(pressed, {}), &IPressHandler::OnPointerUp);
    Tell(event.dragged, &IDragHandler::OnDragStart);
  }

  PointerEvent event;
  Handle<SceneObject> pressHit, pressed, clicked;
  std::vector<Handle<SceneObject>> hovered;  // the hit and its ancestors
  bool mayDrag = false;
};

std::vector<Gesture> gestures;  // the mouse, and each finger that is down

Gesture& GestureOf(int id) {
  for (Gesture& gesture : gestures) {
    if (gesture.Id() == id) return gesture;
  }
  return gestures.emplace_back(id);
}

void DispatchTouch(const Touch& touch) {
  Gesture& gesture = GestureOf(touch.id);
  if (touch.phase == TouchPhase::Began) return gesture.Press(touch.position);
  // An ended touch moves to its final position first, so the release is judged where the finger
  // left.
  if (touch.phase != TouchPhase::Canceled) gesture.Hold(touch.position);
  if (!touch.IsOver()) return;
  gesture.Release(touch.phase == TouchPhase::Ended);
  if (touch.id != Touch::kMouse)
    std::erase_if(gestures, [&](const Gesture& other) { return other.Id() == touch.id; });
}

bool MouseMoved() {
  const auto events = Input::Events();
  return std::any_of(events.begin(), events.end(),
                     [](const InputEvent& event) { return event.kind == InputEvent::Kind::MouseMove; });
}

}  // namespace

// Pending layouts run first, so that rectangles are current. Canvases and their widgets are walked
// from last to first, and the first widget to contain the point, within its clip, wins.
SceneObject* HitAt(Vec2 point) {
  static WidgetList list;
  Layout::Flush();
  const auto roots = Canvas::Roots();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    const auto entries = list.Gather(*(*root)->Owner());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      const Widget* widget = entry->widget;
      const WidgetState& state = entry->state;
      if (!widget || state.ignoresPointer || !widget->CatchesPointer()) continue;
      if (state.clip && !state.clip->Contains(point)) continue;
      if (widget->GetRect().Contains(point)) return widget->Owner();
    }
  }
  return nullptr;
}

// Click is tried first, then press, then drag. The drag question carries an empty event, so a
// ScrollView sees no movement and answers by `vertical`, or else by whether another one surrounds
// it.
SceneObject* TapTargetOf(SceneObject* hit) {
  SceneObject* target = Receiver<IClickHandler>(hit, kWantsClick);
  if (!target) target = Receiver<IPressHandler>(hit, kWantsPress);
  if (!target)
    target = Receiver<IDragHandler>(hit, [](const IDragHandler& handler) { return handler.WantsDrag({}); });
  const Control* control = target ? target->GetComponent<Control>() : nullptr;
  return control && !control->IsInteractable() ? nullptr : target;
}

bool IsOverUI(Vec2 point) { return HitAt(point) != nullptr; }
bool IsOverUI() { return Input::GetCursorLock() != CursorLock::Locked && IsOverUI(Input::MousePosition()); }

const PointerEvent& Current() { return current; }

void Dispatch() {
  for (const Touch& touch : Input::Touches()) DispatchTouch(touch);
  // A locked cursor points at nothing: hovering ends, and the wheel below is not sent.
  if (Input::GetCursorLock() == CursorLock::Locked) return GestureOf(Touch::kMouse).Hover(nullptr);
  if (Input::Touches().empty() && MouseMoved()) GestureOf(Touch::kMouse).MoveTo(Input::MousePosition());
  if (const Vec2 notches = Input::Wheel(); notches != Vec2(0)) {
    Send(Receiver<IWheelHandler>(HitAt(Input::MousePosition()), kAlways), &IWheelHandler::OnWheel, notches);
  }
}

void Reset() {
  gestures.clear();
  current = {};
}

}  // namespace Engine::Pointer
