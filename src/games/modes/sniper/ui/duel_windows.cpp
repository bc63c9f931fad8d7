/*
 * Drives the duel's display, its pause window and its result window. WindowDuel lives on messages:
 * Reaction sorts them into clock, zoom, hit and wound handling, which set texts, colours and the
 * banner's deadline, and OnFrame then hides the banner and fades the flashes. PanelDuelist takes
 * no messages and asks its combatant for fresh values every frame. WindowPause holds the game's
 * time from AfterShow to OnDisabled, and WindowOutcome fills itself once from the parameters it is
 * shown with.
 */
#include "games/modes/sniper/ui/duel_windows.h"

#include "battle/combat/hit_points_system.h"
#include "battle/match/local/combatant.h"
#include "core/settings/clamper.h"
#include "core/settings/setting_name.h"
#include "games/modes/sniper/referee.h"

namespace Qavo::Sniper {

namespace {

constexpr float kBannerSeconds = 1.6f;
// A flash that starts at 1 is gone after 1 / 1.6 = 0.625 seconds.
constexpr float kFadeRate = 1.6f;  // opacity a second
constexpr int kCountFrom = 3;
// The clock says so as the end draws near, and turns red for the last of them.
constexpr std::array kWarnings{30, 10};
constexpr Color kLate{1, 0.36f, 0.28f, 1};

}  // namespace

void PanelDuelist::Describe(Fields<PanelDuelist>& fields) {
  fields.Optional("rival", &PanelDuelist::rival)
      .Required("nick", &PanelDuelist::nick)
      .Required("health", &PanelDuelist::health)
      .Required("stars", &PanelDuelist::stars);
}

void PanelDuelist::OnFrame() {
  // While there is no combatant, the name is blank, the bar is full and the stars are off.
  const Combatant* unit = rival ? Rival() : Player();
  nick->text = unit ? unit->Label() : "";
  health->fillAmount = unit ? Clamp01(unit->hitPoints->HitPoints()->Percent()) : 1;
  // Two frags light stars 0 and 1; frags beyond the number of stars change nothing more.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(unit && i < unit->frags);
}

void WindowDuel::Describe(Fields<WindowDuel>& fields) {
  fields.Base<Window>()
      .Required("clock", &WindowDuel::clock)
      .Required("ammo", &WindowDuel::ammo)
      .Required("banner", &WindowDuel::banner)
      .Required("crosshair", &WindowDuel::crosshair)
      .Required("scope", &WindowDuel::scope)
      .Required("help", &WindowDuel::help)
      .Required("steady", &WindowDuel::steady)
      .Required("hitMark", &WindowDuel::hitMark)
      .Required("wounds", &WindowDuel::wounds)
      .Optional("soundCount", &WindowDuel::soundCount)
      .Optional("soundGo", &WindowDuel::soundGo);
}

void WindowDuel::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  switch (message) {
    case Message::ToBattle: return Reset();
    case Message::Timer: return OnTimer(Int(parameters), parameters.Get<GamePhase>());
    case Message::Zoom: return SetZoom(parameters.Get<bool>());
    case Message::Hit: return OnHit(parameters);
    // The clamper's share is turned round: a Percent() of 0.25 fills three quarters of the image.
    case Message::AutoShotTimer: steady->fillAmount = 1 - parameters.Get<Clamper>().Percent(); return;
    // One message serves both ammunition and hit points, told apart by the setting's name. With HP
    // at 0 and 100, both effects follow: 0 < 100 flashes the wounds, and 0 <= 0 raises the banner.
    case Message::ParameterChanged: {
      const float value = parameters.Get<float>(0), other = parameters.Get<float>(1);
      if (parameters.Get<SettingName>() == SettingName::Cage)
        ammo->text = fmt::format("{:.0f} / {:.0f}", value, other);
      if (parameters.Get<SettingName>() != SettingName::HP) return;
      if (value < other) wounds->color.a = 1;
      if (value <= 0) Announce(Translate("duel_down"));
      return;
    }
    default: return;
  }
}

void WindowDuel::Reset() {
  clock->text = Translate("duel_versus");
  // Saved only the first time, because at a later start the clock may still be red from the match
  // before, and that red would then be kept as the normal colour.
  if (!clockColor) clockColor = clock->color;
  clock->color = *clockColor;
  // A deadline of 0 has already passed, so the next OnFrame hides a banner left from the last
  // match.
  bannerUntil = 0;
  hitMark->color.a = wounds->color.a = 0;
  help->SetActive(true);
  SetZoom(false);
}

