/*
 * Shows two fading combat cues. The hit marker is started by a Hit message, while the direction
 * mark polls the local player for a newer wound. Both reset a countdown in left and derive their
 * opacity from it each frame.
 */
#include "games/shooter/ui/match/feedback.h"

#include "battle/combat/damage.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_master.h"
#include "engine/render/camera.h"
#include "ui/main_camera.h"

namespace Qavo::Shooter {

void HitMarker::Describe(Fields<HitMarker>& fields) {
  fields.Required("image", &HitMarker::image)
      .Optional("body", &HitMarker::body)
      .Optional("head", &HitMarker::head)
      .Optional("kill", &HitMarker::kill)
      .Optional("seconds", &HitMarker::seconds)
      .Optional("killScale", &HitMarker::killScale);
}

void HitMarker::Start() {
  HubPanel::Start();
  image->color.a = 0;
}

// The player's hits come as [damage, where, the unit hit, the zone].
void HitMarker::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Hit || !parameters.Has<SceneObject>()) return;
  const auto* victim = parameters.Get<SceneObject>()->GetComponent<Combatant>();
  // The unit's state is read as the message arrives. One without a Combatant counts as not killed.
  const bool down = victim && !victim->IsAlive();
  // A kill outranks the zone, so a fatal head shot takes the kill colour.
  image->color = down ? kill : parameters.Get<ColliderType>() == ColliderType::Head ? head : body;
  const float scale = down ? killScale : 1;
  Owner()->SetLocalScale({scale, scale, 1});
  // A new hit restarts the fade.
  left = seconds;
}

void HitMarker::OnFrame() {
  left = std::max(0.f, left - Time::Delta());
  // Fades evenly; a duration of zero keeps the marker hidden and avoids the division.
  image->color.a = seconds > 0 ? left / seconds : 0;
}

void DamageDirection::Describe(Fields<DamageDirection>& fields) {
  fields.Required("image", &DamageDirection::image).Optional("seconds", &DamageDirection::seconds);
}

void DamageDirection::Start() {
  UIBase::Start();
  image->color.a = 0;
}

void DamageDirection::OnFrame() {
  const auto* master = Instance<LocalMaster>(StaticType::Master);
  const Combatant* player = master ? master->Player() : nullptr;
  // Each wound starts the mark once. One without an attacker is noted as shown too, but hides the
  // mark.
  if (player && player->woundedAt > shownHit) {
    shownHit = player->woundedAt;
    left = player->lastAttacker ? seconds : 0;
  }
  // It follows the one who fired while it shows.
  if (player && player->lastAttacker) from = player->lastAttacker->Chest();
  left = player && player->IsAlive() ? std::max(0.f, left - Time::Delta()) : 0;
  // Opaque for the first half, then fading: of 2 seconds, 1.5 left gives 1 and 0.5 left gives 0.5.
  image->color.a = seconds > 0 ? std::min(1.f, 2 * left / seconds) : 0;
  const Camera* camera = mainCamera ? mainCamera->GetCamera() : nullptr;
  if (left <= 0 || !camera) return;
  // From the soldier, on the ground, as the camera faces.
  const Vec3 way = from - player->Chest(), ahead = camera->Owner()->Forward(),
             right = camera->Owner()->Right();
  // The angle is 0 for an attacker straight ahead and grows to the right. One directly to the
  // right gives 90 degrees, applied below as -90.
  const float angle = std::atan2(way.x * right.x + way.z * right.z, way.x * ahead.x + way.z * ahead.z);
  Owner()->SetLocalEuler({0, 0, -angle * kRadToDeg});
}

}  // namespace Qavo::Shooter
