#pragma once

#include "core/messages/bus.h"
#include "core/settings/setting_name.h"
#include "core/types/equipment_types.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "ui/hub.h"
#include "ui/ui_base.h"

namespace Qavo {
class IUnitController;
class Settings;
}  // namespace Qavo

namespace Qavo::Shooter {

// A panel that hears the hub from its start on, shown or not.
class HubPanel : public UIBase, public virtual ISubscriber {
 protected:
  void Start() override { Hub::Subscribe(this); }
};

// Widens with each shot, and hides while the view is zoomed.
class Crosshair : public HubPanel {
 public:
  static void Describe(Fields<Crosshair>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> image;
  float dumpForce = 1;    // the greatest spread
  float dumpDelta = 5;    // the shots that reach it
  float dumpTime = 0.5f;  // the spread lost in a second

 private:
  void OnFrame() override;

  float currentValue = 0;
};

// The scope, with the count-down to an automatic shot.
class PanelCrosshair : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelCrosshair>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> timerText;
  Handle<Slider> timerImage, zoomValue;

 private:
  void OnCreated() override;
  void Start() override { Zoom(false); }
  void Zoom(bool on);

  bool firstZoom = true;
};

// A veil that thickens as the player's hit points fall.
class PanelDamage : public HubPanel {
 public:
  static void Describe(Fields<PanelDamage>& fields) {
    fields.Required("damageImage", &PanelDamage::damageImage);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> damageImage;
};

// A bar for one of the player's settings.
class PlayerParameter : public HubPanel {
 public:
  static void Describe(Fields<PlayerParameter>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  SettingName setting = SettingName::HP;
  Handle<Text> key, valueCurrent, valueMax;
  Handle<Image> filler;

 private:
  void ShowWeapon(WeaponSlot slot);
};

// "7/42": the magazine and the stock of the weapon in hand.
class Ammunition : public HubPanel {
 public:
  static void Describe(Fields<Ammunition>& fields) { fields.Required("shells", &Ammunition::shells); }
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> shells;

 private:
  void Start() override;
  void Follow(IUnitController* unit);
  void Show(const Settings* settings);
  void Show(float cage, float stock);
};

struct TeamScore {
  static void Describe(Fields<TeamScore>& fields) {
    fields.Required("team", &TeamScore::team).Required("text", &TeamScore::text);
  }
  void SetScore(int score) const { SetText(text, std::to_string(score)); }

  int team = 0;
  Handle<Text> text;
};

// The match's clock and scores. It passes the time on to the hub as BattleTime [text, phase].
class BattleInfo : public HubPanel, public Sender {
 public:
  static void Describe(Fields<BattleInfo>& fields);
  std::string Description() const override { return "BattleInfo"; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> timer;
  std::vector<TeamScore> teamScores;

 private:
  void Start() override;
};

// The hint that fades away for good once the player moves.
class PanelControls : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelControls>& fields) {
    fields.Required("canvasGroup", &PanelControls::canvasGroup);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<CanvasGroup> canvasGroup;

 private:
  void Start() override { Registry::AddSubscriber(StaticType::Input, this); }
  Routine Fade();
};

// Counts the players, and then the seconds, until the room's match starts.
class PanelWaiting : public HubPanel {
 public:
  static void Describe(Fields<PanelWaiting>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> count, timer;
  Handle<SceneObject> timerPanel;
  int tickSound = -1;

 private:
  void Start() override;
  void Hide();
};

// Hides its object unless the match is one of teams.
class TeamMatchOnly : public Component {
 protected:
  bool inTeams = true;

 private:
  void Start() override;
};

// Hides its object in a match of teams.
class FreeForAllOnly : public TeamMatchOnly {
 public:
  FreeForAllOnly() { inTeams = false; }
};

}  // namespace Qavo::Shooter
