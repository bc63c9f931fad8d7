#pragma once

#include "games/crowd/round/run_report.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Crowd {

class PlayerCrowd;

// A row of the final ranking.
class ItemTopRating : public UIItem {
 public:
  static void Describe(Fields<ItemTopRating>& fields);

  // [PlayerCrowd]
  void Initialize(const Parameters& parameters) override;
  void UpdateData(PlayerCrowd& crowd);

  Handle<Image> teamColoredImage, skinsIcon;
  Handle<Text> rewardAmountText, moneyAmountText, skinsAmountText, nicknameText, positionTopText;
  Handle<SceneObject> rewardPlacer, positionTopPlacer, deathIconPlacer, ownSelectionBG;
};

// The ranking [Crowds] at the end of a round. Closing it pays the player, twice after an ad. It ignores page
// changes while it shows, and goes with the round's UI part.
class WindowResult : public Window {
 public:
  static void Describe(Fields<WindowResult>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Close(float timeout = -1) override;
  // A round's reward is not lost to a quit before it was taken.
  void OnQuit() override;

  Handle<SceneObject> playersTopPlacer;
  Handle<Button> buttonDoubleReward, buttonSingleReward;
  Handle<Text> getRewardText;
  Handle<Text> placeText, goldText, starsText;  // the player's own outcome
  int winSound = -1, loseSound = -1;
  std::string dataWinDailyId = "longs.wins.daily";
  std::string dataWinsId = "longs.wins";

 private:
  void AfterShow(const Parameters& parameters) override;
  void Celebrate(int position);
  void OnDoubleRewardClick();
  void OnCompleteReward(bool result);

  ItemList<ItemTopRating> members;
  RunReport report;
  bool rewarded = false;  // an ad was tried
  bool paid = false;
};

// [the player's crowd, its killer]. Closing it pays the player and ends the round.
class WindowOwnKilled : public Window {
 public:
  static void Describe(Fields<WindowOwnKilled>& fields);

  void Init() override;
  void Close(float timeout = -1) override;
  void OnQuit() override;

  Handle<Text> topPositionText, killerNickNameText, rewardAmountText, moneyAmountText;
  Handle<Image> coloredImage;
  Handle<Button> okButton;

 private:
  void AfterShow(const Parameters& parameters) override;

  std::optional<RunReport> report;
};

}  // namespace Qavo::Crowd
