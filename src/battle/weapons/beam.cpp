/*
 * Shows an object while the fire button is held and, for a beam, stretches a line each frame to
 * the first thing hit. Start hides the object, so nothing shows before the first press.
 */
#include "battle/weapons/beam.h"

#include "battle/weapons/weapon_behavior.h"
#include "engine/physics3d/physics.h"
#include "engine/render/line_renderer.h"

namespace Qavo {

void ObjectActivator::Describe(Fields<ObjectActivator>& fields) {
  fields.Optional("weaponBehavior", &ObjectActivator::weaponBehavior);
}

void ObjectActivator::Start() {
  if (weaponBehavior) weaponBehavior->AddSubscriber(this);
  Enable(false);
}

void ObjectActivator::Reaction(Message message, const Parameters& parameters) {
  // Any mode other than Up shows the object, so repeated messages during a hold do no harm.
  if (message == Message::Button && parameters.Get<ButtonKey>() == ButtonKey::Fire1)
    Enable(parameters.Get<ButtonMode>() != ButtonMode::Up);
}

void Beam::Describe(Fields<Beam>& fields) {
  fields.Base<ObjectActivator>()
      .Required("line", &Beam::line)
      .Optional("transform", &Beam::transform)
      .Optional("mask", &Beam::mask)
      .Optional("impact", &Beam::impact)
      .Optional("speed", &Beam::speed);
}

void Beam::OnFrame() {
  constexpr float kReach = 50;
  const SceneObject* origin = transform ? transform.Get() : Owner();
  const auto hit = Physics::Raycast({origin->Position(), origin->Forward()}, kReach, mask);
  // The end is local: a hit at 12 puts it 12 along the line's own forward, and a miss puts it at
  // 50. The line, and the parent of the impact, must therefore share the origin's place and
  // facing.
  const Vec3 end = kForward * (hit ? hit->distance : kReach);
  line->textureOffset.x += speed * Time::Delta();
  line->points.resize(2);
  line->points[1] = end;
  if (impact) impact->SetLocalPosition(end);
}

}  // namespace Qavo
