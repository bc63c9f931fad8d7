#pragma once

#include "games/shooter/ui/match/hud_panels.h"

namespace Qavo::Shooter {

// Flashes over the crosshair when a shot of the player lands: in one colour on the body, in another on the
// head, and larger in a third for the shot that takes the enemy down.
class HitMarker : public HubPanel {
 public:
  static void Describe(Fields<HitMarker>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> image;
  Color body{1, 1, 1, 1}, head{1, 0.83f, 0.3f, 1}, kill{1, 0.27f, 0.2f, 1};
  float seconds = 0.4f;  // that it fades over
  float killScale = 1.45f;

 private:
  void Start() override;
  void OnFrame() override;

  float left = 0;
};

// Points out from the middle of the screen towards the enemy whose shot last hit the player, and fades.
class DamageDirection : public UIBase {
 public:
  static void Describe(Fields<DamageDirection>& fields);

  Handle<Image> image;  // pointing up from the middle of this object, which turns
  float seconds = 1.6f;

 private:
  void Start() override;
  void OnFrame() override;

  double shownHit = -1;
  Vec3 from{0};
  float left = 0;
};

}  // namespace Qavo::Shooter
