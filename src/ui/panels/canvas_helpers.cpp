/*
 * Keeps canvases clear of screen cut-outs in two ways. CanvasMonoHelper resizes from the size it
 * started with. CanvasHelper anchors to the safe area, and its first live instance polls the
 * screen for all of them and raises the shared signals.
 */
#include "ui/panels/canvas_helpers.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace Qavo {
void CanvasMonoHelper::Describe(Fields<CanvasMonoHelper>& fields) {
  fields.Base<UIBase>()
      .Optional("canvasScaler", &CanvasMonoHelper::canvasScaler)
      .Optional("referenceResolution", &CanvasMonoHelper::referenceResolution);
}

void CanvasMonoHelper::Start() {
  horizontal = Screen::IsLandscape();
  startSizeDelta = rectTransform->SizeDelta();
  ApplySafeArea();
}

void CanvasMonoHelper::ApplySafeArea() {
  // Worked out from the starting size, so repeated calls do not add up: a safe area that begins at
  // (0, 40) takes 60 off the y side.
  const Vec2 sizeDelta = startSizeDelta - glm::abs(1.5f * Screen::SafeArea().Min());
  rectTransform->SetSizeDelta(sizeDelta);
  if (!canvasScaler || canvasScaler->mode != ScaleMode::ConstantPixelSize) return;
  const Vec2 scale = (Screen::Size() - glm::abs(sizeDelta * canvasScaler->scaleFactor)) / referenceResolution;
  canvasScaler->scaleFactor = horizontal ? scale.x : scale.y;
}

void CanvasMonoHelper::OnFrame() {
  if (!canvasScaler || Screen::IsLandscape() == horizontal) return;
  std::swap(referenceResolution.x, referenceResolution.y);
  ApplySafeArea();
  horizontal = !horizontal;
}

Vec2 CanvasHelper::GetCanvasSize() {
  return helpers.empty() ? Vec2(0) : helpers.front()->rectTransform->Size();
}

void CanvasHelper::ApplySafeArea() {
  const Area safe = Screen::SafeArea();
  // Anchors are fractions: on a screen 1920 high, a safe area that begins at 96 gives 0.05.
  rectTransform->SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

void CanvasHelper::OnCreated() {
  UIBase::OnCreated();
  // Only the first helper seeds the shared state, so that its first frame does not report a change
  // from zero.
  if (helpers.empty()) {
    lastResolution = Screen::Size();
    lastSafeArea = Screen::SafeArea();
    isLandscape = Screen::IsLandscape();
  }
  helpers.push_back(this);
}

void CanvasHelper::OnFrame() {
  if (helpers.front() != this) return;
  // The exchange returns the old area and stores the new one, so a change is acted on once.
  if (std::exchange(lastSafeArea, Screen::SafeArea()) != Screen::SafeArea()) {
    for (CanvasHelper* helper : helpers) helper->ApplySafeArea();
  }
  if (std::exchange(lastResolution, Screen::Size()) == Screen::Size()) return;
  const bool turned = std::exchange(isLandscape, Screen::IsLandscape()) != Screen::IsLandscape();
  // Off mobile each change of size is signalled, on mobile only a turn. Listeners already see the
  // new isLandscape.
  if (!Application::IsMobile()) {
    onResolutionChange();
  } else if (turned) {
    onOrientationChange();
  }
}

}  // namespace Qavo
