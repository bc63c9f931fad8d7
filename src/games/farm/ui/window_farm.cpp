/*
 * Provides what the farm's windows share: text and time helpers, moving and copying of rectangles,
 * fitting to the screen, and a figure that counts up. WindowFarm::Init looks up the optional parts
 * of a board by name, and OnFrame then adjusts the ones it found to the window's current size.
 * Reaction records when the window's first page came to the front, which OnFrame needs before it
 * lets the base class act.
 */
#include "games/farm/ui/window_farm.h"

#include <algorithm>
#include <cmath>

#include "core/formats/time_format.h"
#include "core/interfaces/localization.h"
#include "core/references/rank.h"
#include "engine/platform/screen.h"
#include "games/farm/data/farm.h"

namespace Qavo::Farm {
namespace {

std::string Trimmed(std::string text) {
  // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string Sibling(std::string path, std::string_view word, std::string_view replacement) {
  // Replaces every occurrence. The search resumes after the inserted text, so a replacement that
  // contains the word is not replaced again.
  for (size_t at = path.find(word); at != std::string::npos; at = path.find(word, at + replacement.size())) {
    path.replace(at, word.size(), replacement);
  }
  return path;
}

std::string LevelName() {
  const int64_t level = Player::Rank()->Level();
  const auto* localization = Instance<ILocalization>();
  std::string name;
  // Without a localization, or without a title for this level, the generic text with the level's
  // number is used.
  return localization && localization->TryLocalize(Format("playerLevel_{0}", level), name)
             ? name
             : Translate("stuff_level", level);
}

std::string ShortTime(double seconds, int units) { return Trimmed(GetTimeString(seconds, units, true)); }

std::string LongTime(double seconds, int units) {
  if (seconds < 3600 && std::fmod(seconds, 60) == 0) units = 1;  // not "30 minutes 0 seconds"
  if (std::fmod(seconds, 3600) == 0) units = 1;
  return Trimmed(GetTimeString(seconds, units, false, false, false, false, false, true));
}

TweenId MoveTo(ITweenAnimation* tweens, Rect* rect, Vec2 to, float duration, Ease ease, float delay) {
  const TweenId id = tweens->To(
      rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); },
      to, duration);
  tweens->SetEase(id, ease);
  tweens->SetDelay(id, delay);
  return id;
}

Rect* CopyUnder(const Component* source, SceneObject* parent) {
  // The copy is made beside its source first, so that it starts with the same layout, and then
  // moves to the new parent with its world placement kept.
  SceneObject* copy = Instantiate(source->Owner(), source->Owner()->Parent());
  copy->SetParent(parent, Keep::World);
  copy->SetAsFirstSibling();
  copy->SetActive(true);
  // Keeps the copy from catching presses meant for what lies beneath it.
  if (auto* image = copy->GetComponent<Image>()) image->ignorePointer = true;
  return Rect::Of(copy);
}

void WindowFarm::Describe(Fields<WindowFarm>& fields) {
  fields.Base<Window>().Optional("btnClose", &WindowFarm::btnClose);
}

void WindowFarm::Init() {
  Window::Init();
  LeadTo(btnClose, Page::Base);
  // Sliding starts disabled; OnFrame enables it when the sheet turns out wider than its view.
  if (const SceneObject* sheet = Owner()->FindDeep("Sheet"))
    if ((sheetView = sheet->Parent()->GetComponent<ScrollView>())) sheetView->SetEnabled(false);
  // A board's frame grows narrower in a small window; a dialog's does not.
  if (const SceneObject* frame = Owner()->Find("Frame")) board = frame->GetComponent<Legible>();
  if (board && !board->narrow) board = nullptr;
  if ((heading = board ? board->Owner()->Find("Ribbon") : nullptr) && heading->GetComponent<Rect>()) {
    // FitBoard works from these authored values each time, so its corrections don't accumulate.
    headingScale = heading->LocalScale().x;
    headingPlace = heading->GetComponent<Rect>()->AnchoredPosition();
  } else {
    heading = nullptr;
  }
  if (const SceneObject* tabs = board ? board->Owner()->Find("Tabs") : nullptr) {
    for (const SceneObject* tab : tabs->Children())
      if (SceneObject* icon = tab->Find("Face/Icon")) tabIcons.push_back(icon);
  }
}

void WindowFarm::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::SetPage || pages.empty()) return;
  // INT64_MAX stands for "not in front", as no frame number exceeds it.
  onTopSince = parameters.Get<Page>() == pages.front() ? Time::Frame() : INT64_MAX;
}

