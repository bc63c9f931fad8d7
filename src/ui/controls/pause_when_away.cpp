#include "ui/controls/pause_when_away.h"

#include "engine/platform/application.h"
#include "ui/modal.h"

namespace Qavo {

void PauseWhenAway::Start() {
  pause = GetComponent<UIButtonBase>();
  if (!pause) Log::Fault("{} has no pause button to work", Owner()->Path());
}

void PauseWhenAway::OnFrame() {
  const bool away = !Application::HasFocus() || Application::IsSuspended();
  if (!std::exchange(wasAway, away) && away && pause && pause->button && pause->button->IsInteractable() &&
      !Modal::KeepsCancelFrom(this)) {
    Log::Info("[PauseWhenAway] The player is away: {} pauses", Owner()->Path());
    pause->OnTweenComplete();
  }
}

}  // namespace Qavo
