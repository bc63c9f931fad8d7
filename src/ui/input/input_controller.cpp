/*
 * Polls the input each frame and sends it to subscribers as buttons, then axes, then the aiming
 * point. Buttons pass through a list of keys whose Down was sent, so that Press and Up follow only
 * a Down. The mouse axes come from Look, which merges mouse and finger and usually smooths them
 * over recent frames. InputMono works apart from this and feeds the first touch straight to a
 * character controller.
 */
#include "ui/input/input_controller.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/widgets/pointer.h"
#include "services/scenes/iscene_manager.h"
#include "ui/main_camera.h"

namespace Qavo {

void InputController::Describe(Fields<InputController>& fields) {
  fields.Optional("debug", &InputController::debug)
      .Optional("buttonsEnums", &InputController::buttonsEnums)
      .Optional("axisesEnums", &InputController::axisesEnums)
      .Optional("axisAsDictionary", &InputController::axisAsDictionary)
      .Optional("axisOneByOne", &InputController::axisOneByOne)
      .Optional("sendAimer", &InputController::sendAimer)
      .Optional("touchLookPerPixel", &InputController::touchLookPerPixel)
      .Optional("smoothMouseMove", &InputController::smoothMouseMove)
      .Optional("mouseLookSmoothSteps", &InputController::mouseLookSmoothSteps)
      .Optional("mouseLookSmoothWeight", &InputController::mouseLookSmoothWeight);
}

void InputController::Start() { Input::SetMultiTouch(true); }

void InputController::AddButtons(std::vector<ButtonKey> keys) {
  buttonsEnums = std::move(keys);
  // Later frames send neither Press nor Up for a key still held, until it goes down again.
  pressed.clear();
}

void InputController::OnFrame() {
  SendButtons();
  if (!axisesEnums.empty()) SendAxes();
  if (sendAimer) SendAiming();
}

void InputController::Send(ButtonKey key, ButtonMode mode) {
  if (debug) Log::Info("{} ButtonsUpdate: {}; {}", Owner()->name, key, mode);
  Event(Message::Button, {key, mode});
}

bool InputController::IsPointing() {
  const auto touches = Input::Touches();
  const auto mouse = std::ranges::find(touches, Touch::kMouse, &Touch::id);
  // A press belongs to where it began, so a drag from a widget into the world is no shot.
  if (mouse == touches.end())
    mousePress = MousePress::None;
  else if (mousePress == MousePress::None || mouse->phase == TouchPhase::Began)
    mousePress = Pointer::IsOverUI(mouse->position) ? MousePress::OnWidget : MousePress::InWorld;
  // The mouse's own entry is not counted as a finger: the mouse alone in the world gives 1 > 1,
  // false, while the mouse and one finger give 2 > 1, true.
  return mousePress == MousePress::OnWidget || std::ssize(touches) > (mouse == touches.end() ? 0 : 1);
}

void InputController::SendButtons() {
  // Asked every frame, even without Fire1 in the list, because the call also tracks where the
  // mouse press began.
  const bool pointing = IsPointing();
  // A copy: a key may open a menu that replaces the list.
  for (const ButtonKey key : std::vector(buttonsEnums)) {
    if (Application::IsMobile() && (key == ButtonKey::Fire1 || key == ButtonKey::Fire2)) continue;
    if (key == ButtonKey::Fire1 && pointing) continue;
    // A press belongs to what listened when it began: the click on a page's button that hands the
    // controls back is no shot.
    const std::string name = NameOf(key);
    const auto heard = std::ranges::find(pressed, key);
    if (Input::ButtonDown(name)) {
      if (heard == pressed.end()) pressed.push_back(key);
      Send(key, ButtonMode::Down);
    } else if (heard == pressed.end()) {
      continue;
    }
    // Not an alternative to Down: the frame a key goes down can send both Down and Press.
    if (Input::ButtonHeld(name)) Send(key, ButtonMode::Press);
    if (Input::ButtonUp(name)) {
      std::erase(pressed, key);
      Send(key, ButtonMode::Up);
    }
  }
}

void InputController::SendAxes() {
  const Vec2 look = Look();
  AxisValues values;
  for (size_t i = 0; i < axisesEnums.size(); ++i) {
    const Axis axis = axisesEnums[i];
    const float value = axis == Axis::Mouse_X   ? look.x
                        : axis == Axis::Mouse_Y ? look.y
                                                : Input::Axis(NameOf(axis));
    if (debug) Log::Info("Send axis: {}=>{}", axis, value);
    if (axisAsDictionary) values[static_cast<int>(axis)] = value;
    if (!axisAsDictionary || axisOneByOne) Event(Message::Axis, {axis, value});
  }
  // Sent once after the loop, so listeners get all the axes of the frame together.
  if (axisAsDictionary) Event(Message::Axis, {values});
}

// The mouse and the finger share one smoothing buffer, so the larger movement of the two is picked before it.
Vec2 InputController::Look() {
  const auto touches = Input::Touches();
  const auto finger = std::ranges::find_if(touches, [](const Touch& touch) {
    return touch.id != Touch::kMouse && touch.position.x >= Screen::Size().x / 2;
  });
  const bool touching = finger != touches.end();
  const Vec2 touch = touching ? finger->delta * touchLookPerPixel : Vec2(0);
  const Vec2 mouse =
      Application::IsMobile() ? Vec2(0) : Vec2(Input::RawAxis("Mouse_X"), Input::RawAxis("Mouse_Y"));
  // Picked for each axis apart: touch (0.3, 0) and mouse (-0.1, 0.2) give (0.3, 0.2).
  const Vec2 larger = glm::mix(touch, mouse, glm::greaterThan(glm::abs(mouse), glm::abs(touch)));
  return smoothMouseMove || touching ? GetSmoothLook(larger.x, larger.y) : larger;
}

Vec2 InputController::GetSmoothLook(float x, float y) {
  // A second sample in one frame would push out older ones too early and count the movement twice.
  if (std::exchange(lastMouseLookFrame, Time::Frame()) == Time::Frame()) return currentMouseLook;
  auto& samples = mouseLookSmoothBuffer;
  while (std::ssize(samples) > std::clamp(mouseLookSmoothSteps, 1, 20)) samples.pop_front();
  // Scaled by the game's pace, so movement made while time is stopped enters as zero.
  samples.push_back(Vec2(x, y) * Time::Scale());
  // The weights below are divided by the frame length, which must not be zero.
  if (Delta() <= 0) return currentMouseLook = Vec2(0);

  // In doubles: very short frames make the weights grow beyond a float.
  glm::dvec2 sum(0);
  double total = 0, weight = 1;
  // Runs from the newest sample back and leaves out the oldest: with 10 steps the buffer holds up
  // to 11 samples and 10 are weighed.
  for (size_t i = samples.size() - 1; i > 0; --i) {
    sum += glm::dvec2(samples[i]) * weight;
    total += weight;
    // With a weight of 0.5, a frame of 1/60 s gives 1, 0.5, 0.25, while one of 1/120 s gives 1, 1,
    // 1, so shorter frames draw on more of the past.
    weight *= Clamp01(mouseLookSmoothWeight) / Delta();
  }
  // The total is 0 when the buffer holds a single sample, and the floor of 1 then gives a zero
  // look instead of a division by zero.
  return currentMouseLook = sum / std::max(1.0, total);
}

void InputController::SendAiming() {
  auto* scenes = Instance<ISceneManager>();
  auto* camera = Instance<IMainCamera>();
  // Nothing is sent outside battle, or while either service is absent.
  if (scenes && camera && scenes->InBattle()) Event(Message::Aiming, {camera->PointFromCamera()});
}

void InputMono::OnFrame() {
  const auto touches = Input::Touches();
  if (touches.empty()) return;
  const Touch& first = touches.front();
  // Once set it stays set. The end of an old touch sets it too, so the finger after that one
  // steers.
  controls = controls || first.phase == TouchPhase::Began || first.phase == TouchPhase::Ended;
  auto* controller = GetComponent<IAxisReceiver>();
  if (controls && controller) controller->SetAxis(first.delta.x, first.delta.y);
}

}  // namespace Qavo
