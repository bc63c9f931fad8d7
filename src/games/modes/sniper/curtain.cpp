/*
 * Raises and drops a curtain as the match phase and its count-down change. It listens to the match
 * master from Start until it is destroyed. With an animator it only switches a state; without one
 * it moves the object itself, and Restore puts it back where Start found it.
 */
#include "games/modes/sniper/curtain.h"

#include "battle/match/match_types.h"
#include "core/registry/registry.h"
#include "engine/animation/animator.h"

namespace Qavo::Duel {

void Curtain::Describe(Fields<Curtain>& fields) {
  fields.Optional("animator", &Curtain::animator)
      .Optional("preDelay", &Curtain::preDelay)
      .Optional("speed", &Curtain::speed)
      .Optional("distance", &Curtain::distance)
      .Operation("Play", &Curtain::Play)
      .Operation("Restore", &Curtain::Restore)
      .Operation("Fall", &Curtain::Fall);
}

void Curtain::Start() {
  startPosition = Owner()->Position();
  Registry::AddSubscriber(StaticType::Master, this);
}

void Curtain::OnDestroyed() { Registry::RemoveSubscriber(StaticType::Master, this); }

void Curtain::Reaction(Message message, const Parameters& parameters) {
  const auto phase = static_cast<GamePhase>(Int(parameters));
  if (message == Message::GamePhase) {
    if (phase == GamePhase::WaitingForStart) Restore();
    if (phase == GamePhase::Game) Play();
  } else if (message == Message::Timer) {
    // With a preDelay of 3, a count of 3 does nothing yet and 2.9 plays it.
    if (phase == GamePhase::WaitingForStart && parameters.Get<float>() < preDelay) Play();
  }
}

void Curtain::Play() { animator ? animator->SetInteger("State", 1) : Fall(); }

void Curtain::Restore() { animator ? animator->SetInteger("State", 0) : Owner()->SetPosition(startPosition); }

Routine Curtain::Falling() {
  co_await Seconds(1);
  // Taken after the wait, so the distance counts from where the slide begins. At speed 5 and
  // distance 10 it lasts about two seconds, after the one waited.
  const Vec3 from = Owner()->Position();
  while (glm::distance(from, Owner()->Position()) < distance) {
    Owner()->SetPosition(Owner()->Position() - Owner()->ToWorldDirection(kUp) * speed * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace Qavo::Duel
