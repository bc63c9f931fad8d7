/*
 * Turns each reported ray into line renderers that move. Launch reuses a streak whose line is
 * disabled, or adds one, and OnFrame advances the enabled ones until their tail has passed the
 * hit. Disabling the line is what frees a streak, so there is no separate list of spares.
 */
#include "battle/weapons/tracer.h"

#include "engine/render/line_renderer.h"

namespace Qavo {

void Tracer::Describe(Fields<Tracer>& fields) {
  fields.Optional("color", &Tracer::color)
      .Optional("width", &Tracer::width)
      .Optional("length", &Tracer::length)
      .Optional("speed", &Tracer::speed)
      .Optional("pellets", &Tracer::pellets)
      .Optional("fan", &Tracer::fan);
}

void Tracer::Show(Vec3 from, Vec3 to) {
  Launch(from, to);
  for (int i = 1; i < pellets; ++i)
    Launch(from, to + Random::InsideUnitSphere() * fan * glm::distance(from, to));
}

void Tracer::Launch(Vec3 from, Vec3 to) {
  auto spare = std::ranges::find_if(streaks, [](const Streak& streak) { return !streak.line->Enabled(); });
  if (spare == streaks.end()) {
    auto* line = SceneObject::Create("Streak", Owner())->AddComponent<LineRenderer>();
    line->startWidth = width / 3;
    line->endWidth = width;
    line->startColor = color.WithAlpha(0.3f);
    line->endColor = color;
    spare = streaks.insert(streaks.end(), {line});
  }
  // A streak starts half its length out, so that its first drawing is already a visible line: 2
  // units with a length of 4, or the whole way to a nearer hit.
  const float distance = glm::distance(from, to);
  *spare = {spare->line, {from, Normalized(to - from)}, distance, std::min(distance, length / 2)};
  spare->line->SetEnabled(true);
  Draw(*spare);
}

void Tracer::Draw(const Streak& streak) const {
  // Both ends are clamped to the ray. With length 4 and a hit at 10, a streak that has flown 12 is
  // drawn from 8 to 10, and it is over at 14.
  streak.line->points = {streak.ray.At(std::max(0.f, streak.flown - length)),
                         streak.ray.At(std::min(streak.flown, streak.distance))};
}

void Tracer::OnFrame() {
  for (Streak& streak : streaks) {
    if (!streak.line->Enabled()) continue;
    streak.flown += speed * Time::Delta();
    streak.flown - length < streak.distance ? Draw(streak) : streak.line->SetEnabled(false);
  }
}

void Tracer::OnDisabled() {
  for (const Streak& streak : streaks)
    if (streak.line) streak.line->SetEnabled(false);
}

}  // namespace Qavo
