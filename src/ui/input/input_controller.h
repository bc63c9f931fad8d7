#pragma once

#include <deque>

#include "core/registry/static_behaviour.h"
#include "core/types/button_key.h"
#include "engine/prelude.h"

namespace Qavo {

// Values by the number of their Axis.
using AxisValues = std::map<int, float>;

// Marks the input service.
class IInput {
 public:
  static constexpr StaticType kKey = StaticType::Input;
  virtual ~IInput() = default;
};

// Polls its buttons and axes every frame and sends its subscribers Button [ButtonKey, ButtonMode], Axis
// [Axis, float] or Axis [AxisValues], and in battle Aiming [Vec3]. A finger on the right half of the screen
// works as the mouse look.
class InputController : public StaticBehaviour, public IInput {
 public:
  static void Describe(Fields<InputController>& fields);
  // A key may well make a unit take or give up the controls.
  InputController() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }

  // The frame's length in sixtieths of a second.
  static float Delta() { return Time::Delta() * 60; }
  // These replace the lists. A key held down as its list is given is heard from its next press.
  void AddAxises(std::vector<Axis> axes) { axisesEnums = std::move(axes); }
  void AddButtons(std::vector<ButtonKey> keys);
  // By index in the list of buttons.
  void ButtonDown(int index) { Send(buttonsEnums.at(index), ButtonMode::Down); }
  void ButtonUp(int index) { Send(buttonsEnums.at(index), ButtonMode::Up); }
  // Takes one sample a frame; later calls in that frame get the same answer.
  virtual Vec2 GetSmoothLook(float x, float y);

  bool debug = true;  // logs every button event and axis value
  std::vector<ButtonKey> buttonsEnums;
  std::vector<Axis> axisesEnums;
  bool axisAsDictionary = false;
  bool axisOneByOne = false;  // as well as the dictionary, for a game whose listeners differ
  bool sendAimer = true;
  float touchLookPerPixel = 0.02f;  // the mouse gives 0.1
  bool smoothMouseMove = true;
  int mouseLookSmoothSteps = 10;       // 1 to 20
  float mouseLookSmoothWeight = 0.5f;  // of a sample against the next newer one, 0 to 1

 private:
  void Start() override;
  void OnFrame() override;
  void Send(ButtonKey key, ButtonMode mode);
  // Whether the left button is being worked by a finger, or by a free cursor that was pressed on a widget.
  bool IsPointing();
  void SendButtons();
  void SendAxes();
  void SendAiming();
  Vec2 Look();

  enum class MousePress { None, OnWidget, InWorld };
  MousePress mousePress = MousePress::None;
  std::vector<ButtonKey> pressed;          // the keys whose going down was heard, and not yet their going up
  std::deque<Vec2> mouseLookSmoothBuffer;  // oldest first
  Vec2 currentMouseLook{0};
  int64_t lastMouseLookFrame = -1;
};

// A character controller, as far as InputMono needs it.
class IAxisReceiver {
 public:
  virtual ~IAxisReceiver() = default;
  virtual void SetAxis(float x, float z) = 0;
};

// Steers the character controller on its object by the movement of the first finger.
class InputMono : public Component {
  void OnFrame() override;

  bool controls = false;  // a finger that was down before this existed does not count
};

}  // namespace Qavo
