#pragma once

#include "battle/match/local/combatant.h"
#include "games/modes/sniper/referee.h"

namespace Qavo::Sniper {

// Glides after the rival, so that the player knows where to look.
class Spotlight : public Component {
 public:
  static void Describe(Fields<Spotlight>& fields) { fields.Optional("speed", &Spotlight::speed); }

  float speed = 12;  // units a second

 private:
  void OnFrame() override {
    if (const Combatant* rival = Rival())
      Owner()->SetPosition(
          MoveTowards(Owner()->Position(), rival->Owner()->Position(), speed * Time::Delta()));
  }
};

}  // namespace Qavo::Sniper
