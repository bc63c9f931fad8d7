/*
 * Turns authored settings into requests to TweenExtensions. Enabling a behaviour gives its records
 * their end callbacks and then may start them; that order matters, because a request carries a
 * copy of the callback. Disabling clears the callbacks and stops the tweens by object.
 */
#include "ui/tweens/tween_behaviour.h"

#include "engine/widgets/image.h"

namespace Qavo {

void TweenBase::Describe(Fields<TweenBase>& fields) {
  fields.Optional("use", &TweenBase::use)
      .Optional("time", &TweenBase::time)
      .Optional("delay", &TweenBase::delay)
      .Optional("cycles", &TweenBase::cycles)
      .Optional("mode", &TweenBase::mode)
      .Optional("object", &TweenBase::object);
}

void TweenBase::Play(TweenParameter parameter, Vec3 start, Vec3 target) const {
  TweenExtensions::Tween(object, OnEndTween, parameter, start, target, time, delay, mode, cycles);
}

void TweenScale::Describe(Fields<TweenScale>& fields) {
  fields.Base<TweenBase>()
      .Optional("id", &TweenScale::id)
      .Optional("startValue", &TweenScale::startValue)
      .Optional("targetValue", &TweenScale::targetValue)
      .Optional("setOnStart", &TweenScale::setOnStart);
}

// False covers both an unused record and a missing object; TweenBehaviour::Tween tells them apart
// by `use` and logs only the second.
bool TweenScale::Start() {
  if (!use) return false;
  // The number is kept for later starts, and the counter is shared by all scale records.
  if (id.empty()) id = std::to_string(idCounter++);
  if (!object) {
    Log::Error("Transform is null! Id Script is {}", id);
    return false;
  }
  // Shows the start value during the delay too; otherwise the object keeps its present scale until
  // the tween first writes to it.
  if (setOnStart) object->SetLocalScale(startValue);
  Play(TweenParameter::Scale, startValue, targetValue);
  return true;
}

void TweenPosition::Describe(Fields<TweenPosition>& fields) {
  fields.Base<TweenBase>()
      .Optional("startValue", &TweenPosition::startValue)
      .Optional("targetValue", &TweenPosition::targetValue);
}

bool TweenPosition::Start() {
  if (use) Play(TweenParameter::Position, startValue, targetValue);
  return use;
}

void TweenColor::Describe(Fields<TweenColor>& fields) {
  fields.Base<TweenBase>()
      .Optional("startValue", &TweenColor::startValue)
      .Optional("endValue", &TweenColor::endValue)
      .Optional("image", &TweenColor::image);
}

void TweenBehaviour::Describe(Fields<TweenBehaviour>& fields) {
  fields.Optional("tweenScale", &TweenBehaviour::tweenScale)
      .Optional("tweenPosition", &TweenBehaviour::tweenPosition)
      .Optional("tweenColor", &TweenBehaviour::tweenColor)
      .Optional("tweenOnStart", &TweenBehaviour::tweenOnStart)
      .Operation("Tween", &TweenBehaviour::Tween);
}

void TweenBehaviour::Tween() {
  ForEachRecord([this](TweenBase& record, std::string_view name) {
    if (!record.Start() && record.use) Log::Error("'{}' can't start {}", Owner()->name, name);
  });
}

void TweenBehaviour::OnEnabled() {
  ForEachRecord([this](TweenBase& record, std::string_view) {
    record.OnEndTween = {this, [this] { OnEndTween(); }};
  });
  if (tweenOnStart) Tween();
}

// Stopping goes by object, so with TweenAnimation it also ends a tween that other code began on
// the same one.
void TweenBehaviour::OnDisabled() {
  ForEachRecord([](TweenBase& record, std::string_view) {
    record.OnEndTween = {};
    record.Stop();
  });
}

// Absent records are skipped. Scale comes first, so when scale and position share an object,
// TweenAnimation takes the scale and drops the position. A new kind of record has to be listed
// here to be wired, started and stopped.
void TweenBehaviour::ForEachRecord(const std::function<void(TweenBase&, std::string_view)>& visit) {
  if (tweenScale) visit(*tweenScale, "tweenScale");
  if (tweenPosition) visit(*tweenPosition, "tweenPosition");
  if (tweenColor) visit(*tweenColor, "tweenColor");
}

}  // namespace Qavo
