/*
 * Runs the small windows of a match from messages: the menu, the passing notices, the level with
 * its frag marks, the banner and the camera window. Each of them hands a message to Window first
 * and then acts on the few that it knows. The notices time themselves, by a delayed call or a
 * routine that runs over several frames, while the rest keep their state until the next message
 * changes it.
 */
#include "games/shooter/ui/match/match_windows.h"

#include "battle/match/battle_rank_system.h"
#include "core/formats/text_format.h"

namespace Qavo::Shooter {

namespace {

constexpr int kRankUpSound = 10;

}  // namespace

void WindowBattleMenu::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  Owner()->SetAsLastSibling();
}

void WindowBattleMenu::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  switch (message) {
    case Message::BattleMenuToExit:
      return Request("To Exit", Message::ApplyExitWindow, {Translate("iExitCaption"), Page::None});
    case Message::BattleMenuToBase:
      return Request("To Base", Message::ApplyExitWindow, {Translate("iToBaseCaption"), true, Page::Base});
    case Message::ExitMenuReturn: return Request("Exit Menu Return", Message::LockCursor, {true});
    case Message::EndPause: return Request("EndPause", Message::LockCursor, {true});
    default: return;
  }
}

// Ends a menu command in one way for all of them: the log line, then the message for others to act
// on, and last the menu's own closing.
void WindowBattleMenu::Request(std::string_view command, Message message, const Parameters& parameters) {
  Log::Info("[WindowBattleMenu] {} command!", command);
  Event(message, parameters);
  Show(false);
}

void WindowAnnoncement::Describe(Fields<WindowAnnoncement>& fields) {
  fields.Base<Window>()
      .Required("label", &WindowAnnoncement::label)
      .Optional("time", &WindowAnnoncement::time);
}

void WindowAnnoncement::Init() {
  Window::Init();
  Registry::AddSubscriber(StaticType::Master, this);
}

void WindowAnnoncement::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::Annoncement) return;
  Show(false);  // ends the wait of the line before
  Show(true);
  label->text = Translate(Str(parameters));
  After(time, [this] { Show(false); });
}

void WindowBattleAchievements::Describe(Fields<WindowBattleAchievements>& fields) {
  fields.Base<Window>()
      .Optional("action", &WindowBattleAchievements::action)
      .Optional("points", &WindowBattleAchievements::points)
      .Required("group", &WindowBattleAchievements::group);
}

void WindowBattleAchievements::Start() {
  Window::Start();
  // The toast is hidden by its alpha alone, so it must start at 0 and not wait for the first
  // score.
  group->alpha = 0;
}

void WindowBattleAchievements::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::BattleAchieveRequest) return;
  SetText(action, Translate(Str(parameters)));
  SetText(points, Format("+{0}", Int(parameters)));
  StartRoutine(ShowRoutine(1));
}

// Fades in over the given seconds, holds, then fades out. Each score starts a routine of its own,
// and they all write the same alpha.
Routine WindowBattleAchievements::ShowRoutine(float timer) {
  constexpr float kHold = 3, kFade = 3;
  for (float left = timer; left > 0;) {
    // With a timer of 1 and frames of 0.25 s, the ramp gives 0.25, 0.5, 0.75 and 1. If the alpha
    // is already 0.6, it stays there until the ramp passes it at 0.75.
    left -= Time::Delta();
    // Never down, or a burst of hits would keep the toast from showing.
    group->alpha = std::max(group->alpha, Clamp01(1 - left / timer));
    co_await NextFrame();
  }
  co_await Seconds(kHold);
  for (float left = kFade; left > 0;) {
    left -= Time::Delta();
    // The last step usually takes the time left below 0; the clamp makes that exactly 0, so no
    // faint toast remains.
    group->alpha = Clamp01(left / kFade);
    co_await NextFrame();
  }
}

void WindowBattleRankSystem::Describe(Fields<WindowBattleRankSystem>& fields) {
  fields.Base<Window>()
      .Required("grid", &WindowBattleRankSystem::grid)
      .Optional("level", &WindowBattleRankSystem::level);
}

void WindowBattleRankSystem::Initialize() {
  Window::Initialize();
  const auto* ranks = Instance<IBattleRankSystem>();
  // Without the rank service the window starts at level 0 with no marks.
  SetFrags(0, ranks ? ranks->GetData() : 0);
  Registry::AddSubscriber(StaticType::Localization, this);
}

void WindowBattleRankSystem::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::FragUp) {
    // The message carries a count from 1 and the marks are indexed from 0: the third frag lights
    // mark 2.
    SetFrag(Int(parameters) - 1);

  } else if (message == Message::RankUp && parameters.Has<int>()) {
    SetFrags(parameters.Get<int>(0), parameters.Get<int>(1));
    PlaySound(kRankUpSound);
  } else if (message == Message::TranslateAll) {
    // Only the word changes with the language, so the level's number comes from the last SetFrags.
    SetText(level, Format("{0} {1}", Translate("iLevel"), shownLevel));
  }
}

// Starts a level afresh. The old marks go first, so that their number equals the frags asked for;
// 0 leaves the grid empty.
void WindowBattleRankSystem::SetFrags(int newLevel, int frags) {
  shownLevel = newLevel;
  SetText(level, Format("{0} {1}", Translate("iLevel"), newLevel));
  items.Clear();
  for (int mark = 0; mark < frags; ++mark) items.Add(UIItemType::ItemFrag, grid);
}

void WindowBattleRankSystem::SetFrag(int frag) {
  // A count beyond the marks made for this level is logged and changes nothing on screen.
  if (ItemFrag* mark = items[static_cast<size_t>(frag)]) return mark->On(true);
  Log::Error("{0} to more frags! {1}/{2}", Owner()->name, items.size(), frag);
}

void WindowBattleInformation::Init() {
  Window::Init();
  Log::Info("{0}: Init", Owner()->name);
}

void WindowBattleInformation::Start() {
  Window::Start();
  Log::Info("{0}: Start", Owner()->name);
}

void WindowBattleInformation::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::BattleInformation) return;
  label->text = Str(parameters);
  // An empty text hides the label only; the window itself stays as it was, ready for the next
  // text.
  SetVisible(label, !label->text.empty());
}

void WindowCamera::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::ShowWindowRequest) Owner()->SetActive(parameters.Get<bool>());
}

}  // namespace Qavo::Shooter
