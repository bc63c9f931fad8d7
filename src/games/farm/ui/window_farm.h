#pragma once

#include <optional>
#include <vector>

#include "core/formats/number_format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "games/farm/data/player.h"
#include "ui/tweens/itween_animation.h"
#include "ui/window.h"

namespace Qavo::Farm {

// An amount as the farm shows it.
inline std::string Short(double amount) { return ToFormatNumberFarm(amount, 3); }
// The sibling of a key or path: Sibling("carrot.name", "name", "text").
std::string Sibling(std::string path, std::string_view word, std::string_view replacement);
// The title that goes with the player's level.
std::string LevelName();
// "5m 7s", with at most that many units.
std::string ShortTime(double seconds, int units);
// "5 minutes"
std::string LongTime(double seconds, int units);

// Moves a rectangle's anchored position.
TweenId MoveTo(ITweenAnimation* tweens, Rect* rect, Vec2 to, float duration, Ease ease, float delay = 0);
// A visible copy of `source` as the first child of `parent`, at the same place on the screen.
Rect* CopyUnder(const Component* source, SceneObject* parent);

// The base of the farm's windows. Each closes to the garden.
class WindowFarm : public Window {
 public:
  static void Describe(Fields<WindowFarm>& fields);
  WindowFarm() { pageOnClose = Page::Base; }

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> btnClose;

 protected:
  // Escape closes it only on the first of its pages: on the others a dialog lies above it.
  void OnFrame() override;

  // `work` is a lambda or a method of the window. An absent button is ignored.
  template <class Work>
  void OnClick(Button* button, Work work) {
    if (button) button->onClick.Add(this, Bound(work));
  }
  template <class... Values>
  void LeadTo(Button* button, Page page, Values... values) {
    OnClick(button, [page, values...] { Hub::RequestPage(page, values...); });
  }
  // Tells `done` whether the ad was watched, unless the window is gone by then.
  std::function<void(bool)> AdCallback(std::function<void(bool)> done);
  // Enlarges the window until a backdrop fitted to the screen's width also fills its height, and again
  // whenever the screen changes its size.
  void FitToBackground();
  // Fits again if the window has been fitted and the screen has changed its size since.
  void KeepFitted();

 private:
  // A board in a small window: its tabs' icons and its ribbon.
  void FitBoard();

  int64_t onTopSince = INT64_MAX;   // the frame
  std::optional<Vec2> fittedTo;     // the screen's size at the last fit
  ScrollView* sheetView = nullptr;  // around a board's "Sheet" of pages
  const Legible* board = nullptr;   // a board's frame
  SceneObject* heading = nullptr;   // the ribbon on its frame
  float headingScale = 1;           // as authored
  Vec2 headingPlace{0};             // as authored
  std::vector<SceneObject*> tabIcons;
  bool tabIconsShown = true;
};

// A part of the main screen: there from the start. Escape closes it only on its first page, and only when its
// template gives it a page to close to.
class WindowMainScreen : public WindowFarm {
 public:
  WindowMainScreen() {
    hideOnStart = false;
    pageOnClose = Page::None;
  }

 protected:
  void OnFrame() override {
    KeepFitted();
    WindowFarm::OnFrame();
  }
};

// A number that runs up to its value, ticking whenever its text changes. A member of its window.
class CountUp : public Object {
 public:
  TweenId Run(ITweenAnimation* tweens, double from, double to, float delay = 0);

  Handle<Text> label;
  int sound = -1;
  std::string suffix;

 private:
  void Show(double value);

  double shown = 0;
  std::string resString;
  TweenId tween;
};

// A window whose main figure counts up.
class WindowCounting : public WindowFarm {
 public:
  static void Describe(Fields<WindowCounting>& fields);
  void Init() override;

  Handle<Text> val;
  int soundScoreUp = -1;

 protected:
  CountUp counter;
};

}  // namespace Qavo::Farm