void WindowDuel::OnTimer(int seconds, GamePhase phase) {
  if (phase == GamePhase::Game) {
    // 75 seconds read as 1:15, and 65 as 1:05.
    clock->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    // The match is exact, so a warning needs a timer message that carries just that second.
    if (std::ranges::find(kWarnings, seconds) != kWarnings.end())
      Announce(Translate("duel_time_left", seconds));
    // The last entry of kWarnings is also the limit for the red clock, so the smallest number must
    // stay at the end. The colour changes only once Reset has saved the one to go back to.
    if (seconds <= kWarnings.back() && clockColor) clock->color = kLate;
  }
  // Of the countdown, 3, 2 and 1 are announced with soundCount and leave the help up; 0 brings the
  // starting text and soundGo, and takes the help away.
  if (phase != GamePhase::WaitingForStart || seconds > kCountFrom) return;
  Announce(seconds > 0 ? std::to_string(seconds) : Translate("duel_go"));
  PlaySound(seconds > 0 ? soundCount : soundGo);
  help->SetActive(seconds > 0);
}

void WindowDuel::OnHit(const Parameters& parameters) {
  hitMark->color.a = 1;
  // The rival's state is read as the message arrives, so the knock-out is announced only if the
  // damage was applied before Hit was sent.
  if (Rival() && !Rival()->IsAlive())
    Announce(
        Translate(parameters.Get<ColliderType>() == ColliderType::Head ? "duel_headshot" : "duel_knockout"));
}

void WindowDuel::SetZoom(bool on) {
  scope->SetActive(on);
  crosshair->SetActive(!on);
  // Cleared on the way in as well as out, so that no progress from an earlier aim shows before the
  // next AutoShotTimer message.
  steady->fillAmount = 0;
}

void WindowDuel::Announce(std::string text) {
  banner->text = std::move(text);
  // A new text replaces the one on show and gets the full time for itself.
  bannerUntil = Time::Now() + kBannerSeconds;
  // It pops each time it is enabled.
  SetVisible(banner.Get(), false);
  SetVisible(banner.Get(), true);
}

void WindowDuel::OnFrame() {
  Window::OnFrame();
  if (Time::Now() >= bannerUntil) SetVisible(banner.Get(), false);
  for (Image* flash : {hitMark.Get(), wounds.Get()})
    flash->color.a = MoveTowards(flash->color.a, 0.f, kFadeRate * Time::Delta());
}

void WindowPause::Describe(Fields<WindowPause>& fields) {
  fields.Base<Window>().Operation("Leave", &WindowPause::Leave);
}

void WindowPause::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  pause.Hold();
}

void WindowPause::OnDisabled() {
  Window::OnDisabled();
  // Tied to disabling rather than to Leave, so time runs on again whatever disables the window.
  pause.Release();
}

void WindowOutcome::Describe(Fields<WindowOutcome>& fields) {
  fields.Base<Window>()
      .Required("title", &WindowOutcome::title)
      .Required("score", &WindowOutcome::score)
      .Required("reward", &WindowOutcome::reward)
      .Required("whenWon", &WindowOutcome::whenWon)
      .Required("otherwise", &WindowOutcome::otherwise)
      .Optional("soundWon", &WindowOutcome::soundWon)
      .Optional("soundOtherwise", &WindowOutcome::soundOtherwise);
}

void WindowOutcome::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto result = parameters.Get<BattleResult>();
  const bool won = result == BattleResult::Victory;
  const int experience = Int(parameters);
  // Each result needs a text whose key is "duel_" and the result's name.
  title->SetKey("duel_" + NameOf(result));
  // If either combatant is gone, the score keeps the text it had.
  if (Player() && Rival()) score->text = fmt::format("{} : {}", Player()->frags, Rival()->frags);
  // A promotion is news enough; otherwise one who lost is told how to do better.
  const auto rank = parameters.Get<std::string>();
  std::vector<std::string> lines;
  // A defeat with 50 experience and no new rank gives two lines, the reward and the advice; with a
  // new rank, the promotion stands where the advice would.
  if (experience > 0) lines.push_back(Translate("duel_reward", experience));
  if (!rank.empty()) lines.push_back(Translate("duel_promoted", Translate(rank)));
  if (rank.empty() && result == BattleResult::Defeat) lines.push_back(Translate("duel_advice"));
  reward->text = fmt::format("{}", fmt::join(lines, "\n"));
  whenWon->SetActive(won);
  otherwise->SetActive(!won);
  PlaySound(won ? soundWon : soundOtherwise);
}

}  // namespace Qavo::Sniper
