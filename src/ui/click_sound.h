#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/scene/component.h"

namespace Qavo {

inline constexpr int kClickSound = 12;
inline constexpr int kRefusedSound = 5;

// Through the sounds service. A negative id, or no service, plays nothing.
void PlaySound(int id);

// Gives a click to every tap on a control that nothing else answered with a sound, and a knock to every press
// that a greyed-out control shakes off. One a game, beside the hub.
class ClickSound : public Component {
 public:
  static void Describe(Fields<ClickSound>& fields) {
    fields.Optional("sound", &ClickSound::sound).Optional("refusedSound", &ClickSound::refusedSound);
  }

  int sound = kClickSound;
  int refusedSound = kRefusedSound;

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  std::optional<int> playedBeforeTap;
  std::optional<int> playedBeforeRefusal;
};

}  // namespace Qavo
