/*
 * Moves a camera rig after a target seen from above and gives it other poses for the menu and shop
 * pages. Messages set the target, page, sticks and zoom; OnFrame then glides towards the target
 * or, in the shop, lets a drag turn the rig. Projection, pitch and yaw come from the mode and the
 * page together. Zoom runs as a routine of its own across frames and works on the range that suits
 * the projection.
 */
#include "battle/cameras/top_down_camera.h"

#include "battle/control/game_manager.h"
#include "core/helpers/random_helpers.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Qavo {

void TopDownCamera::Describe(Fields<TopDownCamera>& fields) {
  fields.Base<CameraBehaviour>()
      .Optional("speed", &TopDownCamera::speed)
      .Optional("rotationSpeed", &TopDownCamera::rotationSpeed)
      .Optional("offset", &TopDownCamera::offset)
      .Optional("zoomConstraints", &TopDownCamera::zoomConstraints)
      .Optional("zoomOrtographic", &TopDownCamera::zoomOrtographic)
      .Optional("defaultMode", &TopDownCamera::defaultMode)
      .Optional("mainCullingMask", &TopDownCamera::mainCullingMask)
      .Optional("shopCullingMask", &TopDownCamera::shopCullingMask)
      .Optional("shopZoom", &TopDownCamera::shopZoom)
      .Optional("effectsZoom", &TopDownCamera::effectsZoom)
      .Optional("shopY", &TopDownCamera::shopY)
      .Optional("randomY", &TopDownCamera::randomY);
}

void TopDownCamera::Start() {
  CameraBehaviour::Start();
  instance = this;
  if (!transform) return;
  if (const auto* manager = Instance<IGameManager>()) SetTarget(manager->CurrentTransform());
  Registry::AddSubscriber(StaticType::UI, this);
  // The mode comes before the zoom, because Zoom picks its range by the projection that ChangeMode
  // sets.
  ChangeMode(defaultMode);
  SetZoom(0);
}

void TopDownCamera::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Axis:
      // Messages that carry a single axis instead of AxisValues are passed over.
      if (const Value* values = parameters.Find<AxisValues>()) ReadSticks(*values->Peek<AxisValues>());
      break;
    case Message::Choose: SetTarget(parameters.Get<SceneObject>()); break;
    case Message::SetPage: SetPage(parameters.Get<Page>()); break;
    case Message::Zoom:
      SetZoom(parameters.Get<float>());
      ReportZoom(parameters.Get<float>());
      break;
    case Message::SwitchCamera: SwitchMode(); break;
    default: break;
  }
}

void TopDownCamera::SetTarget(SceneObject* followed) {
  target = followed;
  if (target && transform) transform->SetPosition(target->Position());
}

Ray TopDownCamera::GetRay() const { return mainCamera->ScreenPointToRay(Input::MousePosition()); }

// The modes are numbered 0 to 2, so after Ortographic45 the remainder leads back to Perspective.
void TopDownCamera::SwitchMode() { ChangeMode(static_cast<CameraMode>((static_cast<int>(mode) + 1) % 3)); }

void TopDownCamera::ChangeMode(CameraMode newMode) {
  mode = newMode;
  const bool orthographic = mode != CameraMode::Perspective;
  mainCamera->orthographic = orthographic;
  // An orthographic view may have a negative near plane, which keeps tall things behind the lens
  // in the picture; a perspective one needs it above zero.
  mainCamera->nearPlane = orthographic ? -100 : 0.01f;
  Pose(orthographic ? 45 : 50, mode == CameraMode::Ortographic45 ? 135 : 0);
}

void TopDownCamera::Pose(float pitch, float yaw) {
  // The yaw is kept as well as applied: OnFrame turns the sticks by it and a drag in the shop adds
  // to it.
  eulerAngles = {0, yaw, 0};
  transform->SetWorldEuler(eulerAngles);
  if (SceneObject* pivot = mainCamera->Owner()->Parent()) pivot->SetLocalEuler({pitch, 0, 0});
}

