/*
 * Fills two tabbed windows: the player's card, with gold, bonuses, rank, awards and settings, and
 * a plainer one that just switches between three pages. On the card, UpdateTab reads the toggles
 * and hands over to the method for the open tab, while changes of gold or of the board go straight
 * to UpdateGold. Views and icons are made when first needed and kept afterwards, so a repeated
 * update refreshes or completes them instead of adding copies.
 */
#include "games/merge/ui/window_career.h"

#include "core/data/data_bonuses.h"
#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/data/data_values.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/interfaces/development_info.h"
#include "core/references/rank_system.h"
#include "engine/text/rich_text.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/ids.h"
#include "games/merge/ui/screen_helpers.h"

namespace Qavo::Merge {
namespace {

constexpr size_t kAwardsInRow = 3;

// The stored text is escaped so that characters in a name or an id are not taken for rich text
// markup. A missing record gives an empty string.
std::string StringValue(std::string_view id) {
  const auto* record = GetData<DataString>(ReferenceType::Strings, id);
  return record ? RichText::Escape(record->Shown()) : "";
}

// The caller's handle decides: an empty one gets a new view, a filled one is initialized again in
// place. This lets UpdateGold run on each change without piling up views under the parent.
void ShowParameter(Handle<IUIItem>& view, SceneObject* parent, const Parameters& parameters) {
  if (view) return view->Initialize(parameters);
  view = Create(UIItemType::ItemParamView, parent, parameters);
}

}  // namespace

void WindowCareerMergeGame::Describe(Fields<WindowCareerMergeGame>& fields) {
  using Self = WindowCareerMergeGame;
  // The three toggles are Required because AfterShow and UpdateTab use them without a null test.
  // The ids and the sound are Optional, since the header gives them defaults.
  fields.Base<Window>()
      .Required("statsToggle", &Self::statsToggle)
      .Required("gloryToggle", &Self::gloryToggle)
      .Required("settingsToggle", &Self::settingsToggle)
      .Optional("txtUserLevel", &Self::txtUserLevel)
      .Optional("txtUserName", &Self::txtUserName)
      .Optional("txtUserRankLevel", &Self::txtUserRankLevel)
      .Optional("rankInformer", &Self::rankInformer)
      .Required("ctrEquipmentsIcons", &Self::ctrEquipmentsIcons)
      .Required("ctrParamGoldCountView", &Self::ctrParamGoldCountView)
      .Required("ctrParamGoldEarningView", &Self::ctrParamGoldEarningView)
      .Optional("txtCollectedAmounts", &Self::txtCollectedAmounts)
      .Required("ctrFirstLevelAwards", &Self::ctrFirstLevelAwards)
      .Required("ctrSecondLevelAwards", &Self::ctrSecondLevelAwards)
      .Required("ctrThirdLevelAwards", &Self::ctrThirdLevelAwards)
      .Required("ctrMainAward", &Self::ctrMainAward)
      .Optional("txtContactsUserName", &Self::txtContactsUserName)
      .Optional("txtAppVersion", &Self::txtAppVersion)
      .Optional("ctrFeedbackButtons", &Self::ctrFeedbackButtons)
      .Optional("buttonRateUs", &Self::buttonRateUs)
      .Optional("permanentBonusesIds", &Self::permanentBonusesIds)
      .Optional("dataTopId", &Self::dataTopId)
      .Optional("dataUserNameStringId", &Self::dataUserNameStringId)
      .Optional("dataUserIdRefId", &Self::dataUserIdRefId)
      .Optional("dataQuestRewardsId", &Self::dataQuestRewardsId)
      .Optional("dataStringsRateUsId", &Self::dataStringsRateUsId)
      .Optional("soundOnButtonClick", &Self::soundOnButtonClick)
      .Operation("UpdateTab", &Self::UpdateTab)
      .Operation("OnSoundByClick", &Self::OnSoundByClick);
}

void WindowCareerMergeGame::Initialize() {
  Window::Initialize();
  // Two sources feed the same method: the gold record holds the amount owned, and the board
  // supplies the earning per second. Either can change without the other.
  Watch(GetData(ReferenceType::Resources, kGold), &WindowCareerMergeGame::UpdateGold);
  Watch(Board(), &WindowCareerMergeGame::UpdateGold);
}

void WindowCareerMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Any value but Settings puts the focus on the stats toggle, Glory included.
  const bool settings = static_cast<CareerTabType>(parameters.Get<int>()) == CareerTabType::Settings;
  (settings ? settingsToggle : statsToggle)->Focus();
  // Called directly so that the contents are filled on each showing, even if the toggles did not
  // change.
  UpdateTab();
}

void WindowCareerMergeGame::UpdateTab() {
  // Stats is the fallback: it is filled when neither of the other two toggles is on.
  if (gloryToggle->IsOn()) return UpdateGloryTab();
  settingsToggle->IsOn() ? UpdateSettingsTab() : UpdateStatusTab();
}

void WindowCareerMergeGame::UpdateGold() {
  const auto* gold = GetData<DataResource>(ReferenceType::Resources, kGold);
  // Changes can arrive while the window is hidden, and these are dropped here. Nothing is lost by
  // it, because UpdateStatusTab calls this method again when that tab is next filled.
  if (!onScreen || !gold) return;
  const std::string icon = gold->Reference()->Icon();
  ShowParameter(goldCountItemView, ctrParamGoldCountView,
                {"c_gold_count", ToFormatNumber(gold->value), icon});
  ShowParameter(goldDeltaItemView, ctrParamGoldEarningView,
                {"c_earnng_pc", ToFormatNumber(Board()->EarningInSecond()), icon});
}

