#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/scene/component.h"

namespace Qavo {

inline constexpr int kClickSound = 12;

// Through the sounds service. A negative id, or no service, plays nothing.
void PlaySound(int id);

// Gives a click to every tap on a control that nothing else answered with a sound. One a game, beside the
// hub.
class ClickSound : public Component {
 public:
  static void Describe(Fields<ClickSound>& fields) { fields.Optional("sound", &ClickSound::sound); }

  int sound = kClickSound;

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  std::optional<int> playedBeforeTap;
};

}  // namespace Qavo
