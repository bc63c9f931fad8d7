#pragma once

#include "ui/ui_base.h"

namespace Qavo {

NAMED_ENUM(WindowType, None = 0, Settings = 1, Menu = 2, Indicators = 3, Result = 4, Main = 5);

// A screen that shows while one of its pages is the current one. Hiding deactivates its object, which ends
// its routines but not its subscriptions. What it sends with Event reaches the hub.
//
// A window binds its buttons in Init, finds its records in Initialize and fills itself in AfterShow.
// Every override calls the base.
class Window : public UIBase, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<Window>& fields);

  std::string Description() const override { return "[Window] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  virtual void Show(bool show, const Parameters& parameters = {});
  // Requests the page on close, after `timeout` seconds if that is above zero. The window hides once that
  // page is set.
  virtual void Close(float timeout = -1);
  // Once, after that much game time, even if the window is hidden by then.
  void DelayedAction(float delay, std::function<void()> action);

  WindowType type = WindowType::None;  // any other is announced with WindowOpened and WindowClosed
  std::vector<Page> pages;             // Base when empty
  std::vector<StaticType> senders;     // the hub when empty
  bool hideOnStart = true;
  Vec2 anchoredPosition{0};
  bool alignToScreenSize = false;
  int soundShow = -1;
  int soundHide = -1;
  Page pageOnClose = Page::Main;  // with None it cannot be closed; a second Page in the request replaces it
  bool onScreen = true;

 protected:
  void Start() override;
  // Escape closes the window, except during the tutorial.
  void OnFrame() override;
  // Whether Escape went down in this frame for this window: not while typing, nor in the frame it showed, nor
  // while a dialog above keeps it.
  bool EscapePressed() const;

  // Once, at the start, before it subscribes. The base hides it if `hideOnStart` is set.
  virtual void Initialize();
  // After a real change of visibility, with the parameters of the page request.
  virtual void AfterShow(const Parameters& parameters);
  virtual void AfterHide(const Parameters& parameters);

  // Runs `refresh`, a lambda or a method of this class, every `period` seconds from now until the window
  // hides.
  template <class Refresh>
  RoutineHandle WhileShown(float period, Refresh refresh) {
    return StartRoutine(Repeatedly(period, Bound(refresh)));
  }

  bool firstHideComplete = false;
  Page defaultPageOnClose = Page::None;

 private:
  static Routine Repeatedly(float period, std::function<void()> action);
  void CloseNow() { Close(-1); }
  void RequestPageOnClose();

  RoutineHandle timedClose;
  int64_t shownAtFrame = -1;
};

// A window with no code of its own.
class WindowBase : public Window {};

}  // namespace Qavo
