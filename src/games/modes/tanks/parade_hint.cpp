/*
 * Watches the camera and the tank each frame until all three controls have been tried, then fades
 * the hint and switches its object off.
 */
#include "games/modes/tanks/parade_hint.h"

#include "engine/scene/scene.h"

namespace Qavo::Tanks {

bool ParadeHint::Learnt() {
  if (!orbit) orbit = Scene::FindComponent<CameraInBase>();
  if (!tank) tank = Scene::FindComponent<TankOnShow>();
  if (!orbit || !tank) return false;
  if (!startZoom) startZoom = orbit->zoom.current;
  walked = walked || orbit->turnedByHand >= walk;
  zoomed = zoomed || orbit->zoom.current != *startZoom;
  hopped = hopped || tank->hops > 0;
  return walked && zoomed && hopped;
}

void ParadeHint::OnFrame() {
  // An alpha below 1 keeps a begun fade going; a fade of 0 takes off the whole alpha in one frame.
  if (group->alpha < 1 || Learnt()) group->alpha -= fade > 0 ? Time::Delta() / fade : 1;
  if (group->alpha <= 0) Owner()->SetActive(false);
}

}  // namespace Qavo::Tanks
