/*
 * Fills and orders the lines of the battle feed. PanelBattleChat turns a request into an
 * ItemBattleChat line, which colours its names and picks its icons in Initialize. The panel's list
 * runs from the newest line to the oldest, and a line leaves it either when there are too many or
 * when its LifeTime routine runs out, whichever comes first.
 */
#include "games/shooter/ui/match/kill_feed.h"

#include "core/formats/text_format.h"
#include "engine/text/rich_text.h"

namespace Qavo::Shooter {

namespace {

std::string Tinted(std::string_view text, Color color) {
  // The text is escaped before it is wrapped, so markup in a name stays plain text while the
  // colour tag itself still works.
  return FormatString(RichText::Escape(text), "color:" + ToHex(color));
}

}  // namespace

void ItemBattleChat::Describe(Fields<ItemBattleChat>& fields) {
  fields.Required("performerText", &ItemBattleChat::performerText)
      .Optional("actionText", &ItemBattleChat::actionText)
      .Optional("victimText", &ItemBattleChat::victimText)
      .Optional("headShotIcon", &ItemBattleChat::headShotIcon)
      .Optional("weaponIcon", &ItemBattleChat::weaponIcon)
      .Optional("colors", &ItemBattleChat::colors);
}

Color ItemBattleChat::ColorOf(int team) const {
  // A team outside the list, such as -1, gets white.
  return team >= 0 && team < std::ssize(colors) ? colors[team] : Color{1, 1, 1, 1};
}

void ItemBattleChat::Initialize(const Parameters& parameters) {
  const auto performer = parameters.Get<std::string>(0), victim = parameters.Get<std::string>(1),
             action = parameters.Get<std::string>(2);
  const int team = Int(parameters);
  const bool isHeadShot = parameters.Get<bool>();
  Log::Warning("Init: {0}; {1}; {2}; {3}; {4}", performer, victim, action, team, isHeadShot);
  // Only the two connection labels are not kills. They show their action text, while a kill shows
  // the weapon's icon instead, if a sprite came with it.
  const bool isKill = action != "label_connected" && action != "label_disconnected";
  if (weaponIcon) weaponIcon->sprite = parameters.Get<Shared<Sprite>>();
  SetVisible(weaponIcon, isKill && parameters.Has<Sprite>());
  SetVisible(headShotIcon, isHeadShot);
  SetVisible(actionText, !isKill);
  SetText(performerText, Tinted(performer, ColorOf(team)));
  SetText(actionText, " " + Tinted(Translate(action), {1, 1, 1, 1}) + " ");
  // The victim gets the other side's colour: entry 1 if the performer's team is 0, and entry 0 for
  // any other team.
  SetText(victimText, Tinted(victim, ColorOf(team == 0 ? 1 : 0)));
  Log::Info("Item: {} initialized!", performerText->text);
}

void PanelBattleChat::Describe(Fields<PanelBattleChat>& fields) {
  fields.Optional("maxItems", &PanelBattleChat::maxItems)
      .Optional("lifeTime", &PanelBattleChat::lifeTime)
      .Optional("root", &PanelBattleChat::root);
}

void PanelBattleChat::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::BattleMessageRequest) return;
  const auto text = [&](int index) { return parameters.Get<std::string>(index); };
  Log::Info("Add message: {0}; {1}", text(0), text(2));
  // The request's fourth string is the path of the icon, which is loaded here, so the line
  // receives a sprite and not a path.
  IUIItem* line = Create(
      UIItemType::ItemBattleChat, root ? root.Get() : Owner(),
      {text(0), text(1), text(2), Int(parameters), Resources::Load<Sprite>(text(3)), parameters.Get<bool>()});
  if (line) AddNewItem(*line);
}

void PanelBattleChat::AddNewItem(IUIItem& item) {
  Log::Info("{} AddNewItem! ", Owner()->name);
  // Older lines move before the new one joins the list: the previous newest goes to place 1, the
  // next to 2, which leaves place 0 free.
  for (int place = 0; IUIItem * older : items) older->Move(++place);
  items.emplace_front(&item);
  item.GetRect()->Owner()->SetAsFirstSibling();
  if (std::ssize(items) > maxItems) {
    items.back()->DestroySelf();
    items.pop_back();
  }
  StartRoutine(LifeTime(lifeTime, &item));
}

Routine PanelBattleChat::LifeTime(float seconds, Handle<IUIItem> item) {
  co_await Seconds(seconds);
  // The line may have been pushed out by newer ones during the wait. It is destroyed here only if
  // it still exists and was still in the list, so it is not destroyed twice.
  if (item && std::erase_if(items, [&](const auto& line) { return line.Get() == item.Get(); }))
    item->DestroySelf();
}

}  // namespace Qavo::Shooter
