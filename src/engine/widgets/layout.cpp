#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"

namespace Engine {
namespace {

// Layouts that keep resizing each other are cut off after this many rounds, and go on in the next flush.
constexpr int kMostRounds = 12;

std::vector<LayoutSource*> sources;
std::vector<Handle<SceneObject>> pending, running;
bool flushing = false;
int runCount = 0;

template <class T>
T* FindEnabled(const SceneObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->Enabled() ? component : nullptr;
}

bool IsIgnored(const SceneObject& object) {
  const auto* element = FindEnabled<LayoutElement>(object);
  return element && element->ignore;
}

std::optional<float> ContentOf(const SceneObject& object, int axis) {
  for (Component* component : object.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component);
    if (!source || !source->Enabled()) continue;
    if (const auto length = source->ContentSize(axis)) return length;
  }
  return std::nullopt;
}

void Run(SceneObject& root) {
  ++runCount;
  const auto* fitter = FindEnabled<ContentFitter>(root);
  auto* group = FindEnabled<LayoutGroup>(root);
  for (const int axis : {0, 1}) {
    if (fitter && fitter->Fits(axis)) fitter->GetRect().DriveSize(axis, Layout::PreferredSize(root, axis));
    if (group) group->Arrange(axis);
  }
}

}  // namespace

void Layout::Invalidate(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent() && FindEnabled<LayoutGroup>(*root->Parent()) && !IsIgnored(*root))
    root = root->Parent();
  if (!FindEnabled<LayoutGroup>(*root) && !FindEnabled<ContentFitter>(*root)) return;
  const auto isRoot = [&](const SceneObject* other) { return other == root; };
  if (std::none_of(pending.begin(), pending.end(), isRoot)) pending.emplace_back(root);
}

void Layout::Flush() {
  if (flushing) return;
  flushing = true;
  Canvas::FitAll();
  for (LayoutSource* source : sources) {
    if (source->TakeChange()) source->InvalidateLayouts();
  }
  for (int round = 0; round < kMostRounds && !pending.empty(); ++round) {
    running.swap(pending);
    for (SceneObject* root : running) {
      if (root && root->Active()) Run(*root);
    }
    running.clear();
  }
  flushing = false;
}

float Layout::PreferredSize(SceneObject& object, int axis) {
  const auto* element = FindEnabled<LayoutElement>(object);
  if (element && element->preferred[axis] >= 0) return std::max(element->min[axis], element->preferred[axis]);
  const float length = ContentOf(object, axis).value_or(Rect::Of(&object)->OwnSize(axis));
  return std::max(element ? element->min[axis] : 0, length);
}

Layout::Demand Layout::DemandOf(Rect& rect, int axis) {
  const SceneObject& object = *rect.Owner();
  const auto* element = FindEnabled<LayoutElement>(object);
  const auto* fitter = FindEnabled<ContentFitter>(object);
  Demand demand{
      .min = element ? element->min[axis] : 0, .flexible = element ? element->flexible : 0, .fixed = true};
  if ((element && element->preferred[axis] >= 0) || (fitter && fitter->Fits(axis))) {
    demand.length = PreferredSize(*rect.Owner(), axis);
  } else if (rect.OwnSize(axis) > 0) {
    demand.length = rect.OwnSize(axis);
  } else {
    const auto content = ContentOf(object, axis);
    demand.length = content.value_or(0);
    demand.fixed = false;
    if (!content && demand.flexible == 0 && demand.min == 0) demand.flexible = 1;
  }
  demand.length = std::max(demand.length, demand.min);
  return demand;
}

int Layout::RunCount() { return runCount; }

void LayoutSource::OnEnabled() {
  slot = sources.size();
  sources.push_back(this);
  InvalidateLayouts();
}

void LayoutSource::OnDisabled() {
  sources[slot] = sources.back();
  sources[slot]->slot = slot;
  sources.pop_back();
  InvalidateLayouts();
}

void LayoutSource::InvalidateLayouts() const { Layout::Invalidate(*Owner()); }

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Optional("min", &LayoutElement::min)
      .Optional("preferred", &LayoutElement::preferred)
      .Optional("flexible", &LayoutElement::flexible)
      .Optional("ignore", &LayoutElement::ignore);
}

bool LayoutElement::TakeChange() {
  // Invalidating an ignored object stops at it, but the group has a gap to close.
  if (Differs(seenIgnore, ignore) && Owner()->Parent()) Layout::Invalidate(*Owner()->Parent());
  return Differs(seen, {min, preferred, flexible});
}

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
  fields.Optional("horizontal", &ContentFitter::horizontal).Optional("vertical", &ContentFitter::vertical);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Optional("padding", &LayoutGroup::padding).Optional("align", &LayoutGroup::align);
}

void LayoutGroup::OnChildrenChanged() { InvalidateLayouts(); }

const std::vector<Rect*>& LayoutGroup::Members() const {
  members.clear();
  for (SceneObject* child : Owner()->Children()) {
    // Hidden children get their Rect too: it is what tells the group when they are shown.
    Rect* rect = Rect::Of(child);
    if (child->ActiveSelf() && !IsIgnored(*child)) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::LeadingShare(int axis) const {
  const Vec2 point = SpanOf(align).Middle();
  return axis == 0 ? point.x : 1 - point.y;
}

float LayoutGroup::InnerSize(int axis) const { return (GetRect().Size() - padding.Total())[axis]; }

void LayoutGroup::Put(Rect& member, int axis, float offset, float length) const {
  member.DriveSize(axis, length);
  member.DrivePlace(axis,
                    axis == 0 ? padding.left + offset : GetRect().Height() - padding.top - offset - length);
  if (auto* nested = FindEnabled<LayoutGroup>(*member.Owner())) nested->Arrange(axis);
}

}  // namespace Engine
