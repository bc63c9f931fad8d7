/*
 * Declares two windows with three tabs each that follow different schemes. The career card asks
 * its toggles which tab is open and fills that tab from game data, while the achievements window
 * is told its tab through SetActiveTab and just switches visibility. The public handles and ids
 * are bound by name in Describe, and the private members hold views that outlive a single showing.
 */
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Merge {

// The player's card. An int in its request only gives a tab the focus: the toggle that is on decides.
class WindowCareerMergeGame : public Window {
 public:
  // The int in a request is cast to this type, so the numbers are part of what callers rely on.
  enum class CareerTabType { Stats = 0, Glory = 1, Settings = 2 };

  static void Describe(Fields<WindowCareerMergeGame>& fields);
  // For the toggles' events.
  void UpdateTab();
  void OnSoundByClick() { PlaySound(soundOnButtonClick); }

  Handle<Toggle> statsToggle, gloryToggle, settingsToggle;
  Handle<Text> txtUserLevel, txtUserName, txtUserRankLevel;
  // Shown just when the player has entered the top and has a place above zero.
  Handle<SceneObject> rankInformer;
  Handle<SceneObject> ctrEquipmentsIcons, ctrParamGoldCountView, ctrParamGoldEarningView;
  Handle<Text> txtCollectedAmounts;
  // Filled in this order, three awards to a row, with the rest going to the last.
  Handle<SceneObject> ctrFirstLevelAwards, ctrSecondLevelAwards, ctrThirdLevelAwards, ctrMainAward;
  Handle<Text> txtContactsUserName, txtAppVersion;
  Handle<SceneObject> ctrFeedbackButtons, buttonRateUs;
  // Each id becomes one icon. The list is read when the status tab is first filled, so a later
  // change has no effect on icons already made.
  std::vector<std::string> permanentBonusesIds{"permanentBonuses.trackEarning",
                                               "permanentBonuses.unitsDiscount"};
  std::string dataTopId = "tops.earnings";
  std::string dataUserNameStringId = "strings.login";
  std::string dataUserIdRefId = "strings.playerId";
  std::string dataQuestRewardsId = "quests.rating001";
  std::string dataStringsRateUsId = kRatedId;
  int soundOnButtonClick = kClickSound;

 private:
  void Initialize() override;
  void AfterShow(const Parameters& parameters) override;
  void UpdateGold();
  void UpdateStatusTab();
  void UpdateGloryTab();
  void UpdateSettingsTab();

  // Empty until UpdateGold first runs with the window on screen, then reused.
  Handle<IUIItem> goldCountItemView, goldDeltaItemView;
  ItemList<> permanentBonuses, questRewardsItems;
};

// Three tabs, whose contents are whatever the template gives them.
class WindowAchievmentMergeGame : public Window {
 public:
  // The window opens on Member, although Quests has the value zero.
  enum class TabType { Quests = 0, Boosts = 1, Member = 2 };

  static void Describe(Fields<WindowAchievmentMergeGame>& fields);
  void Init() override;
  void SetActiveTab(TabType tab);

  Handle<Button> btnQuests, btnBoosts, btnMember;
  // Each group of three holds the chosen look, the other look and the page, in the order in which
  // ShowTab takes them.
  Handle<SceneObject> imgTabQuestsActive, imgTabQuestsPassive, ctrQuestsElements;
  Handle<SceneObject> imgTabBoostsActive, imgTabBoostsPassive, ctrBoostsElements;
  Handle<SceneObject> imgTabMemberActive, imgTabMemberPassive, ctrMemberElements;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Merge
