/*
 * Drives the panels of the match screen, which turn bus messages into what their widgets show. The
 * panels subscribe in Start or OnCreated to the hub, the input, the game manager or the net
 * dispatcher, and Reaction then sorts the messages and reads their values by type and position.
 * ParameterChanged carries a setting name and two floats, and serves PanelDamage, PlayerParameter
 * and Ammunition alike. BattleInfo also sends, passing the clock on. Crosshair and PanelControls
 * change over frames, while TeamMatchOnly decides once, at its start.
 */
#include "games/shooter/ui/match/hud_panels.h"

#include "battle/cameras/camera_interfaces.h"
#include "battle/control/game_manager.h"
#include "battle/control/unit_controller.h"
#include "battle/entities/entities_container.h"
#include "battle/match/game_rules.h"
#include "battle/match/match_services.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/formats/time_format.h"
#include "core/settings/settings.h"
#include "ui/input/input_controller.h"
#include "ui/main_camera.h"

namespace Qavo::Shooter {

void Crosshair::Describe(Fields<Crosshair>& fields) {
  fields.Optional("image", &Crosshair::image)
      .Optional("dumpForce", &Crosshair::dumpForce)
      .Optional("dumpDelta", &Crosshair::dumpDelta)
      .Optional("dumpTime", &Crosshair::dumpTime);
}

void Crosshair::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Zoom) SetVisible(image, !parameters.Get<bool>());
  // One shot adds one step, up to the full spread. With a force of 1 and a delta of 5 a step is
  // 0.2, so five shots with no frame between them reach 1 and a sixth adds nothing. dumpDelta must
  // not be zero.
  if (message == Message::Shot) currentValue = std::min(currentValue + dumpForce / dumpDelta, dumpForce);
}

void Crosshair::OnFrame() {
  // The spread shrinks linearly and stops at zero, where the scale is back at 1. At 0.5 a second,
  // one step of 0.2 is gone after 0.4 seconds.
  currentValue = std::max(0.f, currentValue - dumpTime * Time::Delta());
  Owner()->SetLocalScale({1 + currentValue, 1 + currentValue, 1});
}

void PanelCrosshair::Describe(Fields<PanelCrosshair>& fields) {
  fields.Optional("timerText", &PanelCrosshair::timerText)
      .Optional("timerImage", &PanelCrosshair::timerImage)
      .Optional("zoomValue", &PanelCrosshair::zoomValue);
}

void PanelCrosshair::OnCreated() {
  UIBase::OnCreated();
  // Subscribed on creation, before Start switches the object off through Zoom(false): the Zoom
  // message is what switches it on again.
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::Input, this);
}

void PanelCrosshair::Zoom(bool on) {
  Owner()->SetActive(on);
  SetVisible(timerImage, false);
  const ICameraEffecter* effecter = on && zoomValue && mainCamera ? mainCamera->Effecter() : nullptr;
  // The slider takes the camera's zoom only once. The exchange comes after the test of the
  // effecter, so a zoom without a slider, camera or effecter does not use up the first time.
  if (effecter && std::exchange(firstZoom, false)) zoomValue->SetValue(effecter->ZoomFOV().Percent());
}

void PanelCrosshair::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Zoom) Zoom(parameters.Get<bool>());
  if (message != Message::AutoShotTimer) return;
  const auto time = parameters.Get<Clamper>();
  // A timer at its maximum or at zero counts as idle, so the image shows only strictly between the
  // two.
  const bool counting = time.current != time.max && time.current > 0;
  SetVisible(timerImage, counting);
  if (!counting) return;
  // Doubled braces print as single ones, so 1.25 seconds reads {1.25}.
  SetText(timerText, fmt::format("{{{:.2f}}}", Round(time.current, 2)));
  if (timerImage) timerImage->SetValue(time.Percent());
}

