/*
 * Shows one resource in the bar and keeps its amount current. Init binds the button, Initialize
 * binds the row to a resource and may run again for another one, and Refresh redraws the amount.
 */
#include "ui/items/item_resource_counter.h"

#include "core/data/data_values.h"
#include "core/formats/number_format.h"

namespace Qavo {

void ItemResourceCounter::Describe(Fields<ItemResourceCounter>& fields) {
  fields.Base<UIBase>()
      .Required("icon", &ItemResourceCounter::icon)
      .Required("value", &ItemResourceCounter::value)
      .Required("button", &ItemResourceCounter::button)
      .Optional("plus", &ItemResourceCounter::plus);
}

void ItemResourceCounter::Init() {
  UIItem::Init();
  // The resource is read at the press, so one handler serves whichever resource the row shows by
  // then.
  OnPress(button, [this] { Hub::RequestPage(resource->Reference()->pageOnClick); });
}

void ItemResourceCounter::Initialize(const Parameters& parameters) {
  // A reused row must let go of its former resource, or changes of that one would still refresh
  // it.
  if (resource) resource->OnChangedItem.Remove(this);
  resource = parameters.Get<DataResource*>();
  Owner()->name = resource->referenceId;
  Owner()->SetSiblingIndex(Int(parameters));
  SetSprite(icon, resource->Reference()->Icon());
  const bool hasPage = resource->Reference()->pageOnClick != Page::None;
  button->SetEnabled(hasPage);
  SetVisible(plus, hasPage);
  // Set before watching, so that Refresh compares amounts of the same resource. Going from a
  // resource with 10 to one with 500 is no growth and must not pop the icon.
  shown = resource->value;
  Watch(resource, &ItemResourceCounter::Refresh);
}

void ItemResourceCounter::Refresh() {
  if (resource->value > shown) TweenExtensions::TweenScale(icon->Owner(), {}, 1.3f, 0.1f);
  shown = resource->value;
  value->text = ToFormatNumber(shown);
}

}  // namespace Qavo
