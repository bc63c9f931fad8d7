/*
 * Holds a number within a range and mirrors it in a fill image and a handle. Drags, presses and
 * range changes end in SetValue, which leaves clamping and display to SetValueWithoutNotify and
 * then tells listeners of a real change.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/widgets/image.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
  fields.Base<Control>()
      .Optional("value", &Slider::value)
      .Optional("min", &Slider::minValue)
      .Optional("max", &Slider::maxValue)
      .Optional("wholeNumbers", &Slider::wholeNumbers)
      .Optional("fill", &Slider::fill)
      .Optional("handle", &Slider::handle)
      .Optional("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnCreated() {
  Control::OnCreated();
  // Brings the loaded value into range and shows it, without telling listeners.
  SetValueWithoutNotify(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // NaN would pass through the clamp and then differ from itself, so each SetValue would count as
  // a change.
  if (std::isnan(newValue)) return;
  // std::clamp needs ordered bounds: with min 5 and max 3 the upper bound becomes 5, and so does
  // the value.
  value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
  const Vec2 place(NormalizedValue(), 0.5f);
  if (fill) fill->fillAmount = place.x;
  if (handle) handle->SetAnchors(place, place);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged(value);
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetNormalizedValue(float share) { SetValue(glm::mix(minValue, maxValue, share)); }

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  // Narrowing 0..10 to 0..5 turns a value of 8 into 5 and fires; an unchanged value still has its
  // handle placed anew.
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect* track = handle ? handle->ParentRect() : nullptr;
  if (!track || track->Width() <= 0 || !IsInteractable()) return;
  // The pivot turns a local x into a share from the left edge: 50 on a track 200 wide with pivot
  // 0.5 gives 0.25 + 0.5 = 0.75. Shares outside 0..1 are clamped later.
  SetNormalizedValue(track->ToLocal(event.position).x / track->Width() + track->Pivot().x);
}

}  // namespace Engine
