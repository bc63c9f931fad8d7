/*
 * Ages the recorded points each late frame, drops those older than `time` and, while emitting,
 * puts the object's position in front. Both lists change together, so an index means the same
 * point in each.
 */
#include "engine/render/trail_renderer.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"

namespace Engine {

TrailRenderer::TrailRenderer() { endWidth = 0; }

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Base<RibbonRenderer>()
      .Optional("time", &TrailRenderer::time)
      .Optional("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() {
  points.clear();
  ages.clear();
}

void TrailRenderer::OnLateFrame() {
  for (float& age : ages) age += Time::Delta();
  while (!ages.empty() && ages.back() > time) {
    points.pop_back();
    ages.pop_back();
  }
  if (!emitting) return;
  const Vec3 position = Owner()->Position();
  // A resting object renews its newest point instead of piling up duplicates.
  if (!points.empty() && points.front() == position) {
    ages.front() = 0;
  } else {
    points.insert(points.begin(), position);
    ages.insert(ages.begin(), 0);
  }
}

void TrailRenderer::OnDisabled() {
  RibbonRenderer::OnDisabled();
  Clear();
}

}  // namespace Engine
