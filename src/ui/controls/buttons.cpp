/*
 * Runs the work of buttons after a click or a key press. A click first plays a scale tween and
 * then calls OnTweenComplete, while a key calls it directly. The subclasses put their work there
 * and call the base first, so the sound and onPressed come before hiding, messages or page
 * changes. PageButton stands apart and asks for its page straight from the click.
 */
#include "ui/controls/buttons.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/widgets/modal.h"

namespace Qavo {

void UIButtonBase::Describe(Fields<UIButtonBase>& fields) {
  fields.Base<UIBase>()
      .Optional("button", &UIButtonBase::button)
      .Optional("soundOnButtonClick", &UIButtonBase::soundOnButtonClick)
      .Optional("key", &UIButtonBase::key)
      .Optional("onPressed", &UIButtonBase::onPressed);
}

void UIButtonBase::Init() {
  UIBase::Init();
  if (!button) button = GetComponent<Button>();
  if (!button) return Log::Fault("{} has no Button", Owner()->Path());
  button->silent = true;
  // Drops handlers added before, so a second Init does not make one click count twice.
  button->onClick.Clear();
  button->onClick.Add(this, &UIButtonBase::OnClick);
}

void UIButtonBase::OnClick() {
  // The state at the click is kept because a button already inactive then must still do its work;
  // only one hidden during the tween is cancelled.
  const auto finish = [this, wasShown = Owner()->Active()] {
    // Its window was left during the tween, and the work would hit another page.
    if (wasShown && !Owner()->Active()) return;
    OnTweenComplete();
  };
  TweenExtensions::TweenScale(Owner(), {this, finish});
}

void UIButtonBase::OnTweenComplete() {
  PlaySound(soundOnButtonClick);
  onPressed();
}

void UIButtonBase::OnFrame() {
  // The key press that closed a window and brought this button back must not work it as well.
  if (key.empty() || enabledAtFrame == Time::Frame() || !Input::ButtonDown(key)) return;
  // While a modal keeps Cancel from this button, the key does nothing here. Other keys are not
  // held back.
  if (key != "Cancel" || !Modal::KeepsCancelFrom(this)) OnTweenComplete();
}

void UIButton::Describe(Fields<UIButton>& fields) {
  fields.Base<UIButtonBase>()
      .Optional("messagesToShow", &UIButton::messagesToShow)
      .Optional("messagesToHide", &UIButton::messagesToHide)
      .Optional("messageOnClick", &UIButton::messageOnClick)
      .Optional("hideOnClick", &UIButton::hideOnClick)
      .Optional("hideOnStart", &UIButton::hideOnStart);
}

void UIButton::Start() {
  // Connected even if it starts hidden, since a message from messagesToShow is what brings it
  // back.
  Hub::Connect(this);
  if (hideOnStart) Owner()->SetActive(false);
}

void UIButton::Reaction(Message message, const Parameters&) {
  if (std::ranges::count(messagesToShow, message)) Owner()->SetActive(true);
  // Tested second, so a message in both lists leaves the button hidden.
  if (std::ranges::count(messagesToHide, message)) Owner()->SetActive(false);
}

void UIButton::Event(Message message, const Parameters& parameters) {
  Log::Info("{} Event: {}", Owner()->name, message);
  Sender::Event(message, parameters);
}

void UIButton::OnTweenComplete() {
  UIButtonBase::OnTweenComplete();
  // Hidden before the message goes out; if that message is also in messagesToShow, it can bring
  // the button back, which hiding afterwards would undo.
  if (hideOnClick) Owner()->SetActive(false);
  if (!messageOnClick) return;
  Log::Info("[UIButton] Click event to button {}", Owner()->name);
  Hub::Send(*messageOnClick);
}

void UIButtonSetPage::Describe(Fields<UIButtonSetPage>& fields) {
  fields.Base<UIButtonBase>()
      .Optional("page", &UIButtonSetPage::page)
      .Optional("returningPage", &UIButtonSetPage::returningPage)
      .Optional("sendCurrentPage", &UIButtonSetPage::sendCurrentPage);
}

void UIButtonSetPage::OnTweenComplete() {
  UIButtonBase::OnTweenComplete();
  // A fixed returning page takes precedence over sendCurrentPage.
  if (returningPage != Page::None) return Hub::RequestPage(page, returningPage);
  // A page that returned to itself could never be left.
  if (sendCurrentPage && Hub::CurrentPage() != page) return Hub::RequestPage(page, Hub::CurrentPage());
  Hub::RequestPage(page);
}

void UIButtonURL::Describe(Fields<UIButtonURL>& fields) {
  fields.Base<UIButtonBase>().Required("url", &UIButtonURL::url);
}

void UIButtonURL::OnTweenComplete() {
  UIButtonBase::OnTweenComplete();
  Application::OpenAddress(url);
}

void PageButton::Start() {
  // Added beside the button's other handlers, without clearing them.
  if (auto* button = GetComponent<Button>()) button->onClick.Add(this, [this] { Hub::RequestPage(page); });
}

}  // namespace Qavo