void WindowCareerMergeGame::UpdateStatusTab() {
  UpdateGold();
  // The icons are made once, one per id and in the order of the ids. Later visits find the list
  // filled and skip this.
  if (permanentBonuses.empty()) {
    for (const std::string& bonusId : permanentBonusesIds) {
      permanentBonuses.Add(UIItemType::ItemEquipmentIcon, ctrEquipmentsIcons,
                           {GetData(ReferenceType::PermatentBonuses, bonusId)});
    }
  }
  const auto* top = GetData<DataTop>(ReferenceType::Tops, dataTopId);
  // Place counts from zero, so a Place of 0 is shown as 1. Without a record the result is 0, which
  // the next lines treat as having no place.
  const int64_t place = top ? top->Place() + 1 : 0;
  SetText(txtUserRankLevel, FormatNumber(place));
  // The order of the two tests matters: a place above zero implies that there is a record, so
  // `top` is not read when it is null.
  SetVisible(rankInformer, place > 0 && top->entered);
  const auto* ranks = Instance<IRankSystem>();
  // With no rank system or no current rank, the level text keeps what it had.
  if (const IRank* rank = ranks ? ranks->Current() : nullptr) {
    SetText(txtUserLevel, fmt::format("{} {}", rank->Level(), Translate("label_level")));
  }
  SetText(txtUserName, StringValue(dataUserNameStringId));
}

void WindowCareerMergeGame::UpdateGloryTab() {
  auto* quest = GetData<DataQuest>(ReferenceType::Quests, dataQuestRewardsId);
  if (!quest) return;
  // The awards are placed by their position in this sorted list, so its order has to be the same
  // on each visit for the icons already made to stay in their right rows.
  const auto grades = quest->Reference()->grades->Sorted();
  SetText(txtCollectedAmounts,
          fmt::format("{} {}/{}", Translate("c_collected"), quest->level, grades.size()));
  const std::array rows{ctrFirstLevelAwards, ctrSecondLevelAwards, ctrThirdLevelAwards, ctrMainAward};
  // Starts at the number of icons already made: the first visit adds them all, and a later one
  // adds just the grades still without an icon.
  for (size_t i = questRewardsItems.size(); i < grades.size(); ++i) {
    // Three awards fill a row before the next one begins: indexes 0 to 2 go to the first, 3 to 5
    // to the second and 6 to 8 to the third. From 9 on, the division gives 3 or more, and the cap
    // sends them to the main award's place.
    questRewardsItems.Add(UIItemType::ItemAwardIcon, rows[std::min(i / kAwardsInRow, rows.size() - 1)],
                          {quest, grades[i]});
  }
}

void WindowCareerMergeGame::UpdateSettingsTab() {
  if (const auto* build = Instance<IDevelopmentInfo>()) SetText(txtAppVersion, " " + build->Version());
  SetText(txtContactsUserName, " " + StringValue(dataUserIdRefId));
  // Both offers follow the same record, so they disappear together once the player has rated.
  for (SceneObject* offer : {buttonRateUs, ctrFeedbackButtons})
    SetVisible(offer, !HasRated(dataStringsRateUsId));
}

void WindowAchievmentMergeGame::Describe(Fields<WindowAchievmentMergeGame>& fields) {
  using Self = WindowAchievmentMergeGame;
  fields.Base<Window>()
      .Required("btnQuests", &Self::btnQuests)
      .Required("btnBoosts", &Self::btnBoosts)
      .Required("btnMember", &Self::btnMember)
      .Optional("imgTabQuestsActive", &Self::imgTabQuestsActive)
      .Optional("imgTabQuestsPassive", &Self::imgTabQuestsPassive)
      .Optional("ctrQuestsElements", &Self::ctrQuestsElements)
      .Optional("imgTabBoostsActive", &Self::imgTabBoostsActive)
      .Optional("imgTabBoostsPassive", &Self::imgTabBoostsPassive)
      .Optional("ctrBoostsElements", &Self::ctrBoostsElements)
      .Optional("imgTabMemberActive", &Self::imgTabMemberActive)
      .Optional("imgTabMemberPassive", &Self::imgTabMemberPassive)
      .Optional("ctrMemberElements", &Self::ctrMemberElements);
}

void WindowAchievmentMergeGame::Init() {
  Window::Init();
  // `this` is given as the owner of the subscription, and each handler passes a fixed tab to
  // SetActiveTab, which has no memory of the tab before.
  btnQuests->onClick.Add(this, [this] { SetActiveTab(TabType::Quests); });
  btnBoosts->onClick.Add(this, [this] { SetActiveTab(TabType::Boosts); });
  btnMember->onClick.Add(this, [this] { SetActiveTab(TabType::Member); });
}

void WindowAchievmentMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // Each showing starts on the Member tab, whichever one was open when the window was last closed.
  SetActiveTab(TabType::Member);
}

void WindowAchievmentMergeGame::SetActiveTab(TabType tab) {
  // All three tabs are set on every call, not just the old and the new one. As `tab` equals one of
  // the values, one page is left visible and the other two are hidden, whatever the state was
  // before.
  ShowTab(tab == TabType::Quests, imgTabQuestsActive, imgTabQuestsPassive, ctrQuestsElements);
  ShowTab(tab == TabType::Boosts, imgTabBoostsActive, imgTabBoostsPassive, ctrBoostsElements);
  ShowTab(tab == TabType::Member, imgTabMemberActive, imgTabMemberPassive, ctrMemberElements);
}

}  // namespace Qavo::Merge
