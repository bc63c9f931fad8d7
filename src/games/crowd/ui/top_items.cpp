/*
 * Fills leaderboard rows and prize table lines. A row keeps its member and the rewards from
 * Initialize, and UpdateInfo paints everything from those two, so it can be repainted without new
 * parameters. Members' places count from 0, while the positions shown and the places of the prizes
 * count from 1.
 */
#include "games/crowd/ui/top_items.h"

#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace Qavo::Crowd {

void ItemTop::Describe(Fields<ItemTop>& fields) {
  fields.Base<UIItem>()
      .Optional("iconMedal", &ItemTop::iconMedal)
      .Optional("backItem", &ItemTop::backItem)
      .Optional("backResource", &ItemTop::backResource)
      .Optional("backAvatar", &ItemTop::backAvatar)
      .Optional("iconAvatar", &ItemTop::iconAvatar)
      .Optional("deltaGO", &ItemTop::deltaGO)
      .Optional("deltaText", &ItemTop::deltaText)
      .Required("place", &ItemTop::place)
      .Required("nick", &ItemTop::nick)
      .Required("score", &ItemTop::score)
      .Optional("reward", &ItemTop::reward)
      .Optional("goldMedal", &ItemTop::goldMedal)
      .Optional("silverMedal", &ItemTop::silverMedal)
      .Optional("bronzeMedal", &ItemTop::bronzeMedal)
      .Optional("backItemMy", &ItemTop::backItemMy)
      .Optional("backItemOther", &ItemTop::backItemOther)
      .Optional("backResorceMy", &ItemTop::backResorceMy)
      .Optional("backResourceOther", &ItemTop::backResourceOther)
      .Optional("backPlaceMy", &ItemTop::backPlaceMy)
      .Optional("backPlaceOther", &ItemTop::backPlaceOther)
      .Optional("colorNameMy", &ItemTop::colorNameMy)
      .Optional("colorNameOther", &ItemTop::colorNameOther)
      .Optional("colorBackAvaMy", &ItemTop::colorBackAvaMy)
      .Optional("colorBackAvaOther", &ItemTop::colorBackAvaOther)
      .Optional("colorAvaMy", &ItemTop::colorAvaMy)
      .Optional("colorAvaOther", &ItemTop::colorAvaOther)
      .Optional("medals", &ItemTop::medals);
}

void ItemTop::Initialize(const Parameters& parameters) {
  dataMember = parameters.Get<Shared<DataMember>>();
  rewards = parameters.Get<ReferenceRewardsPlace>();
  // UpdateInfo and SetPosition both read dataMember without a check, so a row without a member
  // must stop here.
  if (!dataMember) return;
  // Only the player's own row shows a climb, and only a positive one. Otherwise deltaGO stays as
  // it was, since nothing here hides it.
  if (const auto climb = parameters.Get<int64_t>(); dataMember->isMe && climb > 0) {
    SetVisible(deltaGO, true);
    SetText(deltaText, std::to_string(climb));
  }
  UpdateInfo();
}

void ItemTop::UpdateInfo() {
  const DataMember& member = *dataMember;
  // A member with place 0 gets position 1, the gold medal, sibling index 0 and the prize for place
  // 1.
  SetPosition(member.place + 1);
  // A member without a nick is named by the id, as in Player_42. The result is escaped so that
  // markup typed into a nick is shown as text.
  nick->text = RichText::Escape(member.nick.empty() ? "Player_" + member.playerId : member.nick);
  score->text = ToFormatNumber(member.score, 6, false);
  // The order on screen comes from the place and not from the order in which the rows were
  // created.
  Owner()->SetSiblingIndex(TruncateToInt(static_cast<double>(member.place)));
  // Without rewards the reward text is left alone. With them, a place that wins nothing shows a
  // dash.
  if (rewards) {
    const ReferenceRewardPlace* prize = rewards->GetByPlace(member.place + 1);
    SetText(reward, prize ? prize->GetAmountString(payer) : "-");
  }
  const bool me = member.isMe;
  if (backItem) backItem->sprite = me ? backItemMy : backItemOther;
  if (backResource) backResource->sprite = me ? backResorceMy : backResourceOther;
  if (backAvatar) backAvatar->color = me ? colorBackAvaMy : colorBackAvaOther;
  if (iconAvatar) iconAvatar->color = me ? colorAvaMy : colorAvaOther;
  nick->color = me ? colorNameMy : colorNameOther;
}

void ItemTop::SetPosition(int64_t position) {
  // The same image carries a medal for positions 1 to 3 and a plain backing from 4 on, where the
  // player's own row has a different one.
  if (iconMedal) {
    iconMedal->sprite = position == 1      ? goldMedal
                        : position == 2    ? silverMedal
                        : position == 3    ? bronzeMedal
                        : dataMember->isMe ? backPlaceMy
                                           : backPlaceOther;
  }
  // Positions 1 to 3 hide the number, and showing it again from 4 on matters when a row moves
  // down. If medals is off, the visibility is not touched. The text is set either way.
  if (medals) SetVisible(place, position > 3);
  place->text = std::to_string(position);
}

void ItemRewardPlace::Describe(Fields<ItemRewardPlace>& fields) {
  fields.Base<UIItem>()
      .Required("place", &ItemRewardPlace::place)
      .Required("reward", &ItemRewardPlace::reward);
}

void ItemRewardPlace::Initialize(const Parameters& parameters) {
  const auto* prize = parameters.Get<ReferenceRewardPlace>();
  if (!prize) return;
  // A maxPlace of 0, or one equal to place, means a single place. Place 4 with maxPlace 10 reads
  // 4-10, while place 1 with maxPlace 0 reads 1.
  const bool isRange = prize->maxPlace != 0 && prize->maxPlace != prize->place;
  place->text = isRange ? fmt::format("{}-{}", prize->place, prize->maxPlace) : std::to_string(prize->place);
  place->color = prize->color;
  reward->text = prize->GetAmountString(payer);
}

}  // namespace Qavo::Crowd
