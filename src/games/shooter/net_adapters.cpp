/*
 * Turns messages about a networked unit into events for its animator. Reaction passes most of them
 * straight on but only stores the velocity, which UpdateAnimator sends every frame together with
 * the player's look point.
 */
#include "games/shooter/net_adapters.h"

#include "battle/combat/hit_points_system.h"
#include "battle/control/net_player.h"
#include "battle/weapons/weapon_types.h"
#include "core/formats/text_format.h"

namespace Qavo::Shooter {

void NET::AnimatorHandler::Start() {
  if (auto* hitPoints = GetComponent<IHitPointsSystem>()) hitPoints->AddSubscriber(this);
}

void NET::AnimatorHandler::SetPlayer(INetPlayer* player) {
  netPlayer = player;
  // A player that is no ISender is still kept for aiming.
  if (auto* sender = dynamic_cast<ISender*>(player)) sender->AddSubscriber(this);
}

void NET::AnimatorHandler::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::WeaponUsed: {
      const int weapon = Int(parameters);
      Event(message, {weapon == 1 || weapon == 2 ? WeaponClass::HandGun : WeaponClass::AssaultRifle});
      return ColoredDebug::Log(fmt::format("{} WeaponUsed: {}", Owner()->name, weapon), RichColor::Yellow);
    }
    case Message::Destroy: return Event(message, {DestroyType::Animator});
    case Message::Movement: velocity = parameters.Get<Vec3>(); return;
    case Message::Respawn: return Event(message);
    case Message::AnimationRequest: return Event(message, parameters);
    default: return;
  }
}

// The speed is scaled and capped, while the velocity vector is only scaled: length 1 gives 0.33,
// length 3 gives 0.6 instead of 0.99, and 0.1 or less counts as standing still.
void NET::AnimatorHandler::UpdateAnimator() {
  constexpr float kStill = 0.1f, kScale = 0.33f, kFastest = 0.6f;
  const float length = glm::length(velocity);
  Event(Message::Movement, {velocity * kScale, length > kStill ? std::min(length * kScale, kFastest) : 0.f});
  if (netPlayer) Event(Message::Aiming, {netPlayer->LookPoint()});
}

}  // namespace Qavo::Shooter
