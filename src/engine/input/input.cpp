/*
 * Turns each frame's events into one file-wide state that the query functions then read.
 * BeginFrame runs as a system: it drops last frame's one-frame values, takes injected events and
 * then SDL's, applies them in order, and only then updates touches, named bindings and the cursor
 * lock, which depend on what the events left behind. Named buttons and axes are computed from the
 * key states and loaded at the first question about one. The Reset system restores the defaults,
 * so bindings load anew afterwards.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/resources.h"
#include "engine/content/types.h"
#include "engine/input/bindings.h"
#include "engine/input/sdl_events.h"
#include "engine/input/touch_tracker.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using SdlEvents::kMouseLeftCode;

constexpr int kBeforeAllReaders = -1000;

// Keeps a level and three marks, so that a tap inside one frame is not lost: Set(true) then
// Set(false) leaves pressed false, down and up true, and IsHeld still true through down.
struct KeyState {
  bool IsHeld() const { return pressed || down; }

  void Set(bool nowPressed) {
    // down and up compare against the old level, so pressed is assigned last. A second Set(true)
    // without a release raises only repeated.
    repeated |= nowPressed;
    down |= nowPressed && !pressed;
    up |= pressed && !nowPressed;
    pressed = nowPressed;
  }

  // pressed stays, so a key remains held through frames that bring no event for it.
  void NextFrame() { down = up = repeated = false; }

  bool pressed = false;                             // at the end of this frame's events
  bool down = false, up = false, repeated = false;  // at some point in them
};

struct NamedButton {
  std::vector<int> keys;
  KeyState state{};
};

struct NamedAxis {
  AxisBinding binding;
  NamedButton negative, positive;
  float raw = 0, smoothed = 0;
};

struct State {
  std::vector<InputEvent> injected, events;
  std::array<KeyState, SdlEvents::kKeyCount> keys;
  TouchTracker touches;
  std::optional<int> firstFinger;
  Vec2 mousePosition{0, 0}, mouseMotion{0, 0}, wheel{0, 0};
  std::string typedText;
  bool typing = false;
  CursorLock askedLock = CursorLock::None, cursorLock = CursorLock::None;
  bool cursorVisible = true;

  bool bindingsLoaded = false;
  std::map<std::string, NamedButton, std::less<>> buttons;
  std::map<std::string, NamedAxis, std::less<>> axes;
  std::set<std::string, std::less<>> reported;
} state;

// These are asked for every frame, so each wrong name is reported once.
void ReportUnknown(std::string_view kind, std::string_view name) {
  if (state.reported.emplace(name).second) Log::Fault("There is no input {} '{}'", kind, name);
}

// Unknown names give code 0, a slot ApplyKey never fills, so callers can index with the result and
// read an idle key.
int CodeOf(std::string_view key) {
  const int code = SdlEvents::KeyCode(key);
  if (code == 0 && !key.empty()) ReportUnknown("key", key);
  return code;
}

NamedButton Bind(const std::vector<std::string>& names) {
  NamedButton button;
  for (const std::string& name : names) button.keys.push_back(CodeOf(name));
  return button;
}

// Folds several keys into one state by setting it twice. For a key tapped within the frame, held
// is true and pressed false, so the button goes down and up; changing from one of its keys to
// another within a frame keeps both true and gives neither.
void UpdateButton(NamedButton& button) {
  bool held = false, pressed = false;
  for (const int code : button.keys) {
    // Codes below the left mouse button are keyboard keys. One held when typing starts counts as
    // released here.
    if (state.typing && code < kMouseLeftCode) continue;
    held |= state.keys[code].IsHeld();
    pressed |= state.keys[code].pressed;
  }
  button.state.NextFrame();
  button.state.Set(held);
  button.state.Set(pressed);
}

float RawValue(NamedAxis& axis) {
  switch (axis.binding.source) {
    case AxisSource::MouseX: return state.mouseMotion.x;
    case AxisSource::MouseY: return state.mouseMotion.y;
    case AxisSource::Wheel: return state.wheel.y;
    case AxisSource::Keys: break;
  }
  UpdateButton(axis.negative);
  UpdateButton(axis.positive);
  // Opposite keys held together cancel out to 0.
  return static_cast<float>(axis.positive.state.IsHeld() - axis.negative.state.IsHeld());
}

void UpdateAxis(NamedAxis& axis) {
  axis.raw = RawValue(axis) * axis.binding.scale;
  if (axis.binding.source != AxisSource::Keys) {
    axis.smoothed = axis.raw;
    return;
  }
  if (axis.raw * axis.smoothed < 0) axis.smoothed = 0;  // turning round is immediate
  // At speed 6 a frame of 1/60 second allows a step of 0.1, so a key axis takes about ten frames
  // from 0 to 1.
  axis.smoothed = MoveTowards(axis.smoothed, axis.raw, axis.binding.speed * Time::UnscaledDelta());
}

void UpdateBindings() {
  for (auto& [name, button] : state.buttons) UpdateButton(button);
  for (auto& [name, axis] : state.axes) UpdateAxis(axis);
}

void LoadBindings() {
  // The flag goes up before the load, so a missing resource is tried once and not at every
  // question.
  if (std::exchange(state.bindingsLoaded, true)) return;
  const Shared<InputBindings> bindings = Resources::Load<InputBindings>("Input/Bindings");
  if (!bindings) return;
  for (const auto& [name, keys] : bindings->buttons) state.buttons[name] = Bind(keys);
  for (const auto& [name, axis] : bindings->axes)
    state.axes[name] = {axis, Bind(axis.negative), Bind(axis.positive)};
  // The first question can come in the middle of a frame, after BeginFrame went over the still
  // empty maps; without this update it would get an idle answer.
  UpdateBindings();
}

template <class Entry>
const Entry& Named(const std::map<std::string, Entry, std::less<>>& entries, std::string_view kind,
                   std::string_view name) {
  // entries refers to a map in state, so it sees what this call fills in.
  LoadBindings();
  if (const auto entry = entries.find(name); entry != entries.end()) return entry->second;
  ReportUnknown(kind, name);
  static const Entry idle{};
  return idle;
}

void ApplyKey(const InputEvent& event) {
  const int code = SdlEvents::KeyCode(event.text);
  if (code == 0) return;
  const bool down = event.kind == Kind::KeyDown;
  state.keys[code].Set(down);
  if (code != kMouseLeftCode) return;
  if (!down) {
    // A release is passed on even under a lock, so that a touch begun before it can end; the
    // tracker drops one that matches no touch.
    state.touches.Release(Touch::kMouse, state.mousePosition);
  } else if (state.cursorLock != CursorLock::Locked) {
    state.touches.Press(Touch::kMouse, state.mousePosition);
  }
}

// Every finger reaches the tracker, but one alone plays the mouse. If finger 1 and then 2 go down
// and 1 lifts, 2 does not take over; the next finger to go down does.
void ApplyFinger(const InputEvent& event) {
  if (event.kind == Kind::FingerDown) {
    state.touches.Press(event.finger, event.vector);
    if (!state.firstFinger) state.firstFinger = event.finger;
  } else if (event.kind == Kind::FingerMove) {
    state.touches.Move(event.finger, event.vector);
  } else {
    state.touches.Release(event.finger, event.vector);
  }
  if (state.firstFinger != event.finger) return;
  state.mousePosition = event.vector;
  // Sets the key directly, as going through ApplyKey would add a second touch under the mouse's
  // id.
  if (event.kind != Kind::FingerMove) state.keys[kMouseLeftCode].Set(event.kind == Kind::FingerDown);
  if (event.kind == Kind::FingerUp) state.firstFinger.reset();
}

void LetGoOfEverything() {
  for (KeyState& key : state.keys) key.Set(false);
  state.touches.CancelAll();
  state.firstFinger.reset();
}

void Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp: return ApplyKey(event);
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp: return ApplyFinger(event);
    case Kind::MouseMove:
      state.mousePosition = event.vector;
      return state.touches.Move(Touch::kMouse, event.vector);
    case Kind::MouseLook: state.mouseMotion += event.vector; return;
    case Kind::Wheel: state.wheel += event.vector; return;
    case Kind::Text: state.typedText += event.text; return;
    case Kind::FocusGained: return Application::ReportFocus(true);
    case Kind::FocusLost: LetGoOfEverything(); return Application::ReportFocus(false);
    case Kind::Suspended: return Application::ReportSuspended(true);
    case Kind::Resumed: return Application::ReportSuspended(false);
    case Kind::Quit: return Application::Quit();
    case Kind::Resized: return;
  }
}

// Mouse-look holds the pointer only while someone is playing: never behind a pause, nor while the player
// is away, so that the desktop and the window's close button can always be reached then.
void ApplyCursorLock() {
  const bool playing = Application::HasFocus() && !Application::IsSuspended() && Time::Scale() > 0;
  const CursorLock lock = playing ? state.askedLock : CursorLock::None;
  // askedLock is left alone, so the lock returns by itself when play goes on.
  if (std::exchange(state.cursorLock, lock) != lock) SdlEvents::ApplyCursor(lock, state.cursorVisible);
}

void BeginFrame() {
  for (KeyState& key : state.keys) key.NextFrame();
  state.mouseMotion = state.wheel = Vec2(0, 0);
  state.typedText.clear();

  // Injected events come first because Poll appends. Anything injected while these are applied
  // lands in the other vector and waits for the next frame.
  state.events.swap(state.injected);
  state.injected.clear();
  SdlEvents::Poll(state.events);
  for (const InputEvent& event : state.events) Apply(event);
  state.touches.NextFrame();
  UpdateBindings();
  ApplyCursorLock();
}

}  // namespace

namespace Input {

bool IsKeyName(std::string_view key) { return SdlEvents::KeyCode(key) != 0; }
bool KeyDown(std::string_view key) { return state.keys[CodeOf(key)].down; }
bool KeyHeld(std::string_view key) { return state.keys[CodeOf(key)].IsHeld(); }
bool KeyUp(std::string_view key) { return state.keys[CodeOf(key)].up; }
bool KeyRepeated(std::string_view key) { return state.keys[CodeOf(key)].repeated; }

// Mouse buttons count, and so does the first finger, which works the left one.
bool AnyKeyDown() {
  return std::any_of(state.keys.begin(), state.keys.end(), [](const KeyState& key) { return key.down; });
}

bool ButtonDown(std::string_view button) { return Named(state.buttons, "button", button).state.down; }
bool ButtonHeld(std::string_view button) { return Named(state.buttons, "button", button).state.IsHeld(); }
bool ButtonUp(std::string_view button) { return Named(state.buttons, "button", button).state.up; }
float Axis(std::string_view axis) { return Named(state.axes, "axis", axis).smoothed; }
float RawAxis(std::string_view axis) { return Named(state.axes, "axis", axis).raw; }

std::span<const Touch> Touches() { return state.touches.Touches(); }
void SetMultiTouch(bool enabled) { state.touches.multiTouch = enabled; }

Vec2 MousePosition() { return state.mousePosition; }
Vec2 Wheel() { return state.wheel; }
const std::string& TypedText() { return state.typedText; }

void SetTyping(bool typing) { state.typing = typing; }
bool IsTyping() { return state.typing; }

void SetCursorLock(CursorLock lock) {
  state.askedLock = lock;
  ApplyCursorLock();
}

void SetCursorVisible(bool visible) {
  if (std::exchange(state.cursorVisible, visible) != visible)
    SdlEvents::ApplyCursor(state.cursorLock, visible);
}

CursorLock GetCursorLock() { return state.cursorLock; }

std::span<const InputEvent> Events() { return state.events; }
void Inject(InputEvent event) { state.injected.push_back(std::move(event)); }

}  // namespace Input

void RegisterInput() {
  Types::Register<InputBindings>();
  Scene::AddSystem(Phase::Input, &BeginFrame, kBeforeAllReaders);
  Scene::AddSystem(Phase::Reset, [] { state = {}; });
}

}  // namespace Engine
