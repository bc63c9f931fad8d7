/*
 * Shows a short-lived popup when a slot's interval or profits modifier changes, and a notice when
 * the player's rank goes up. Init hooks the slots' signals to NewPopup, which puts each popup in
 * the first free place of a row; the RankUp message leads to ShowLevelUp. The notice is one object
 * that is switched on and off, while popups are made anew and destroyed after their lifetime.
 */
#include "games/farm/ui/window_popups.h"

#include "core/references/rank.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {

void ItemPopup::Describe(Fields<ItemPopup>& fields) {
  fields.Base<UIBase>()
      .Required("icon", &ItemPopup::icon)
      .Required("text", &ItemPopup::text)
      .Optional("lifetime", &ItemPopup::lifetime);
}

void ItemPopup::Initialize(const Parameters& parameters) {
  text->text = Translate("popup." + ToLower(NameOf(parameters.Get<PopupType>())));
  const DataSlotFarm* slot = parameters.Get<DataSlotFarm>();
  // No slot, or a slot without a plant, leaves the icon as it was.
  if (const DataPlant* plant = slot ? slot->Plant() : nullptr) SetSprite(icon, plant->Reference()->icon);
  Destroy(Owner(), lifetime);
}

void WindowPopups::Describe(Fields<WindowPopups>& fields) {
  fields.Base<WindowFarm>()
      .Required("levelUpNotice", &WindowPopups::levelUpNotice)
      .Required("textLevelUp", &WindowPopups::textLevelUp)
      .Required("valueLevelUp", &WindowPopups::valueLevelUp)
      .Optional("numberLevelUp", &WindowPopups::numberLevelUp)
      .Optional("noticeTime", &WindowPopups::noticeTime)
      .Optional("soundPopup", &WindowPopups::soundPopup)
      .Optional("soundLevelUp", &WindowPopups::soundLevelUp);
}

void WindowPopups::Init() {
  WindowMainScreen::Init();
  Registry::AddSubscriber(StaticType::RankSystem, this);
  for (DataSlotFarm* slot : Player::Slots()->Records()) {
    slot->OnLocalIntervalModChanged.Add(this, [this, slot] { NewPopup(slot, PopupType::Interval); });
    slot->OnLocalProfitsModChanged.Add(this, [this, slot] { NewPopup(slot, PopupType::Profits); });
  }
}

void WindowPopups::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  if (message == Message::RankUp) ShowLevelUp();
}

void WindowPopups::AfterHide(const Parameters& parameters) {
  WindowMainScreen::AfterHide(parameters);
  levelUpNotice->SetActive(false);
}

void WindowPopups::NewPopup(DataSlotFarm* slot, PopupType popupType) {
  IUIItem* popup = Create(UIItemType::ItemPopup, Owner(), {slot, popupType});
  if (!popup) return;
  // A place is free once its popup is gone, and the row grows only when none is. Places run
  // leftwards 680 apart: place 0 sits at x = -700, place 2 at -700 - 1360 = -2060.
  const auto place = std::ranges::find(popups, nullptr, &Handle<IUIItem>::Get) - popups.begin();
  if (place == std::ssize(popups)) popups.emplace_back();
  popups[place] = popup;
  Rect* rect = popup->GetRect();
  rect->SetAnchoredPosition({-700 - 680 * place, rect->AnchoredPosition().y});
  PlaySound(soundPopup);
}

void WindowPopups::ShowLevelUp() {
  const auto& rewards = Player::Rank()->Rewards()->items;
  textLevelUp->text = LevelName();
  valueLevelUp->text = rewards.empty() ? "" : "+" + ToText(rewards.front()->amount);
  if (numberLevelUp) numberLevelUp->text = std::to_string(Player::Rank()->Level());
  PlaySound(soundLevelUp);
  levelUpNotice->SetActive(onScreen);
  // A second level within noticeTime must cancel the earlier timer, or that one would hide the new
  // notice too soon.
  hidingNotice.Stop();
  if (onScreen) hidingNotice = After(noticeTime, [this] { levelUpNotice->SetActive(false); });
}

}  // namespace Qavo::Farm
