#pragma once

#include "engine/widgets/control.h"

namespace Engine {

class Image;

// A value in a range, shown by a filled image and a handle that runs along its parent. Without a handle it is
// a bar that only shows the value.
class Slider : public Control, public IDragHandler {
 public:
  static void Describe(Fields<Slider>& fields);
  Slider() { pressScale = 1; }

  float Value() const { return value; }
  void SetValue(float newValue);  // clamped; `onValueChanged` fires on a real change
  void SetValueWithoutNotify(float newValue);

  float NormalizedValue() const;
  void SetNormalizedValue(float share);

  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);

  bool CatchesPointer() const override { return WantsPress(); }

  bool wholeNumbers = false;
  BoundEvent<float> onValueChanged;

 private:
  void OnCreated() override;
  bool WantsPress() const override { return static_cast<bool>(handle); }
  bool WantsDrag(const PointerEvent&) const override { return WantsPress() && IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Handle<Image> fill;
  Handle<Rect> handle;
};

}  // namespace Engine
