#pragma once

#include "games/hero/data/records.h"
#include "games/hero/ui/settling.h"
#include "ui/window.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Hero {

// This game never asks for a rating.
struct RateUsHelperHero : RateUsHelperBase {
  void Init(IPayer*) override {}
};

// The menu over the play scene: start, build, and once a day the daily bonus.
class WindowMainMenuQuorrin : public Window {
 public:
  static void Describe(Fields<WindowMainMenuQuorrin>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> gameStart, buildButton;
  Handle<SceneObject> buildInCaptionPlacer;  // in place of the build button while the coins are too few
  Handle<Text> buildInAmountText;
  Handle<Text> buildAmountText;  // on the build button
  Handle<SceneObject> hidingPanel;

 private:
  void Start() override;
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  void UpdateData();
  void StartGame() const;

  // A second click of a double click on the run's way out lands on Play: it must not start the next run.
  Settling settling;
  ResourceRecord dataGold{kGoldId};
  TowerRecord dataTower{kTowerId};
  LongRecord dailyDaysBefore{kDailyDayId};
  RateUsHelperHero rateUsHelper;
};

// The settings, which also pause a run.
class WindowSettingsQuorrin : public Window {
 public:
  static void Describe(Fields<WindowSettingsQuorrin>& fields);

  void Init() override;
  void Close(float timeout = -1) override;

  Handle<Button> signInButton, leaderBoardButton, achievmentButton, rateUsButton, closeButton;
  Handle<Button> leaveButton;  // shown in a run: ends it and goes back to the menu

 private:
  void AfterShow(const Parameters& parameters) override;
  void LeaveRun();

  std::string rateUsDataId = kRatedId;
  Page savedPageToClose = Page::None;
};

class WindowExitQuorrin : public Window {
 public:
  static void Describe(Fields<WindowExitQuorrin>& fields);

  void Init() override;

  Handle<Button> applyExit;
};

// Pages through the seasons while the scene shows each. It never changes the current one.
class WindowSeasons : public Window {
 public:
  static void Describe(Fields<WindowSeasons>& fields);

  void Init() override;

  Handle<Button> leftArrow, rightArrow, playButton;
  Handle<Text> seasonNameText;

 private:
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;
  void Turn(int step);
  void Select(const DataSeason* season);

  Handle<DataSeasons> seasons;
  int seasonNumber = 0;
};

}  // namespace Qavo::Hero
