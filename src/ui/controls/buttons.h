#pragma once

#include <optional>

#include "ui/ui_base.h"

namespace Qavo {

// A button that plays the press tween, then its sound, and only then does its work.
class UIButtonBase : public UIBase {
 public:
  static void Describe(Fields<UIButtonBase>& fields);

  void Init() override;
  virtual void OnClick();
  virtual void OnTweenComplete();

  Handle<Button> button;  // the one on its own object unless set
  int soundOnButtonClick = kClickSound;
  std::string key;         // an input button that works it too, without the tween
  BoundEvent<> onPressed;  // after the sound

 protected:
  void OnEnabled() override { enabledAtFrame = Time::Frame(); }
  void OnFrame() override;

 private:
  int64_t enabledAtFrame = -1;
};

// Sends a message to the hub, and shows or hides on messages from it.
class UIButton : public UIButtonBase, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<UIButton>& fields);

  std::string Description() const override { return "[ButtonToBattle] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Event(Message message, const Parameters& parameters = {}) override;
  void OnTweenComplete() override;

  std::vector<Message> messagesToShow, messagesToHide;
  std::optional<Message> messageOnClick;
  bool hideOnClick = true;
  bool hideOnStart = true;

 protected:
  void Start() override;
};

class UIButtonSetPage : public UIButtonBase {
 public:
  static void Describe(Fields<UIButtonSetPage>& fields);

  void OnTweenComplete() override;

  Page page = Page::None;
  Page returningPage = Page::None;  // where the window that opens goes when it closes
  bool sendCurrentPage = false;     // without a returning page: back to where the player came from
};

class UIButtonURL : public UIButtonBase {
 public:
  static void Describe(Fields<UIButtonURL>& fields);

  void OnTweenComplete() override;

  std::string url;
};

// Requests its page as soon as the button on its object is clicked.
class PageButton : public Component {
 public:
  static void Describe(Fields<PageButton>& fields) { fields.Required("page", &PageButton::page); }

  Page page = Page::None;

 private:
  void Start() override;
};

}  // namespace Qavo
