/*
 * Turns each frame's mouse or touch input into movement of the rig, and a release without a drag
 * into a Hit for the hub. `checkInput` and `inMove` carry that distinction from frame to frame: a
 * drag clears the first and sets the second, and a tap is allowed again only after the drag has
 * ended. Stage steps and the glide home run as routines over several frames, beside the gestures.
 * Screen positions pass the active area test before they turn, tilt or tap.
 */
#include "games/modes/craft/fixed_camera.h"

#include "core/types/button_key.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/widgets/pointer.h"
#include "ui/hub.h"

namespace Qavo::Craft {
namespace {

constexpr float kPixelsPerUnit = 50;  // of the wheel and of the mouse axes
constexpr float kLeastDrag = 0.1f;
// One unit of the wheel makes 50 pixels and passes; 0.2 of a unit makes 10 and is ignored.
constexpr float kLeastZoom = 15;
constexpr double kDoubleTapSeconds = 0.4;
constexpr float kDoubleTapPixels = 40;
constexpr std::string_view kHomeKey = "Home";

int EighthOfHeight() { return static_cast<int>(Screen::Height()) / 8; }

bool InActiveArea(Vec2 point) {
  // On a screen of 1200 by 800 the area runs from 200 to 1000 across and from 100 to 800 in
  // height.
  const int width = static_cast<int>(Screen::Width());
  return Area::Between(Vec2(width / 6, EighthOfHeight()), Vec2(width - width / 6, Screen::Height()))
      .Contains(point);
}

}  // namespace

void FixedCamera::Describe(Fields<FixedCamera>& fields) {
  fields.Optional("movementSpeed", &FixedCamera::movementSpeed)
      .Optional("zoomSpeed", &FixedCamera::zoomSpeed)
      .Optional("zoomConstraints", &FixedCamera::zoomConstraints)
      .Optional("upSpeed", &FixedCamera::upSpeed)
      .Optional("rotationSpeed", &FixedCamera::rotationSpeed)
      .Optional("swipeSpeed", &FixedCamera::swipeSpeed)
      .Optional("swipeConstraints", &FixedCamera::swipeConstraints)
      .Required("swipeTransform", &FixedCamera::swipeTransform)
      .Required("camera", &FixedCamera::camera)
      .Optional("cast", &FixedCamera::cast)
      .Required("mask", &FixedCamera::mask)
      .Optional("swipeRotate", &FixedCamera::swipeRotate);
}

void FixedCamera::Start() {
  Registry::AddSubscriber(StaticType::Input, this);
  SetZoom(zoomConstraints.current);
  Input::SetMultiTouch(true);
  home = {Owner()->Position().x, Owner()->Position().z};
}

void FixedCamera::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Button || parameters.Get<ButtonMode>() != ButtonMode::Down) return;
  if (parameters.Get<ButtonKey>() == ButtonKey::LeftArrow) Move(-1);
  if (parameters.Get<ButtonKey>() == ButtonKey::RightArrow) Move(1);
}

void FixedCamera::OnFrame() {
  if (Input::KeyDown(kHomeKey)) Recentre();
  if (PointerBelongsToUI()) return;
  if (Application::IsMobile()) return ReadTouches(Input::Touches());
  ReadMouse();
}

// From a press on a dialog until its release, so that closing the dialog builds nothing behind it.
bool FixedCamera::PointerBelongsToUI() {
  if (Input::KeyDown(Input::kMouseLeft)) pressedOnUI = Pointer::IsOverUI();
  // The old value is returned while the flag drops with the button, so the frame of the release
  // still belongs to the UI and does not tap.
  return std::exchange(pressedOnUI, pressedOnUI && Input::KeyHeld(Input::kMouseLeft));
}

void FixedCamera::BeginDrag() {
  checkInput = false;
  inMove = true;
}

