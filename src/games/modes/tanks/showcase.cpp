/*
 * Makes the tank hop and rock when it is tapped. Each frame Tapped follows the left button from
 * press to release, and UnderPointer casts a ray to learn whether the tank lies beneath. OnFrame
 * then plays one timed movement as an offset from the pose that Start saved, with elapsed as its
 * state.
 */
#include "games/modes/tanks/showcase.h"

#include "core/registry/registry.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer.h"
#include "services/effects/ieffects.h"
#include "services/sounds/isounds.h"

namespace Qavo::Tanks {

void TankOnShow::Describe(Fields<TankOnShow>& fields) {
  fields.Optional("jumpSound", &TankOnShow::jumpSound)
      .Optional("sound", &TankOnShow::sound)
      .Optional("dust", &TankOnShow::dust)
      .Optional("height", &TankOnShow::height)
      .Optional("tilt", &TankOnShow::tilt)
      .Optional("time", &TankOnShow::time)
      .Optional("slop", &TankOnShow::slop);
}

void TankOnShow::Start() {
  restPosition = Owner()->LocalPosition();
  restRotation = Owner()->LocalRotation();
}

bool TankOnShow::Tapped() {
  if (Input::KeyDown(Input::kMouseLeft)) {
    // Emptied first, so that a press on a widget leaves nothing behind and its release counts for
    // nothing.
    pressedAt.reset();
    if (!Pointer::IsOverUI(Input::MousePosition())) pressedAt = Input::MousePosition();
  }
  if (!Input::KeyUp(Input::kMouseLeft) || !pressedAt) return false;
  const bool still = glm::distance(*pressedAt, Input::MousePosition()) <= slop;
  pressedAt.reset();
  return still && UnderPointer();
}

bool TankOnShow::UnderPointer() const {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()));
  // The collider may belong to a child part, so the search climbs through the parents.
  for (const SceneObject* object = hit ? hit->collider->Owner() : nullptr; object; object = object->Parent())
    if (object == Owner()) return true;
  return false;
}

void TankOnShow::OnFrame() {
  // Tapped() must come first: it follows the button even while the tank moves, and a tap made then
  // is used up without effect.
  if (Tapped() && elapsed < 0) {
    elapsed = 0;
    landed = false;
    ++hops;
    if (auto* sounds = Instance<ISounds>()) sounds->Play(jumpSound, {Owner()->Position()});
  }
  if (elapsed < 0) return;
  elapsed += Time::Delta();
  const float t = std::min(elapsed / time, 1.f);
  // One hop of a third of the time, then a rocking that dies away.
  const float hop = t < 1.f / 3 ? std::sin(t * 3 * kPi) : 0;
  // With the default height and tilt, t = 1/6 is the top of the hop: 0.35 up and -4 degrees. At t
  // = 1/2 the rock is 1 * 0.5 * 1.5 = 0.75, or 3 degrees. At t = 1 the factor (1 - t) is 0, which
  // leaves the tank in its rest pose.
  const float rock = t < 1.f / 3 ? -hop : std::sin((t - 1.f / 3) * 3 * kPi) * (1 - t) * 1.5f;
  Owner()->SetLocalPosition(restPosition + Vec3(0, hop * height, 0));
  Owner()->SetLocalRotation(restRotation * Euler(Vec3(rock * tilt, 0, 0)));
  // The exchange lets the landing through once a hop, even when a long frame jumps right past the
  // first third.
  if (t >= 1.f / 3 && !std::exchange(landed, true)) {
    if (auto* sounds = Instance<ISounds>()) sounds->Play(sound, {Owner()->Position()});
    if (auto* effects = Instance<IEffects>()) effects->Play(dust, Owner()->Position());
  }
  if (t >= 1) elapsed = -1;
}

}  // namespace Qavo::Tanks
