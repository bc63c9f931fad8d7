#pragma once

#include "core/messages/bus.h"
#include "ui/ui_base.h"

namespace Qavo::Crowd {

// Sits on a currency pill. When the daily bonus is claimed it flies a handful of coins from the middle of the
// screen into the pill, which pops as each lands. The record is paid before: the flight only shows it. While
// the pill is hidden, the flight waits for it to show.
class CoinFlight : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<CoinFlight>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> icon;  // copied for each coin, and where they land
  int coins = 6;
  float duration = 0.6f;  // of the whole flight, the last coin's included
  int sound = 14;         // as a coin lands
  float pop = 1.15f;

 private:
  void OnEnabled() override;
  void Fly();

  bool pending = false;
};

}  // namespace Qavo::Crowd
