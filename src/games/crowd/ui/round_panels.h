#pragma once

#include "core/messages/bus.h"
#include "ui/items/ui_item.h"

namespace Qavo::Crowd {

class PlayerCrowd;
class TimeBonusLogic;

// A row of the round's standings, which follows its crowd.
class ItemTopPlayer : public UIItem {
 public:
  static void Describe(Fields<ItemTopPlayer>& fields);

  // [PlayerCrowd]
  void Initialize(const Parameters& parameters) override;
  void UpdateData(PlayerCrowd* crowd);

  Handle<Image> skinsIcon;
  Handle<Text> skinsAmountText, nicknameText, positionTopText;
  Handle<SceneObject> ownSelectionBG;

 private:
  void Refresh();

  Handle<PlayerCrowd> player;
};

// The three largest crowds, and the player's when it is not among them.
class PanelPlayersCrowd : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelPlayersCrowd>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  void UpdateTop();

  Handle<SceneObject> topMembersPlacer, ownNonTopMemberPlacer;

 private:
  void Start() override { Hub::Subscribe(this); }

  std::vector<Handle<PlayerCrowd>> players;
  ItemList<ItemTopPlayer> topItems;
  Handle<ItemTopPlayer> ownMemberItem;
};

// Shows Kills [count].
class PanelKills : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelKills>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> killsAmountText;

 private:
  void Start() override { Hub::Subscribe(this); }
};

// The icon and the seconds left of [TimeBonusLogic]. It hides when they have run out.
class ItemTimeBonus : public UIItem {
 public:
  static void Describe(Fields<ItemTimeBonus>& fields);

  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> text;

 private:
  void OnFrame() override;

  Handle<TimeBonusLogic> timeBonus;
};

// An item for each bonus that BattleInformation [TimeBonusLogic] announces.
class PanelBonuses : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelBonuses>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> root;

 private:
  void Start() override { Hub::Subscribe(this); }
  void DrawBonus(TimeBonusLogic* bonus);

  std::map<std::string, Handle<IUIItem>> items;  // by the bonus's type
};

}  // namespace Qavo::Crowd
