#pragma once

#include "engine/widgets/pointer.h"
#include "games/shooter/ui/match/hud_panels.h"
#include "ui/game_pause.h"

namespace Qavo::Shooter {

// The keys that no unit answers by itself: 1, 2, 3... take a weapon of the stack, Q drops the first one for
// the next, and Use works the object under the prompt.
class MatchKeys : public HubPanel {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void Start() override;
  void OnFrame() override;

  size_t stackSize = 0;
};

// Stops game time while the player is in one of the match's menus, for the other soldiers wait for them.
class MatchPause : public UIBase {
 public:
  static void Describe(Fields<MatchPause>& fields) { fields.Required("pages", &MatchPause::pages); }

  std::vector<Page> pages;

 private:
  void OnFrame() override;
  void OnDisabled() override { Pause(false); }
  void Pause(bool on);

  GamePause pause;
};

// An on-screen stick: while it is held, the input service's subscribers hear it as the movement keys.
class TouchStick : public UIBase, public IPressHandler, public IDragHandler {
 public:
  static void Describe(Fields<TouchStick>& fields) { fields.Required("knob", &TouchStick::knob); }
  // After the input service, whose idle keys would otherwise have the last word.
  TouchStick() { startOrder = 10; }

  Handle<Rect> knob;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent&) override { Tilt(Vec2(0)); }
  void OnDrag(const PointerEvent& event) override;
  void OnFrame() override;
  void Tilt(Vec2 direction);

  Vec2 tilt{0};  // up to 1 long
};

}  // namespace Qavo::Shooter