void WindowFarm::OnFrame() {
  // A board's pages slide only where a small window has made the board narrower than them: elsewhere a drag
  // across them stays a tap.
  if (sheetView && sheetView->content) {
    Rect& sheet = *sheetView->content;
    // The one unit of tolerance keeps rounding from switching the sliding on.
    const bool wider = sheet.Width() > sheetView->GetRect().Width() + 1;
    if (wider != sheetView->Enabled()) {
      sheetView->SetEnabled(wider);
      // Brings back pages that were left dragged aside, since they can't be slid any more.
      if (!wider) sheet.SetAnchoredPosition({0, sheet.AnchoredPosition().y});
    }
  }
  if (board) FitBoard();
  // Strictly later: if the first page returns in frame 100, the base acts from frame 101. The
  // Escape that closed a dialog therefore doesn't close this window in the same frame.
  if (Time::Frame() > onTopSince) Window::OnFrame();
}

void WindowFarm::FitBoard() {
  // A board that a small window has made much narrower gives its tabs' captions the whole of each tab.
  const bool iconsShown = board->Widening() > 0.9f;
  if (iconsShown != tabIconsShown) {
    tabIconsShown = iconsShown;
    for (SceneObject* icon : tabIcons) icon->SetActive(iconsShown);
  }
  if (!heading) return;
  // The ribbon above it, whose title is large, grows with it only as far as it keeps clear of the resources
  // bar (in a square window the bar takes the top), and keeps at least its authored size and place.
  const float growth = board->Growth();
  const float now = growth * heading->LocalScale().x / headingScale;  // its size on screen, against authored
  Rect& rect = *heading->GetComponent<Rect>();
  float reach = growth;
  // The main screen's parts may come after the board.
  const SceneObject* bar = Owner()->Parent() ? Owner()->Parent()->Find("WindowResources/Bar") : nullptr;
  const Rect* resourcesBar = bar ? bar->GetComponent<Rect>() : nullptr;
  if (resourcesBar && bar->Active() && growth > 1) {
    const float top = board->GetRect().ScreenArea().Max().y;
    // How far the ribbon would rise over the board at its authored size. With the board's top at
    // 900, the ribbon's at 980 and `now` at 2, this is 40. If the bar less the margin leaves 60,
    // the reach is 60 / 40 = 1.5.
    const float above = (rect.ScreenArea().Max().y - top) / now;
    if (above > 0)
      reach = std::clamp((resourcesBar->ScreenArea().y - Legible::WindowMargin() - top) / above, 1.f, growth);
  }
  // Skips differences too small to see, so the layout isn't rewritten every frame.
  if (std::abs(reach - now) < 0.002f) return;
  // The ribbon inherits the board's growth, so that is divided out: a reach of 1.5 under a growth
  // of 2 needs 0.75 of the authored scale.
  heading->SetLocalScale(Vec3(headingScale * reach / growth));
  rect.SetAnchoredPosition(headingPlace * reach / growth);
}

std::function<void(bool)> WindowFarm::AdCallback(std::function<void(bool)> done) {
  // The ad may end after the window is gone, so the handle is tested before `done`, which may
  // itself use the window.
  return [self = Handle(this), done = std::move(done)](bool watched) {
    if (self) done(watched);
  };
}

void WindowFarm::FitToBackground() {
  const Vec2 reference = ui->ReferencedResolution(), screen = Screen::Size();
  const float height = std::trunc(Player::Farm()->Reference()->backgroundSize.y - reference.y) + reference.y;
  // Compares the screen's height with the backdrop's once fitted to the width. A backdrop 2000
  // high for a reference width of 1000 is 1000 high on a 500 by 1200 screen, so the scale is 1.2.
  // It never drops below 1.
  const float scale = std::max(screen.y / (height * screen.x / reference.x), 1.f);
  Owner()->SetLocalScale({scale, scale, 1});
  fittedTo = screen;
}

void WindowFarm::KeepFitted() {
  if (fittedTo && *fittedTo != Screen::Size()) FitToBackground();
}

TweenId CountUp::Run(ITweenAnimation* tweens, double from, double to, float delay) {
  // Stops an earlier run, so that two tweens never write the same figure.
  tweens->Kill(tween);
  Show(from);
  tween = tweens->To(
      this, [this] { return shown; }, [this](double value) { Show(value); }, to, 2.5f);
  tweens->SetEase(tween, Ease::OutCubic);
  tweens->SetDelay(tween, delay);
  return tween;
}

void CountUp::Show(double value) {
  shown = value;
  const std::string text = Short(value) + suffix;
  // Compares the formatted text, not the value, so steps that round to the same text make no
  // sound.
  if (std::exchange(resString, text) != text && label->Owner()->Active()) PlaySound(sound);
  label->text = text;
}

void WindowCounting::Describe(Fields<WindowCounting>& fields) {
  fields.Base<WindowFarm>()
      .Required("val", &WindowCounting::val)
      .Optional("soundScoreUp", &WindowCounting::soundScoreUp);
}

void WindowCounting::Init() {
  WindowFarm::Init();
  // Copies the template's values into the counter, so this must run before counter.Run.
  counter.label = val;
  counter.sound = soundScoreUp;
}

}  // namespace Qavo::Farm
