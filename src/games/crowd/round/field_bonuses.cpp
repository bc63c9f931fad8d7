/*
 * Gives a field bonus to the crowd that touched it. BonusCrowd::Get does what all kinds share: it
 * takes the bonus off the manager's list, destroys its object, plays the sound and effect, and
 * then calls the virtual Give. The Give of each kind starts a timed bonus on the crowd under the
 * name in type, spawns walkers or pays a reward.
 */
#include "games/crowd/round/field_bonuses.h"

#include "battle/bots/ai_dispatcher.h"
#include "core/data/payer.h"
#include "engine/render/sprite.h"
#include "games/crowd/round/player_crowd.h"
#include "services/effects/ieffects.h"
#include "ui/click_sound.h"

namespace Qavo::Crowd {

void BonusCrowd::Describe(Fields<BonusCrowd>& fields) {
  fields.Optional("duration", &BonusCrowd::duration)
      .Optional("type", &BonusCrowd::type)
      .Required("sprite", &BonusCrowd::sprite)
      .Required("root", &BonusCrowd::root)
      .Optional("getSound", &BonusCrowd::getSound)
      .Optional("getEffect", &BonusCrowd::getEffect)
      .Optional("permanentEffect", &BonusCrowd::permanentEffect);
}

void BonusCrowd::Get(PlayerCrowd& taker) {
  // Two units can touch the bonus before its object is gone; the second one stops here.
  if (Owner()->Doomed()) return;
  if (auto* manager = Instance<IGameManager>()) manager->RemoveBonus(Owner());
  // The object is still read below and in BonusPlus10::Give, so this relies on destruction being
  // deferred rather than immediate.
  Destroy(Owner());
  // The sound is for the player's own crowd only, while the effect plays whoever takes the bonus.
  if (taker.isMine) PlaySound(getSound);
  if (auto* effects = Instance<IEffects>()) effects->Play(getEffect, Owner()->Position());
  Give(taker);
}

void BonusUniversal::Give(PlayerCrowd& taker) { taker.StartBonus(type, {duration, sprite, permanentEffect}); }

void BonusSpeed::Describe(Fields<BonusSpeed>& fields) {
  fields.Base<BonusCrowd>()
      .Optional("speed", &BonusSpeed::speed)
      .Optional("defaultSpeed", &BonusSpeed::defaultSpeed);
}

void BonusSpeed::Give(PlayerCrowd& taker) {
  taker.StartBonus(type, {duration, speed, defaultSpeed, sprite, permanentEffect});
}

void BonusRadius::Describe(Fields<BonusRadius>& fields) {
  fields.Base<BonusCrowd>()
      .Optional("radius", &BonusRadius::radius)
      .Optional("defaultRadius", &BonusRadius::defaultRadius);
}

void BonusRadius::Give(PlayerCrowd& taker) {
  taker.StartBonus(type, {duration, radius, defaultRadius, sprite, permanentEffect});
}

void BonusPlus10::Describe(Fields<BonusPlus10>& fields) {
  fields.Base<BonusCrowd>().Optional("count", &BonusPlus10::count);
}

void BonusPlus10::Give(PlayerCrowd&) {
  // The walkers appear where the bonus lay, and they are not handed to the taker.
  if (auto* dispatcher = Instance<IAIDispacther>()) dispatcher->SpawnBots(Owner()->Position(), count);
}

void BonusReward::Describe(Fields<BonusReward>& fields) {
  fields.Base<BonusCrowd>().Required("reward", &BonusReward::reward);
}

void BonusReward::Give(PlayerCrowd& taker) {
  if (taker.isMine) reward->Pay(taker.payer);
}

}  // namespace Qavo::Crowd
