/*
 * Switches a detail panel between wearing, unlocking and a plain kind caption. Draw sets the
 * toggle and picks the part to show, and ChangeSelectionText brings the captions in line with the
 * toggle. Both a change by the player and a redraw of a worn item end in SelectSkin, which the
 * derived class supplies.
 */
#include "ui/items/item_skin_informer_base.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/references/requirement.h"

namespace Qavo {

void ItemSkinInformerBase::Describe(Fields<ItemSkinInformerBase>& fields) {
  using I = ItemSkinInformerBase;
  fields.Base<UIItem>()
      .Optional("selectedContainer", &I::selectedContainer)
      .Optional("unawailableContainer", &I::unawailableContainer)
      .Optional("unitTypeCaption", &I::unitTypeCaption)
      .Optional("progressSlider", &I::progressSlider)
      .Optional("progressText", &I::progressText)
      .Optional("taskCaptionText", &I::taskCaptionText)
      .Required("selectionToggle", &I::selectionToggle)
      .Required("selectCaption", &I::selectCaption)
      .Required("selectedCaption", &I::selectedCaption)
      .Operation("ChangeSelectionText", &I::ChangeSelectionText);
}

void ItemSkinInformerBase::Draw(bool worn, bool available, const IRequirement* requirement,
                                const std::string& kindKey) {
  // Set silently, because ChangeSelectionText is called directly below and should not run twice.
  selectionToggle->SetOnWithoutNotify(worn);
  // What is worn can't be switched off here.
  selectionToggle->interactable = !worn;
  ChangeSelectionText();

  // A requirement that is already met counts as no task, so an item that is met but not yet
  // available shows its kind.
  const bool hasTask = !available && requirement && !requirement->Check(payer);
  SetVisible(selectedContainer, available);
  SetVisible(unawailableContainer, hasTask);
  SetVisible(unitTypeCaption, !available && !hasTask);
  SetText(unitTypeCaption, Translate(kindKey));
  if (!hasTask) return;
  if (progressSlider) progressSlider->SetValue(static_cast<float>(requirement->Percent(payer)));
  SetText(progressText, requirement->Text(payer));
  SetText(taskCaptionText, requirement->Description());
}

void ItemSkinInformerBase::ChangeSelectionText() {
  SetVisible(selectCaption, !selectionToggle->IsOn());
  SetVisible(selectedCaption, selectionToggle->IsOn());
  // Draw also gets here for a worn item, so SelectSkin has to cope with an item that is already
  // selected.
  if (selectionToggle->IsOn()) SelectSkin();
}

}  // namespace Qavo
