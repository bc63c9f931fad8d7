/*
 * Translates SDL's queue into InputEvents, maps key names to codes and sets the pointer's mode.
 * Poll drains the queue through Translate, which hands keys, fingers and window changes to helpers
 * that append to the caller's list. SDL counts y downwards and the engine upwards, so positions
 * and motions are turned over on the way. KeyCode serves the input state, whose key array is
 * indexed by its codes.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include <map>

#include "engine/platform/display.h"

namespace Engine::SdlEvents {
namespace {

using Kind = InputEvent::Kind;

// Scancodes serve as key codes unchanged, so the mouse buttons have to start beyond the last of
// them.
static_assert(kMouseLeftCode >= SDL_NUM_SCANCODES);

std::string_view MouseButtonName(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return Input::kMouseLeft;
    case SDL_BUTTON_RIGHT: return Input::kMouseRight;
    case SDL_BUTTON_MIDDLE: return Input::kMouseMiddle;
    default: return {};
  }
}

void AddKey(bool down, std::string_view name, std::vector<InputEvent>& events) {
  // Nameless keys and other mouse buttons arrive with an empty name and are dropped.
  if (!name.empty()) events.push_back({down ? Kind::KeyDown : Kind::KeyUp, std::string(name)});
}

void AddFinger(Kind kind, const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& events) {
  // A track pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT ||
      finger.touchId == SDL_MOUSE_TOUCHID)
    return;
  // SDL gives finger positions as fractions of the window from its top: y 0.25 in a window 800
  // high becomes 600 from the bottom, before the frame's corner is taken off. The mask keeps the
  // id at 0 or above, so it cannot meet Touch::kMouse, which is -1.
  events.push_back({kind,
                    {},
                    Vec2(finger.x, 1 - finger.y) * Screen::WindowSize() - Screen::Frame().Min(),
                    static_cast<int>(finger.fingerId & 0x7fffffff)});
}

void AddWindowEvent(const SDL_WindowEvent& window, std::vector<InputEvent>& events) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return events.push_back({Kind::FocusGained});
    case SDL_WINDOWEVENT_FOCUS_LOST: return events.push_back({Kind::FocusLost});
    case SDL_WINDOWEVENT_MINIMIZED: return events.push_back({Kind::Suspended});
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return events.push_back({Kind::Resumed});
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Display::Refresh();
      return events.push_back({Kind::Resized, {}, Screen::Size()});
  }
}

void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return AddKey(event.type == SDL_KEYDOWN, SDL_GetScancodeName(event.key.keysym.scancode), events);
    case SDL_TEXTINPUT: return events.push_back(InputEvent::Text(event.text.text));
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches; the finger events already work the mouse, so
      // these would count twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      events.push_back(InputEvent::MouseMove(Display::WindowToScreen(Vec2(event.motion.x, event.motion.y))));
      return events.push_back(InputEvent::MouseLook(Vec2(event.motion.xrel, -event.motion.yrel)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      // The position goes first, because a press starts its touch at the last known mouse
      // position.
      events.push_back(InputEvent::MouseMove(Display::WindowToScreen(Vec2(event.button.x, event.button.y))));
      return AddKey(event.type == SDL_MOUSEBUTTONDOWN, MouseButtonName(event.button.button), events);
    case SDL_MOUSEWHEEL:
      return events.push_back({Kind::Wheel, {}, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return AddFinger(Kind::FingerDown, event.tfinger, events);
    case SDL_FINGERMOTION: return AddFinger(Kind::FingerMove, event.tfinger, events);
    case SDL_FINGERUP: return AddFinger(Kind::FingerUp, event.tfinger, events);
    case SDL_WINDOWEVENT: return AddWindowEvent(event.window, events);
    case SDL_APP_WILLENTERBACKGROUND: return events.push_back({Kind::Suspended});
    case SDL_APP_DIDENTERFOREGROUND: return events.push_back({Kind::Resumed});
    case SDL_SYSWMEVENT: return Display::Notice(*event.syswm.msg);
    case SDL_QUIT: return events.push_back({Kind::Quit});
  }
}

int LookUpKey(const std::string& name) {
  // The loop's order fixes the codes: left 512, right 513, middle 514.
  int code = kMouseLeftCode;
  for (const std::string_view button : {Input::kMouseLeft, Input::kMouseRight, Input::kMouseMiddle}) {
    if (SDL_strcasecmp(name.c_str(), button.data()) == 0) return code;
    ++code;
  }
  return SDL_GetScancodeFromName(name.c_str());
}

}  // namespace

void Poll(std::vector<InputEvent>& events) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  Display::Refresh();
}

void ApplyCursor(CursorLock lock, bool visible) {
  SDL_Window* window = Display::NativeWindow();
  if (!window) return;
  // Read before the mode is changed, to tell a pointer being set free from one that was free
  // already.
  const bool wasLocked = SDL_GetRelativeMouseMode() == SDL_TRUE;
  SDL_SetRelativeMouseMode(lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowMouseGrab(window, SDL_FALSE);
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  // A pointer set free comes back a little above the middle, where menus keep their first choice and tables
  // their headings, and not on whatever button lay where it was when the aim took it, where the next press
  // of a player who was firing would land.
  if (wasLocked && lock != CursorLock::Locked) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // A 1280 by 720 window gives (640, 216), counted from the top left.
    SDL_WarpMouseInWindow(window, width / 2, height * 3 / 10);
  }
}

int KeyCode(std::string_view name) {
  // Unknown names are kept too, as 0, so each spelling is looked up once.
  static std::map<std::string, int, std::less<>> known;
  auto entry = known.find(name);
  if (entry == known.end()) entry = known.emplace(name, LookUpKey(std::string(name))).first;
  return entry->second;
}

}  // namespace Engine::SdlEvents
