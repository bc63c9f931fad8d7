/*
 * Binds an icon and a text to the player record named by a type and an id. Start looks the record
 * up and watches it, and Refresh redraws from it.
 */
#include "ui/items/item_reference_drawer.h"

#include "core/formats/number_format.h"

namespace Qavo {

void ItemReferenceUniversalDrawer::Describe(Fields<ItemReferenceUniversalDrawer>& fields) {
  using Self = ItemReferenceUniversalDrawer;
  fields.Base<UIBase>()
      .Optional("referenceType", &Self::referenceType)
      .Optional("referenceId", &Self::referenceId)
      .Optional("icon", &Self::icon)
      .Optional("text", &Self::text);
}

void ItemReferenceUniversalDrawer::Start() {
  data = GetData(referenceType, referenceId);
  Watch(data, &ItemReferenceUniversalDrawer::Refresh);
}

void ItemReferenceUniversalDrawer::Refresh() {
  // A reference that is no ReferenceIcon leaves the icon's sprite as it is, while the amount is
  // still updated.
  if (const auto* reference = dynamic_cast<ReferenceIcon*>(data->Reference()))
    SetSprite(icon, reference->Icon());
  SetText(text, ToText(data->AmountValue()));
}

}  // namespace Qavo
