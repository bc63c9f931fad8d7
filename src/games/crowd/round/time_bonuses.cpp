/*
 * Runs the timed bonuses of a crowd. Start reads the numbers and launches Run, which applies the
 * bonus, counts the frames' time down and takes it off again. Run reads through its crowd handle
 * without a test, so the crowd has to call Stop before it goes.
 */
#include "games/crowd/round/time_bonuses.h"

#include "core/registry/coroutines.h"
#include "games/crowd/round/player_crowd.h"

namespace Qavo::Crowd {

Shared<TimeBonusLogic> TimeBonusLogic::Create(std::string_view type) {
  if (type == "speed") return std::make_shared<TimeBonusSpeed>();
  if (type == "radius") return std::make_shared<TimeBonusRadius>();
  if (type == "magnet") return std::make_shared<TimeBonusMagnet>();
  if (type == "shield") return std::make_shared<TimeBonusShield>();
  if (type == "x2") return std::make_shared<TimeBonusX2>();
  return nullptr;
}

void TimeBonusLogic::Start(PlayerCrowd& crowd, const Parameters& parameters) {
  timer = parameters.Get<float>();
  StartStaticCoroutine(this, Run(&crowd));
}

void TimeBonusLogic::Stop() { StopStaticCoroutine(this); }

Routine TimeBonusLogic::Run(Handle<PlayerCrowd> crowd) {
  co_await NextFrame();
  active = true;
  Apply(*crowd, true);
  while (timer > 0) {
    timer -= Time::Delta();
    co_await NextFrame();
  }
  // Cleared before EndBonus, which looks for bonuses still active and would otherwise find this
  // one.
  active = false;
  crowd->EndBonus(Type());
  Apply(*crowd, false);
}

void TimeBonusValue::Start(PlayerCrowd& crowd, const Parameters& parameters) {
  value = parameters.Get<float>(1);
  // The earlier value isn't remembered; the caller supplies what to go back to. With 10, 6 and 4 a
  // speed bonus sets 6 for ten seconds and then 4.
  valueAfter = parameters.Get<float>(2);
  TimeBonusLogic::Start(crowd, parameters);
}

void TimeBonusSpeed::Apply(PlayerCrowd& crowd, bool on) { crowd.SetSpeed(ValueWhile(on)); }
void TimeBonusRadius::Apply(PlayerCrowd& crowd, bool on) { crowd.SetRadius(ValueWhile(on)); }
void TimeBonusShield::Apply(PlayerCrowd& crowd, bool on) { crowd.shield = on; }
void TimeBonusX2::Apply(PlayerCrowd& crowd, bool on) { crowd.SetCountRecruit(on ? 2 : 1); }

}  // namespace Qavo::Crowd
