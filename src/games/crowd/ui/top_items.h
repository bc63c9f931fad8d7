#pragma once

#include "core/data/data_top.h"
#include "ui/items/ui_item.h"

namespace Qavo::Crowd {

// A row of a leaderboard.
class ItemTop : public UIItem {
 public:
  static void Describe(Fields<ItemTop>& fields);

  // [DataMember, ReferenceRewardsPlace, places climbed as an int64_t]
  void Initialize(const Parameters& parameters) override;
  void UpdateInfo();
  // From 1.
  void SetPosition(int64_t position);

  Shared<DataMember> dataMember;

  Handle<Image> iconMedal, backItem, backResource, backAvatar, iconAvatar;
  Handle<SceneObject> deltaGO;
  Handle<Text> deltaText, place, nick, score, reward;
  Shared<Sprite> goldMedal, silverMedal, bronzeMedal;
  Shared<Sprite> backItemMy, backItemOther, backResorceMy, backResourceOther, backPlaceMy, backPlaceOther;
  Color colorNameMy, colorNameOther, colorBackAvaMy, colorBackAvaOther, colorAvaMy, colorAvaOther;
  bool medals = true;  // the first three show a medal and no number

 private:
  Handle<ReferenceRewardsPlace> rewards;
};

// A line of a tournament's prize table.
class ItemRewardPlace : public UIItem {
 public:
  static void Describe(Fields<ItemRewardPlace>& fields);

  // [ReferenceRewardPlace]
  void Initialize(const Parameters& parameters) override;

  Handle<Text> place, reward;
};

}  // namespace Qavo::Crowd
