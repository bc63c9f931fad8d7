/*
 * Fills the small items of the career view from their parameters. The medal and the equipment item
 * watch their data and redraw when it changes, while the parameter item is filled just once.
 */
#include "games/merge/ui/career_items.h"

#include "core/formats/text_format.h"
#include "games/merge/shop/window_shop.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void ItemAwardMergeGames::Describe(Fields<ItemAwardMergeGames>& fields) {
  fields.Base<UIBase>().Optional("icon", &ItemAwardMergeGames::icon);
}

void ItemAwardMergeGames::Initialize(const Parameters& parameters) {
  id = parameters.Get<int>();
  auto* quest = parameters.Get<DataQuest>();
  // A medal shines once its grade is won, whether or not its reward has been taken.
  Watch(quest, [this, quest, grade = parameters.Get<Shared<ReferenceQuestGrade>>()] {
    // With the quest at level 3 and Started, grades 1 and 2 are won and 3 is not; once the state
    // moves on from Started, grade 3 is won too.
    const bool won =
        grade->level < quest->level || (grade->level == quest->level && quest->state != QuestState::Started);
    SetSprite(icon, won ? grade->Icon() : grade->iconUnactive);
  });
}

void ItemEquipmentMergeGames::Describe(Fields<ItemEquipmentMergeGames>& fields) {
  using Self = ItemEquipmentMergeGames;
  fields.Base<UIBase>()
      .Required("icon", &Self::icon)
      .Optional("caption", &Self::caption)
      .Required("button", &Self::button)
      .Optional("emptySprite", &Self::emptySprite);
}

void ItemEquipmentMergeGames::Initialize(const Parameters& parameters) {
  id = parameters.Get<int>();
  bonusData = parameters.Get<DataPermanentBonus>();
  Watch(bonusData, &ItemEquipmentMergeGames::UpdateItem);
  // The tab number travels with the page request, so the shop can open on its bonuses and not on
  // its units.
  OnPress(button, [] { Hub::ShowPage(Page::Shop, WindowShopMergeGame::kOthersTab); });
}

void ItemEquipmentMergeGames::UpdateItem() {
  // The bonus may be null here, and the button is then dead and the empty picture shown. A bonus
  // without a current grade leaves picture and caption as they were.
  button->interactable = bonusData;
  if (!bonusData) icon->sprite = emptySprite;
  if (const ReferenceBonusGrade* grade = bonusData ? bonusData->CurrentGrade() : nullptr) {
    SetSprite(icon, grade->Icon());
    SetText(caption, grade->Description());
  }
}

void ItemParameterViewMergeGames::Describe(Fields<ItemParameterViewMergeGames>& fields) {
  fields.Base<UIBase>()
      .Optional("textCaption", &ItemParameterViewMergeGames::textCaption)
      .Optional("textValue", &ItemParameterViewMergeGames::textValue);
}

void ItemParameterViewMergeGames::Initialize(const Parameters& parameters) {
  id = parameters.Get<int>();
  SetText(textCaption, Translate(parameters.Get<std::string>(0)));
  // The value goes through Translate as well, so it may be a key like the caption. The three
  // strings share one type and are told apart by position.
  SetText(textValue, Translate(parameters.Get<std::string>(1)));
  iconPath = parameters.Get<std::string>(2);
}

}  // namespace Qavo::Merge
