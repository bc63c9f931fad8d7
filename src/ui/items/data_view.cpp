/*
 * Fills a row of text widgets from a JSON object and runs a callback after the press tween of its
 * button.
 */
#include "ui/items/data_view.h"

namespace Qavo {

void DataView::Describe(Fields<DataView>& fields) {
  fields.Optional("dataTexts", &DataView::dataTexts).Optional("button", &DataView::button);
}

void DataView::Attach() {
  const TweenCallback finish(this, [this] {
    if (OnClick) OnClick();
  });
  button->onClick.Add(this, [this, finish] { TweenExtensions::TweenScale(button->Owner(), finish); });
}

void DataView::Set(const Json& values) const {
  for (size_t i = 0; const auto& [key, value] : values.Members()) {
    // Values beyond the last text are dropped, and texts beyond the last value keep what they
    // show.
    if (i < dataTexts.size()) SetText(dataTexts[i++], value.IsString() ? value.AsString() : value.Dump());
  }
}

}  // namespace Qavo
