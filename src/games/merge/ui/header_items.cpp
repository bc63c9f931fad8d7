/*
 * Keeps the entries of the resources bar up to date: one for the player's rank and name, one for
 * each resource given to an ItemResource. Both follow their data through signals, and both drop
 * the signal of the old object before they take a new one. Rank changes and language changes reach
 * the experience item as messages through Reaction.
 */
#include "games/merge/ui/header_items.h"

#include "core/formats/number_format.h"
#include "core/references/rank_system.h"
#include "engine/text/rich_text.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void ItemExperienceMergeGames::Describe(Fields<ItemExperienceMergeGames>& fields) {
  using Self = ItemExperienceMergeGames;
  fields.Base<UIBase>()
      .Optional("icon", &Self::icon)
      .Optional("fillExpImage", &Self::fillExpImage)
      .Optional("userLevelText", &Self::userLevelText)
      .Optional("userName", &Self::userName)
      .Optional("expText", &Self::expText)
      .Optional("slider", &Self::slider)
      .Optional("dataUserNameStringId", &Self::dataUserNameStringId);
}

void ItemExperienceMergeGames::Initialize(const Parameters& parameters) {
  Owner()->name = parameters.Has<std::string>() ? parameters.Get<std::string>() : "ItemExperience";
  Owner()->SetSiblingIndex(parameters.Get<int>());
}

void ItemExperienceMergeGames::Start() {
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::RankSystem, this);
  // The default name is shown in the player's language, so a change of language shows it anew.
  Registry::AddSubscriber(StaticType::Localization, this);
  // The rank system may not exist yet; a later RankUp message then brings the first rank.
  if (const auto* ranks = Instance<IRankSystem>()) Follow(ranks->Current());
  login = GetData<DataString>(ReferenceType::Strings, dataUserNameStringId);
  Watch(login, &ItemExperienceMergeGames::ShowName);
}

void ItemExperienceMergeGames::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::RankUp) Follow(parameters.Get<IRank>());
  if (message == Message::TranslateAll) ShowName();
}

void ItemExperienceMergeGames::ShowName() {
  // Messages can arrive before Start has set login, hence the test. Escape makes markup in a
  // player's name show as plain text.
  if (login) SetText(userName, RichText::Escape(login->Shown()));
}

void ItemExperienceMergeGames::Follow(IRank* newRank) {
  // A missing rank leaves the old one in place. Following the same rank again is harmless, as its
  // handler is removed before it is added.
  if (!newRank) return;
  if (rank) rank->OnUpdate.Remove(this);
  rank = newRank;
  rank->OnUpdate.Add(this, &ItemExperienceMergeGames::UpdateInfo);
  SetSprite(icon, rank->Icon());
  // The signal reports later changes, so the present values are drawn by hand.
  UpdateInfo();
}

void ItemExperienceMergeGames::UpdateInfo() {
  const Clamper& expa = rank->expa;
  SetText(expText, fmt::format("{} / {}", ToText(expa.current), ToText(expa.max)));
  // The level is written just when the template has no text for the experience.
  if (!expText) SetText(userLevelText, std::to_string(rank->Level()));
  if (slider) slider->SetValue(expa.Percent());
  if (fillExpImage) fillExpImage->fillAmount = expa.Percent();
}

void ItemResource::Describe(Fields<ItemResource>& fields) {
  fields.Base<UIBase>()
      .Optional("image", &ItemResource::image)
      .Optional("value", &ItemResource::value)
      .Optional("button", &ItemResource::button)
      .Optional("buttonMain", &ItemResource::buttonMain)
      .Optional("soundButtonClick", &ItemResource::soundButtonClick);
}

void ItemResource::Init() {
  UIItem::Init();
  // Connected here and not in Initialize, which may run again for another resource and would then
  // add a second handler. Either button may be absent.
  for (Button* control : {button, buttonMain}) {
    if (control) control->onClick.Add(this, &ItemResource::Click);
  }
}

void ItemResource::Initialize(const Parameters& parameters) {
  // Otherwise the former resource would go on calling this item.
  if (resource) resource->OnChangedItem.Remove(this);
  resource = parameters.Get<DataResource>();
  Owner()->name = fmt::format("ItemResource [{}]", resource->referenceId);
  Watch(resource, [this] { SetText(value, ToFormatNumber(resource->value)); });
  SetSprite(image, resource->Reference()->Icon());
  SetVisible(button, resource->Reference()->pageOnClick != Page::None);
  Owner()->SetSiblingIndex(parameters.Get<int>());
}

void ItemResource::Click() {
  // Listeners hear the click even when the resource has no page; the sound and the page request
  // are then left out. The main button stays in view in that case, so the test below is needed.
  OnClick();
  const Page page = resource->Reference()->pageOnClick;
  if (page == Page::None) return;
  Hub::RequestPage(page);
  PlaySound(soundButtonClick);
}

}  // namespace Qavo::Merge