void PanelDamage::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::ParameterChanged || parameters.Get<SettingName>() != SettingName::HP) return;
  const float maximum = parameters.Get<float>(1);
  // The opacity is the share of hit points lost: 30 left of 120 gives 0.75. The clamp holds hit
  // points below zero at 1, and a maximum of zero leaves the veil clear instead of dividing by it.
  damageImage->color.a = maximum > 0 ? Clamp01(1 - parameters.Get<float>(0) / maximum) : 0;
}

void PlayerParameter::Describe(Fields<PlayerParameter>& fields) {
  fields.Optional("setting", &PlayerParameter::setting)
      .Optional("key", &PlayerParameter::key)
      .Optional("valueCurrent", &PlayerParameter::valueCurrent)
      .Optional("valueMax", &PlayerParameter::valueMax)
      .Optional("filler", &PlayerParameter::filler);
}

void PlayerParameter::Reaction(Message message, const Parameters& parameters) {
  // ToBattle sets the caption to the primary weapon; after that only a panel set to Cage follows
  // the weapon used.
  if (message == Message::ToBattle) ShowWeapon(WeaponSlot::Primary);
  if (message == Message::WeaponUsed && setting == SettingName::Cage)
    ShowWeapon(parameters.Get<WeaponSlot>());
  if (message != Message::ParameterChanged || parameters.Get<SettingName>() != setting) return;
  // A killing hit takes hit points below zero.
  const float current = std::max(0.f, std::floor(parameters.Get<float>(0))),
              maximum = std::floor(parameters.Get<float>(1));
  SetText(valueCurrent, ToText(current) + Suffix(setting));
  SetText(valueMax, ToText(maximum));
  // Both numbers were rounded down first, so the bar agrees with the texts: 57.8 of 100 shows 57
  // and fills 0.57. A maximum below 1 has become zero and leaves the bar empty.
  if (filler) filler->fillAmount = maximum > 0 ? current / maximum : 0;
}

// Any slot other than Primary is looked up as secondary. Without a container or a selected weapon
// the caption falls back to a fixed word.
void PlayerParameter::ShowWeapon(WeaponSlot slot) {
  if (!key) return;
  auto* entities = Instance<IEntitiesContainer>();
  const ItemShopType category =
      slot == WeaponSlot::Primary ? ItemShopType::ItemPrimary : ItemShopType::ItemSecondary;
  const IShopEntity* weapon = entities ? entities->GetSelectedWeapon(category) : nullptr;
  key->text = weapon ? Translate(weapon->Title()) : "Weapon";
}

void Ammunition::Start() {
  HubPanel::Start();
  // The subscription brings units chosen later. The current one is followed below, since it may
  // have been chosen before this panel started.
  Registry::AddSubscriber(StaticType::GameManager, this);
  if (const auto* manager = Instance<IGameManager>()) Follow(manager->Current());
}

// Shows the weapon in hand at once, instead of waiting for the next ammunition message. A unit
// without a switcher or a held weapon is only subscribed to.
void Ammunition::Follow(IUnitController* unit) {
  if (!unit) return;
  unit->AddSubscriberToWeapons(this);
  const IWeaponSwitcher* switcher = unit->GetWeaponSwitcher();
  if (IWeaponBehaviour* held = switcher ? switcher->CurrentWeapon() : nullptr)
    Show(held->GetSettingsContainer()->GetSettings().get());
}

void Ammunition::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Choose) Follow(parameters.Get<IUnitController>());
  if (message == Message::UpdateAmmo) Show(parameters.Get<Settings>());
  // A soldier's controller takes no subscribers for its weapons, which tell the hub instead.
  if (message == Message::ParameterChanged && parameters.Get<SettingName>() == SettingName::Cage)
    Show(parameters.Get<float>(0), parameters.Get<float>(1));
}

// Null settings leave the text as it was. Otherwise they must hold both Cage and Ammunition, which
// are read straight through.
void Ammunition::Show(const Settings* settings) {
  if (settings)
    Show(settings->Get(SettingName::Cage)->current, settings->Get(SettingName::Ammunition)->current);
}

