#pragma once

#include "battle/match/match_types.h"
#include "ui/game_pause.h"
#include "ui/window.h"

namespace Qavo::Sniper {

// One side of the score board: name, health and knock-outs dealt.
class PanelDuelist : public UIBase {
 public:
  static void Describe(Fields<PanelDuelist>& fields);

  bool rival = false;
  Handle<Text> nick;
  Handle<Image> health;
  std::vector<Handle<SceneObject>> stars;

 private:
  void OnFrame() override;
};

// What the player sees over the stage.
class WindowDuel : public Window {
 public:
  static void Describe(Fields<WindowDuel>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> clock, ammo, banner;
  Handle<SceneObject> crosshair, scope;
  Handle<SceneObject> help;  // shown until play begins
  Handle<Image> steady;      // fills while the scope rests on the rival, until the weapon fires by itself
  Handle<Image> hitMark, wounds;  // each flashes and fades
  int soundCount = -1, soundGo = -1;

 private:
  void OnFrame() override;
  void Reset();
  void OnTimer(int seconds, GamePhase phase);
  void OnHit(const Parameters& parameters);
  void SetZoom(bool on);
  void Announce(std::string text);

  double bannerUntil = 0;
  std::optional<Color> clockColor;  // the template's
};

// Stops the game's time while it is shown.
class WindowPause : public Window {
 public:
  static void Describe(Fields<WindowPause>& fields);

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnDisabled() override;
  void Leave() { Hub::Send(Message::Disconnect); }

  GamePause pause;
};

// Shown with [BattleResult, int experience]. Closing it leaves the stage.
class WindowOutcome : public Window {
 public:
  static void Describe(Fields<WindowOutcome>& fields);
  void Close(float) override { Hub::Send(Message::Disconnect); }

  Handle<Text> title, score, reward;
  Handle<SceneObject> whenWon, otherwise;
  int soundWon = -1, soundOtherwise = -1;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Sniper
