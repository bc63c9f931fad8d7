/*
 * Notes the count of played sounds at a tap or refusal and, if it is unchanged late in the frame,
 * plays the fallback sound.
 */
#include "ui/click_sound.h"

#include "core/registry/registry.h"
#include "engine/audio/audio.h"
#include "engine/widgets/control.h"
#include "services/sounds/isounds.h"

namespace Qavo {

void PlaySound(int id) {
  auto* sounds = Instance<ISounds>();
  if (sounds && id >= 0) sounds->Play(id);
}

void ClickSound::OnCreated() {
  Control::AnyClicked().Add(this, [this] { playedBeforeTap = Audio::SoundsPlayed(); });
  Control::AnyRefused().Add(this, [this] { playedBeforeRefusal = Audio::SoundsPlayed(); });
}

void ClickSound::OnLateFrame() {
  // An empty optional equals no count, so without a tap nothing plays. A count of 7 at the tap and
  // 8 now means something else answered.
  if (playedBeforeTap == Audio::SoundsPlayed()) PlaySound(sound);
  if (playedBeforeRefusal == Audio::SoundsPlayed()) PlaySound(refusedSound);
  playedBeforeTap.reset();
  playedBeforeRefusal.reset();
}

}  // namespace Qavo
