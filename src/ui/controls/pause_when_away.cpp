#include "ui/controls/pause_when_away.h"

#include "engine/platform/application.h"
#include "engine/widgets/pointer.h"

namespace Qavo {

void PauseWhenAway::Start() {
  pause = GetComponent<UIButtonBase>();
  if (!pause) Log::Fault("{} has no pause button to work", Owner()->Path());
}

// Only a button that a tap would work now: one under a dialog, such as the pause itself, is left alone.
bool PauseWhenAway::CanBePressed() const {
  if (!pause || !pause->button) return false;
  const auto* rect = pause->button->Owner()->GetComponent<Rect>();
  return rect && Pointer::TapTargetOf(Pointer::HitAt(Vec2(rect->WorldCenter()))) == pause->button->Owner();
}

void PauseWhenAway::OnFrame() {
  const bool away = !Application::HasFocus() || Application::IsSuspended();
  if (!std::exchange(wasAway, away) && away && CanBePressed()) {
    Log::Info("[PauseWhenAway] The player is away: {} pauses", Owner()->Path());
    // Nobody clicked, so nothing clicks.
    const int click = std::exchange(pause->soundOnButtonClick, -1);
    pause->OnTweenComplete();
    pause->soundOnButtonClick = click;
  }
}

}  // namespace Qavo