void TopDownCamera::ReadSticks(const AxisValues& values) {
  const auto stick = [&values](Axis x, Axis y) {
    return Vec2(AxisValue(values, x).value_or(0), AxisValue(values, y).value_or(0));
  };
  const Vec2 left = stick(Axis::Horizontal, Axis::Vertical);
  // In battle a released left stick keeps its last direction, so the view goes on looking ahead of
  // a unit that has stopped. On other pages it returns to zero. Normalizing makes a half-pushed
  // stick look as far ahead as a full one.
  if (left != Vec2(0) || page != Page::Battle) axisLeft = Normalized(left);
  axisRight = stick(Axis::Mouse_X, Axis::Mouse_Y);
}

void TopDownCamera::SetPage(Page newPage) {
  page = newPage;
  inShop = page == Page::Equipment || page == Page::Shop || page == Page::Inventory;
  mainCamera->cullingMask = inShop ? shopCullingMask : mainCullingMask;
  const bool diagonal = mode == CameraMode::Ortographic45;
  // Pages in neither branch, Battle among them, change the culling mask but keep the pose and zoom
  // they find.
  if (page == Page::Base || page == Page::Main) {
    // An orthographic zoom changes only the size, so the height set for the shop would otherwise
    // remain.
    mainCamera->Owner()->SetLocalPosition(Vec3(0));
    SetZoom(0);
    // In the diagonal mode a random 90 makes the yaw 135 + 90 = 225.
    Pose(45, mainCamera->orthographic ? (diagonal ? 135 : 0) + RandomElement(randomY) : 0);
  } else if (inShop) {
    SetZoom(page == Page::Shop ? shopZoom : effectsZoom);
    mainCamera->Owner()->SetLocalPosition({0, shopY, mainCamera->Owner()->LocalPosition().z});
    Pose(25, diagonal ? 180 : 0);
  }
}

void TopDownCamera::OnFrame() {
  if (!transform || !target) return;
  if (inShop) return DragInShop();
  const Vec2 stick = axisLeft + axisRight;
  // The stick is turned by the rig's yaw so that up on the stick is up on the screen. At a yaw of
  // 135, {0, 1} becomes about {0.71, 0, -0.71}, and an offset of 2.5 puts the goal 2.5 units from
  // the target.
  const Vec3 ahead = AngleAxis(eulerAngles.y, kUp) * Vec3(stick.x, 0, stick.y);
  transform->SetPosition(
      Slerp(transform->Position(), target->Position() + ahead * offset, Time::Delta() * speed));
}

void TopDownCamera::DragInShop() {
  const std::span<const Touch> touches = Input::Touches();
  // Only the first touch counts, and only while its y is at least half the screen's height.
  if (touches.empty() || touches[0].position.y < Screen::Size().y / 2) return;
  eulerAngles.y += touches[0].delta.x * Time::Delta() * rotationSpeed;
  transform->SetWorldEuler(eulerAngles);
}

void TopDownCamera::SetZoom(float percent) {
  // Two routines at once would pull the same range towards different values.
  zoomRoutine.Stop();
  zoomRoutine = StartRoutine(Zoom(percent));
}

Routine TopDownCamera::Zoom(float percent) {
  const bool orthographic = mainCamera->orthographic;
  // A reference, so that current outlives the routine and the next zoom starts from where this one
  // got to.
  Clamper& range = orthographic ? zoomOrtographic : zoomConstraints;
  const float wanted = range.GetPercent(percent);
  for (;;) {
    // The Lerp covers a share of what is left and would never quite arrive; within 0.01 the value
    // snaps to the goal and the routine can end. From 20 towards 10, a frame of 0.05 seconds gives
    // 19.
    const bool arrived = std::abs(range.current - wanted) <= 0.01f;
    range.current = arrived ? wanted : Lerp(range.current, wanted, 2 * Time::Delta());
    if (orthographic) {
      mainCamera->orthographicSize = range.current;
    } else {
      mainCamera->Owner()->SetLocalPosition({0, 0, range.current});
    }
    if (arrived) co_return;
    co_await NextFrame();
  }
}

void TopDownCamera::ReportZoom(float percent) {
  // Sends only when the zoom crosses the half: 0.4 to 0.6 sends true, 0.6 to 0.9 sends nothing.
  if (std::exchange(zoomedOut, percent > 0.5f) != (percent > 0.5f)) Event(Message::ZoomPercent, {zoomedOut});
}

}  // namespace Qavo
