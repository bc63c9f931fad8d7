#pragma once

#include <deque>
#include "games/shooter/ui/match/hud_panels.h"
#include "ui/items/ui_item.h"

namespace Qavo::Shooter {

// A line of the kill feed, made from [performer, victim, action key, performer's team, weapon picture, head
// shot].
class ItemBattleChat : public UIItem {
 public:
  static void Describe(Fields<ItemBattleChat>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Text> performerText, actionText, victimText;
  Handle<Image> headShotIcon, weaponIcon;
  std::vector<Color> colors;  // by team

 private:
  Color ColorOf(int team) const;
};

// The latest kills, arrivals and departures, newest first.
class PanelBattleChat : public HubPanel {
 public:
  static void Describe(Fields<PanelBattleChat>& fields);
  std::string Description() const override { return "[CapturingPanel] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void AddNewItem(IUIItem& item);

  int maxItems = 4;
  float lifeTime = 6;        // seconds
  Handle<SceneObject> root;  // its own object unless set

 private:
  Routine LifeTime(float seconds, Handle<IUIItem> item);

  std::deque<Handle<IUIItem>> items;
};

}  // namespace Qavo::Shooter
