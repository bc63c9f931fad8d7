/*
 * Stops and restores game time, switching the tweens' clock along with it.
 */
#include "ui/game_pause.h"

#include "engine/base/time.h"
#include "ui/tweens/tween_services.h"

namespace Qavo {

void GamePause::Hold() {
  // A second Hold would otherwise save 0 as the pace to restore.
  if (held) return;
  held = true;
  scaleBefore = Time::Scale();
  Time::SetScale(0);
  TweenAnimationBase::RunWhilePaused(true);
}

void GamePause::Release() {
  if (!held) return;
  held = false;
  Time::SetScale(scaleBefore);
  TweenAnimationBase::RunWhilePaused(false);
}

}  // namespace Qavo
