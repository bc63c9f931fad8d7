#pragma once

#include "engine/widgets/canvas.h"
#include "ui/ui_base.h"

namespace Qavo {

// Shrinks its rectangle away from a notch, and fits a constant-size canvas to what is left.
class CanvasMonoHelper : public UIBase {
 public:
  static void Describe(Fields<CanvasMonoHelper>& fields);

  void ApplySafeArea();

  Handle<CanvasScaler> canvasScaler;
  Vec2 referenceResolution{1080, 1920};  // its sides swap when the screen turns

 private:
  void Start() override;
  void OnFrame() override;

  Vec2 startSizeDelta{0};
  bool horizontal = false;
};

// Anchors its rectangle, whose parent covers the screen, to the safe area. The first one alive watches the
// screen.
class CanvasHelper : public UIBase {
 public:
  // Of the first helper's rectangle; zero without one.
  static Vec2 GetCanvasSize();
  static Vec2 GetSafeAreaSize() { return GetCanvasSize(); }

  void ApplySafeArea();

  static inline Signal<> onOrientationChange, onResolutionChange;
  static inline bool isLandscape = false;

 private:
  void OnCreated() override;
  void Start() override { ApplySafeArea(); }
  void OnFrame() override;
  void OnDestroyed() override { std::erase(helpers, this); }

  static inline std::vector<CanvasHelper*> helpers;
  static inline Vec2 lastResolution{0};
  static inline Area lastSafeArea;
};

}  // namespace Qavo
