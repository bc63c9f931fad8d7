/*
 * Keeps the round's panels in step with the crowds, the kill count and the timed bonuses. The
 * panels take hub messages and create or update their items, while each item then follows its own
 * source: a standings row through its crowd's OnChange, a bonus item by reading the timer in
 * OnFrame. A crowd enters the standings only after Connected has brought it to PanelPlayersCrowd,
 * and its OnChangeCollection then drives the sorting.
 */
#include "games/crowd/ui/round_panels.h"

#include "core/formats/number_format.h"
#include "core/formats/time_format.h"
#include "engine/text/rich_text.h"
#include "games/crowd/round/player_crowd.h"
#include "games/crowd/round/time_bonuses.h"

namespace Qavo::Crowd {
namespace {

constexpr size_t kTopRows = 3;

}  // namespace

void ItemTopPlayer::Describe(Fields<ItemTopPlayer>& fields) {
  fields.Base<UIItem>()
      .Required("skinsIcon", &ItemTopPlayer::skinsIcon)
      .Required("skinsAmountText", &ItemTopPlayer::skinsAmountText)
      .Required("nicknameText", &ItemTopPlayer::nicknameText)
      .Required("positionTopText", &ItemTopPlayer::positionTopText)
      .Optional("ownSelectionBG", &ItemTopPlayer::ownSelectionBG);
}

void ItemTopPlayer::Initialize(const Parameters& parameters) { UpdateData(parameters.Get<PlayerCrowd>()); }

// The subscription moves only when the crowd differs, so repeated calls with the same crowd, as
// UpdateTop makes, do not add Refresh again. A null crowd ends the subscription and leaves the
// last texts standing, because Refresh returns early.
void ItemTopPlayer::UpdateData(PlayerCrowd* crowd) {
  if (crowd != player) {
    if (player) player->OnChange.Remove(this);
    player = crowd;
    if (crowd) crowd->OnChange.Add(this, &ItemTopPlayer::Refresh);
  }
  Refresh();
}

void ItemTopPlayer::Refresh() {
  if (!player) return;
  skinsAmountText->text = FormatCount(player->Count());
  nicknameText->text = RichText::Escape(player->nick);
  positionTopText->text = fmt::format("#{}", player->Position());
  skinsIcon->color = skinsAmountText->color = nicknameText->color = positionTopText->color = player->color;
  SetVisible(ownSelectionBG, player->isMine);
}

void PanelPlayersCrowd::Describe(Fields<PanelPlayersCrowd>& fields) {
  fields.Base<UIBase>()
      .Required("topMembersPlacer", &PanelPlayersCrowd::topMembersPlacer)
      .Required("ownNonTopMemberPlacer", &PanelPlayersCrowd::ownNonTopMemberPlacer);
}

// This only registers the crowd. Its row appears when UpdateTop next runs, not on Connected
// itself.
void PanelPlayersCrowd::Reaction(Message message, const Parameters& parameters) {
  auto* crowd = message == Message::Connected ? parameters.Get<PlayerCrowd>() : nullptr;
  if (!crowd) return;
  players.emplace_back(crowd);
  crowd->OnChangeCollection.Add(this, &PanelPlayersCrowd::UpdateTop);
}

void PanelPlayersCrowd::UpdateTop() {
  PlayerCrowd::Rank(players);
  // By the manager's order, which also settles ties, so that the rows' numbers run down the list.
  std::ranges::stable_sort(players, {}, [](PlayerCrowd* crowd) { return crowd->Position(); });
  for (size_t index = 0; index < players.size(); ++index) {
    PlayerCrowd* crowd = players[index];
    // Rows are made as they are first needed: with two crowds there are two rows, and the third is
    // added once index 2 is reached. After that a row keeps its place and is handed whichever
    // crowd now stands there.
    if (index < kTopRows) {
      if (index == topItems.size()) topItems.Add(UIItemType::ItemBattleTopRating, topMembersPlacer);
      if (topItems[index]) topItems[index]->UpdateData(crowd);
    }
    if (!crowd->isMine) continue;
    // The extra row is made the first time the player's crowd falls out of the top, say to index
    // 3. Back at index 1 it is still updated but hidden, ready for the next fall.
    if (index >= kTopRows && !ownMemberItem)
      ownMemberItem = Create<ItemTopPlayer>(UIItemType::ItemBattleTopRating, ownNonTopMemberPlacer);
    if (ownMemberItem) ownMemberItem->UpdateData(crowd);
    SetVisible(ownMemberItem, index >= kTopRows);
  }
}

void PanelKills::Describe(Fields<PanelKills>& fields) {
  fields.Base<UIBase>().Required("killsAmountText", &PanelKills::killsAmountText);
}

void PanelKills::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Kills) killsAmountText->text = std::to_string(Int(parameters));
  if (message == Message::HidePanels) SetVisible(this, !parameters.Get<bool>());
}

void ItemTimeBonus::Describe(Fields<ItemTimeBonus>& fields) {
  fields.Base<UIItem>().Required("icon", &ItemTimeBonus::icon).Required("text", &ItemTimeBonus::text);
}

void ItemTimeBonus::Initialize(const Parameters& parameters) {
  // DrawBonus can initialize the same item again. While timeBonus is held it is not replaced, so
  // the type is added to the name only once.
  if (!timeBonus && (timeBonus = parameters.Get<TimeBonusLogic>())) Owner()->name += timeBonus->Type();
  if (timeBonus) icon->sprite = timeBonus->sprite;
  // This also brings back an item that OnFrame has hidden. OnFrame follows at once, so an item
  // whose timer is already at 0 does not stay visible.
  Owner()->SetActive(icon->sprite != nullptr);
  OnFrame();
}

void ItemTimeBonus::OnFrame() {
  if (!timeBonus || timeBonus->timer <= 0) return Owner()->SetActive(false);
  // Rounded up, so 2.1 seconds left count as 3 and the last part of a second as 1. Zero is not
  // drawn, since the item hides at that point.
  text->text = ToTime(std::ceil(timeBonus->timer));
}

void PanelBonuses::Describe(Fields<PanelBonuses>& fields) {
  fields.Base<UIBase>().Required("root", &PanelBonuses::root);
}

void PanelBonuses::Reaction(Message message, const Parameters& parameters) {
  if (auto* bonus = message == Message::BattleInformation ? parameters.Get<TimeBonusLogic>() : nullptr)
    DrawBonus(bonus);
}

void PanelBonuses::DrawBonus(TimeBonusLogic* bonus) {
  // The lookup adds an empty handle for a new type, and the reference lets the created item be
  // stored in it. There is thus one item per type, however often it is announced.
  Handle<IUIItem>& item = items[bonus->Type()];
  if (item) return item->Initialize({bonus});
  item = Create(UIItemType::ItemTimeBonus, root, {bonus});
}

}  // namespace Qavo::Crowd
