#pragma once

#include "core/data/data_values.h"
#include "games/shooter/data/statistics.h"
#include "ui/items/data_view.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// The hangar's header: name, rank and credits. It refreshes when the credits change, and back from a match it
// says in a toast what the match paid.
class WindowAccountInfo : public Window {
 public:
  static void Describe(Fields<WindowAccountInfo>& fields);

  Handle<Text> login, level, credits;
  Handle<Image> expa, rank;
  std::string dataLoginId = "strings.login";

 private:
  void OnCreated() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void UpdateInfo();
  void TellLastMatch();

  Handle<DataString> dataLogin;
  Handle<DataResource> dataCredits;
};

// Turns MainMenuToExit into the question whether to quit.
class WindowMainMenu : public Window {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;
  // Escape asks, as the exit button does.
  void Close(float) override { AskToExit(); }

 private:
  void AskToExit() { Event(Message::ApplyExitWindow, {Translate("iExitCaption"), Page::None}); }
};

// A choice between two sets of player data, which come with the page as two Json objects.
class WindowServerData : public Window {
 public:
  static void Describe(Fields<WindowServerData>& fields);

  DataView serverView, localView;

 private:
  void OnCreated() override;
  void AfterShow(const Parameters& parameters) override;
  void Choose(Message choice);
};

}  // namespace Qavo::Shooter
