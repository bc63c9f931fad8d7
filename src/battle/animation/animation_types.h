#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Qavo {

class INetPlayer;

// What an AnimationRequest asks of a unit's body.
NAMED_ENUM(AnimationType, None = 0, Move = 1, Aiming = 2, Reload = 3, Crouch = 4, Attack = 5, Grenade = 6,
           Death = 7, Hit = 8, Jump = 9, Respawn = 10, State = 11, Shoot = 12, Climb = 13);
// What it asks of first-person hands. A request that names none reads as Reload.
NAMED_ENUM(HandsAnimationType, None = -1, Reload = 0, ReloadShell = 1, Fire = 2, Take = 3, Idle = 4,
           ReloadEmpty = 5);
// A soldier's stance.
NAMED_ENUM(AnimationState, Normal = 0, Guard = 1);

// Stands between what happens to a unit and its animator system.
class IAnimatorHandler : public virtual ISender, public virtual ISubscriber {
 public:
  // Subscribes it to that sender.
  virtual void SetSender(ISender* sender) = 0;
  virtual void SetPlayer(INetPlayer* /*player*/) {}
};

class IAnimatorSender : public virtual ISender {};
class IAnimatorSubscriber : public virtual ISubscriber {};
// Takes AnimationRequest, and sends AnimationResponse when the animation is over.
class IAnimatorProcessor : public IAnimatorSender, public IAnimatorSubscriber {};

// Turns the object, on the level, towards a direction: by `rate` times the frame's length of the way there.
void TurnTowards(SceneObject& object, Vec3 direction, float rate);

}  // namespace Qavo
