/*
 * Shows and hides a window according to the page that the hub announces. Reaction looks the page
 * up in `pages`, and Show switches the object and calls AfterShow or AfterHide. Closing takes the
 * long way round: it requests pageOnClose, and the SetPage that follows hides the window.
 */
#include "ui/window.h"

#include "core/messages/events_queue.h"
#include "engine/input/input.h"
#include "engine/widgets/modal.h"
#include "ui/hub.h"
#include "ui/tweens/itween_animation.h"

namespace Qavo {

void Window::Describe(Fields<Window>& fields) {
  fields.Base<UIBase>()
      .Optional("type", &Window::type)
      .Optional("pages", &Window::pages)
      .Optional("senders", &Window::senders)
      .Optional("hideOnStart", &Window::hideOnStart)
      .Optional("anchoredPosition", &Window::anchoredPosition)
      .Optional("alignToScreenSize", &Window::alignToScreenSize)
      .Optional("soundShow", &Window::soundShow)
      .Optional("soundHide", &Window::soundHide)
      .Optional("pageOnClose", &Window::pageOnClose)
      .Operation("Close", &Window::CloseNow);
}

void Window::Start() {
  // Kept before the first request can overwrite pageOnClose, since Reaction falls back to it.
  defaultPageOnClose = pageOnClose;
  if (senders.empty()) senders = {StaticType::UI};
  if (pages.empty()) pages = {Page::Base};
  Initialize();
  for (const StaticType sender : senders) Registry::AddSubscriber(sender, this);
  Hub::ListenTo(this);
}

void Window::Initialize() {
  if (hideOnStart) Show(false);
  // Set after the initial hide, which therefore plays no soundHide. That hide still announces
  // WindowClosed for a window with a type.
  firstHideComplete = true;
}

void Window::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::SetPage) return;
  const bool show = std::ranges::count(pages, parameters.Get<Page>()) > 0;
  if (show) {
    // A request of {Settings, Battle} makes Battle the page on close; a later one with Settings
    // alone restores the default. This happens even if the window is already on screen, where Show
    // returns early.
    const Page returnTo = parameters.Get<Page>(1);
    pageOnClose = returnTo == Page::None ? defaultPageOnClose : returnTo;
  }
  Show(show, parameters);
}

void Window::Show(bool show, const Parameters& parameters) {
  // onScreen starts as true, so the hide in Initialize counts as a change and runs AfterHide.
  if (show == onScreen) return;
  onScreen = show;
  Owner()->SetActive(show);
  if (!show) return AfterHide(parameters);

  shownAtFrame = Time::Frame();
  if (alignToScreenSize) {
    rectTransform->SetAnchors(Vec2(0), Vec2(1));
    rectTransform->SetSizeDelta(Vec2(0));
  }
  rectTransform->SetAnchoredPosition(anchoredPosition);
  AfterShow(parameters);
}

void Window::AfterShow(const Parameters&) {
  if (type != WindowType::None) Hub::Broadcast(Message::WindowOpened, {type});
  PlaySound(soundShow);
}

void Window::AfterHide(const Parameters&) {
  if (type != WindowType::None) Hub::Broadcast(Message::WindowClosed, {type});
  if (auto* queue = Instance<IEventsQueue>()) queue->SendFromQueue();
  if (firstHideComplete) PlaySound(soundHide);
}

void Window::Close(float timeout) {
  // The latest call wins: Close(5) followed by Close(-1) requests the page at once, and the timer
  // does not fire later. A timed close reads pageOnClose when it fires, not when it is set.
  timedClose.Stop();
  if (timeout <= 0) return RequestPageOnClose();
  timedClose = After(timeout, [this] { RequestPageOnClose(); });
}

void Window::RequestPageOnClose() {
  if (pageOnClose != Page::None) Hub::RequestPage(pageOnClose);
}

bool Window::EscapePressed() const {
  // The key press that brought this window up must not close it as well.
  if (!Input::KeyDown("Escape") || Input::IsTyping() || shownAtFrame == Time::Frame()) return false;
  return !Modal::KeepsCancelFrom(this);
}

void Window::OnFrame() {
  if (!EscapePressed()) return;
  // Where there is no tutorial, Escape works as if it were completed.
  const ITutorial* tutorial = Tutorial();
  if (!tutorial || tutorial->IsCompleted()) Close(-1);
}

void Window::DelayedAction(float delay, std::function<void()> action) {
  // Without `morvex` the action runs at once, with no delay.
  if (!morvex) return action();
  const TweenId wait = morvex->CreateSequence({}, -1);
  morvex->AppendInterval(wait, delay);
  morvex->OnComplete(wait, {this, std::move(action)});
}

Routine Window::Repeatedly(float period, std::function<void()> action) {
  // The first run comes before the first wait. The loop has no end of its own and lasts until its
  // routine is stopped.
  for (;;) {
    action();
    co_await Seconds(period);
  }
}

}  // namespace Qavo