void Ammunition::Show(float cage, float stock) {
  shells->text = ToText(cage) + "/" + ToText(stock);
  ColoredDebug::Log(Owner()->name + " [Update Ammo:] " + shells->text, RichColor::Yellow);
}

void BattleInfo::Describe(Fields<BattleInfo>& fields) {
  fields.Optional("timer", &BattleInfo::timer).Optional("teamScores", &BattleInfo::teamScores);
}

void BattleInfo::Start() {
  Hub::Connect(this);
  for (const TeamScore& score : teamScores) score.SetScore(0);
}

void BattleInfo::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SetTeamScore) {
    // Searching from the end lets the last entry win if two share a team. A score for a team
    // without an entry is dropped.
    const auto score = std::find_if(teamScores.rbegin(), teamScores.rend(),
                                    [&](const TeamScore& each) { return each.team == Int(parameters); });
    if (score != teamScores.rend()) score->SetScore(parameters.Get<int>(1));
  } else if (message == Message::Timer) {
    // A clock below zero shows as zero, and the label and BattleTime get the same text.
    const std::string time = ToTime(std::max(0, Int(parameters)));
    SetText(timer, time);
    Event(Message::BattleTime, {time, parameters.Get<GamePhase>()});
  }
}

void PanelControls::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::Axis || !parameters.Has<AxisValues>()) return;
  const auto axes = parameters.Get<AxisValues>();
  if (AxisValue(axes, Axis::Horizontal).value_or(0) != 0 || AxisValue(axes, Axis::Vertical).value_or(0) != 0)
    StartRoutine(Fade());
}

// One run lowers alpha by one a second, so from 1 it takes about a second. The owner is destroyed
// only once alpha has reached zero.
Routine PanelControls::Fade() {
  while (canvasGroup->alpha > 0) {
    canvasGroup->alpha -= Time::Delta();
    co_await NextFrame();
  }
  Destroy(Owner());
}

void PanelWaiting::Describe(Fields<PanelWaiting>& fields) {
  fields.Optional("count", &PanelWaiting::count)
      .Optional("timer", &PanelWaiting::timer)
      .Optional("timerPanel", &PanelWaiting::timerPanel)
      .Optional("tickSound", &PanelWaiting::tickSound);
}

void PanelWaiting::Start() {
  HubPanel::Start();
  // Both subscriptions come before Hide, because it takes a JoinRoom message to show the panel
  // again.
  Registry::AddSubscriber(StaticType::NetEventsDispatcher, this);
  Hide();
  Log::Error("ToMatchMaker: disable");
}

void PanelWaiting::Hide() {
  Owner()->SetActive(false);
  SetVisible(timerPanel, false);
}

void PanelWaiting::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::JoinRoom) {
    Log::Error("ToMatchMaker: enable");
    Owner()->SetActive(true);
  } else if (message == Message::Connected || message == Message::Disconnected) {
    if (const auto* connector = Instance<IConnector>())
      SetText(count, std::to_string(connector->PlayersCount()));
  } else if (message == Message::NetMessageReceive) {
    // StartBattle takes the whole panel away, and the next line drops every event but
    // PrepareToStartBattle.
    if (parameters.Get<NetEvent>() == NetEvent::StartBattle) Hide();
    if (parameters.Get<NetEvent>() != NetEvent::PrepareToStartBattle) return;
    Log::Warning("PrepareToStartBattle: {}", Int(parameters));
    // Nothing counts down here: each PrepareToStartBattle brings the number to show, with one
    // tick.
    PlaySound(tickSound);
    SetVisible(timerPanel, true);
    SetText(timer, std::to_string(Int(parameters)));
  }
}

void TeamMatchOnly::Start() {
  const auto* rules = Instance<GameRules>();
  // Without rules the match counts as not being one of teams, so TeamMatchOnly hides its object,
  // while FreeForAllOnly, whose inTeams is false, shows it.
  Owner()->SetActive((rules && rules->CurrentRules() == Rules::TeamDeathmatch) == inTeams);
}

}  // namespace Qavo::Shooter
