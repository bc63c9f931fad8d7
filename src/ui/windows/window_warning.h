#pragma once

#include "ui/window.h"

namespace Qavo {

// Finished texts, and the name of a picture in "Textures/MessageIcons".
struct WarningMsg {
  std::string header;
  std::string message;
  std::string icon;
};

// A message box over whatever page is current. Send the hub Warning [WarningMsg].
class WindowWarning : public Window {
 public:
  static void Describe(Fields<WindowWarning>& fields);

  std::string Description() const override { return "[WindowWarning] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  // It has no page to go back to.
  void Close(float = -1) override { CloseWindow(); }

  void Warning(const WarningMsg& msg);
  void OnClickOk() { CloseWindow(); }
  void OnClickCancel() { CloseWindow(); }
  void CloseWindow() { Show(false); }

  Handle<Text> header, warningText;
  Handle<Image> icon;
  float fontSize = 30;

 protected:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
};

}  // namespace Qavo