void FixedCamera::ReadMouse() {
  const Vec2 position = Input::MousePosition();
  const bool left = Input::KeyHeld(Input::kMouseLeft), right = Input::KeyHeld(Input::kMouseRight);
  if (InActiveArea(position)) {
    // The way to the place of a press is no drag.
    if (Input::KeyDown(Input::kMouseLeft)) oldMousePosition = position;
    if (left && !right) {
      if (CheckRotateAndMovement(position - oldMousePosition)) BeginDrag();
    } else {
      // On the release that ends a drag `inMove` is still true here, so no tap follows. It is
      // cleared just after, and the next frame allows taps again; swapping the two lines would
      // turn each drag's end into a tap.
      checkInput = !inMove;
      inMove = inMove && left;
    }
    oldMousePosition = position;
  }
  // The wheel over a panel or a dialog is theirs.
  if (!Pointer::IsOverUI()) CheckZoom(Input::Wheel().y * kPixelsPerUnit);
  if (left && right) {
    BeginDrag();
    Move(Vec3(Input::Axis("Mouse_X"), 0, Input::Axis("Mouse_Y")) * kPixelsPerUnit);
  }
  if (checkInput && Input::KeyUp(Input::kMouseLeft)) Tap(position);
  // A click that begins where a drag ends still counts towards a double click.
  if (Input::KeyDown(Input::kMouseLeft)) press = {position, Time::Now()};
  // Looser than a tap, which a move of 0.1 pixels in one frame already rules out: a shaky click
  // still counts here within 40 pixels and 0.4 seconds.
  if (Input::KeyUp(Input::kMouseLeft) && !right &&
      glm::distance(position, press.position) <= kDoubleTapPixels &&
      Time::Now() - press.time <= kDoubleTapSeconds) {
    NoteClick(position);
  }
}

void FixedCamera::ReadTouches(std::span<const Touch> touches) {
  if (touches.size() == 1) {
    const Touch& finger = touches.front();
    if (InActiveArea(finger.position) && CheckRotateAndMovement(finger.delta)) BeginDrag();
    if (checkInput && finger.phase == TouchPhase::Ended) {
      Tap(finger.position);
      NoteClick(finger.position);
    }
  } else {
    // No finger, or more than one, ends the drag. The first such frame after a drag still refuses
    // taps and the next allows them, unless ReadPinch refuses again.
    checkInput = !std::exchange(inMove, false);
  }
  if (touches.size() == 2) ReadPinch(touches[0], touches[1]);
  // Set after ReadPinch, so the first frame of two fingers only stores their distance. Measured
  // against the distance of an earlier pinch, the zoom would jump.
  inZoom = touches.size() == 2;
}

// A frame of two fingers zooms or pans, never both.
void FixedCamera::ReadPinch(const Touch& first, const Touch& second) {
  checkInput = false;
  const float distance = glm::distance(first.position, second.position);
  const bool zoomInProcess = inZoom && CheckZoom(distance - oldDistance);
  oldDistance = distance;
  if (zoomInProcess) return;
  BeginDrag();
  // The mean of both fingers, reversed: moves of 10 and 6 pixels to the right pull by -8.
  const Vec2 pull = -(first.delta + second.delta) / 2.f;
  Move(Vec3(pull.x, 0, pull.y));
}

bool FixedCamera::CheckRotateAndMovement(Vec2 delta) {
  if (glm::length(delta) < kLeastDrag) return false;
  // The larger axis wins, so a slanting drag turns or tilts but does not do both in one frame.
  if (std::abs(delta.x) > std::abs(delta.y)) {
    Owner()->SetLocalEuler(Owner()->LocalEuler() + kUp * (delta.x * Time::Delta() * rotationSpeed));
  } else if (swipeRotate) {
    swipeConstraints += delta.y * Time::Delta() * swipeSpeed;
    SetSwipe(swipeConstraints.current);
  } else if (std::abs(delta.y) > static_cast<float>(EighthOfHeight())) {
    // On a screen 800 high this takes more than 100 pixels within a single frame.
    Move(delta.y > 0 ? 1 : -1);
  }
  // A vertical drag too slow to step the stage counts as well, so its release does not tap.
  return true;
}

bool FixedCamera::CheckZoom(float delta) {
  if (std::abs(delta) < kLeastZoom) return false;
  zoomConstraints += Time::Delta() * delta * zoomSpeed;
  SetZoom(zoomConstraints.current);
  return true;
}

void FixedCamera::SetZoom(float distance) {
  const Vec3 position = camera->Owner()->LocalPosition();
  camera->Owner()->SetLocalPosition({position.x, position.y, distance});
}

void FixedCamera::SetSwipe(float angle) {
  const Vec3 angles = swipeTransform->LocalEuler();
  swipeTransform->SetLocalEuler({angle, angles.y, angles.z});
}

void FixedCamera::Move(Vec3 direction) {
  // Panning slows as Percent rises: with a movementSpeed of 50 the factor is 100 at 0 and 50 at 1.
  const float pace = Time::Delta() * movementSpeed * (2 - zoomConstraints.Percent());
  const Vec3 way = camera->Owner()->ToWorldDirection(direction) * pace;
  // Height is dropped so that a tilted camera does not lift the rig off its stage.
  Owner()->SetPosition(Owner()->Position() + Vec3(way.x, 0, way.z));
}

std::optional<RayHit> FixedCamera::Aim(Vec2 position) const {
  if (!InActiveArea(position)) return {};
  // The nearest object within the mask decides: one with another tag in front of a cube blocks the
  // tap.
  auto hit = Physics::Raycast(camera->ScreenPointToRay(position), cast, mask);
  if (!hit) return {};
  const SceneObject* object = hit->collider->Owner();
  if (object->tag == "Cube" || object->tag == "Field") return hit;
  return {};
}

void FixedCamera::Tap(Vec2 position) const {
  if (const auto hit = Aim(position)) Hub::Send(Message::Hit, {hit->point, hit->collider->Owner()});
}

void FixedCamera::NoteClick(Vec2 position) {
  // A click on the plot or outside the active area forgets the earlier miss, so miss, hit, miss is
  // no double click.
  if (!InActiveArea(position) || Aim(position)) {
    lastMiss = {};
    return;
  }
  const bool twice = lastMiss.time >= 0 && Time::Now() - lastMiss.time <= kDoubleTapSeconds &&
                     glm::distance(position, lastMiss.position) <= kDoubleTapPixels;
  // A completed pair is forgotten, so a third quick click starts a new pair.
  lastMiss = twice ? Click{} : Click{position, Time::Now()};
  if (twice) Recentre();
}

void FixedCamera::Recentre() {
  // Two glides at once would both write the position; the new one starts from wherever the old one
  // got to.
  glide.Stop();
  glide = StartRoutine(GlideHome());
}

Routine FixedCamera::GlideHome() {
  const Vec3 from = Owner()->Position();
  const Vec3 to(home.x, from.y, home.y);
  constexpr float kSeconds = 0.35f;
  for (float done = 0; done < kSeconds; done += Time::Delta()) {
    const float t = done / kSeconds;
    const Vec3 point = glm::mix(from, to, t * t * (3 - 2 * t));
    // The height is read anew each frame, so a glide does not undo a stage step running beside it.
    Owner()->SetPosition({point.x, Owner()->Position().y, point.z});
    co_await NextFrame();
  }
  // The loop ends before t is exactly 1, so the last stretch is set here.
  Owner()->SetPosition({to.x, Owner()->Position().y, to.z});
}

void FixedCamera::Move(int direction) {
  if (!step) step = StartRoutine(StepStage(direction));
}

Routine FixedCamera::StepStage(int direction) {
  Vec3 point = Owner()->LocalPosition();
  // The lowest stage is below a height of 1: from 1 a step down leads to 0, and from 0 there is
  // none.
  if (direction < 0 && point.y < 1) co_return;
  const Vec3 target = point + kUp * static_cast<float>(direction);
  while (glm::distance(point, target) > 0.05f) {
    point = Slerp(point, target, upSpeed * Time::Delta());
    Owner()->SetLocalPosition(point);
    co_await NextFrame();
  }
  // The loop stops within 0.05 of the target; landing exactly keeps the error from adding up over
  // many steps.
  Owner()->SetLocalPosition(target);
  // Sent on arrival, so the field changes its stage only once the rig has got there.
  Hub::Send(Message::Movement, {direction});
}

}  // namespace Qavo::Craft
