#pragma once

#include <utility>

#include "core/interfaces/ui.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasScaler;
class Rect;
}  // namespace Engine

namespace Qavo {

class Instantiator;

// When the hub replaces its UI part: after a scene has loaded, or when Base, Battle or LoadingScreen is
// requested.
NAMED_ENUM(UIInstantiateMode, None = 0, SceneLoading = 1, PageChanging = 2);

// The hub: passes every message on to its subscribers, keeps the current page and the page shown, and creates
// the UI part (a folder of window templates) that goes with it. A new part starts after the SetPage that
// caused it, so the windows that are to show first must not hide on start.
class UIMain : public Component, public Sender, public IUI {
 public:
  static void Describe(Fields<UIMain>& fields);

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  SceneObject* Root() const override { return root ? root.Get() : Owner(); }
  Page CurrentPage() const override { return currentPage; }
  Page ShownPage() const override { return shownPage; }
  Page PageShownBefore() const override { return shownBefore; }
  float K() const override;
  Canvas* GetCanvas() const override { return canvas; }
  Vec2 ReferencedResolution() const override { return referenceResolution; }
  std::optional<Parameters> TakeUnshownWarning() override {
    return std::exchange(unshownWarning, std::nullopt);
  }

  // Makes the part in that folder the current one.
  void Instantiate(const std::string& path);

  UIInstantiateMode mode = UIInstantiateMode::SceneLoading;
  std::string pathToLoading = "UI/Parts/Loading";
  std::string pathToBase = "UI/Parts/Base";
  std::string pathToBattle = "UI/Parts/Battle";
  std::string pathToCommon = "UI/Parts/Common";  // made once, with the first base part of PageChanging
  Handle<Canvas> canvas;
  Handle<CanvasScaler> canvasScaler;
  Handle<SceneObject> root;
  Vec2 referenceResolution{1920, 1080};
  // For a scaler of constant pixel size: keep it fitted to the screen's height (`portrait`) or width.
  bool isFixedResolution = true;
  bool portrait = true;
  int trailEffect = -1;  // follows the finger

 protected:
  void OnCreated() override;
  void Start() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SetPage(Page page);
  void SetPage(Page page, const Parameters& cause);
  void RequestPage(const Parameters& parameters);
  // The one way out for SetPage: it notes the page shown, then tells the subscribers.
  void Show(const Parameters& parameters);
  void NoteShown(Page page);
  void FitScale();
  void CreateTrail();
  void MoveTrail();

  Page currentPage = Page::None;
  Page shownPage = Page::None;
  Page shownBefore = Page::None;
  std::string currentPath;
  bool isCommonInstantiated = false;
  std::optional<Parameters> unshownWarning;
  Handle<Rect> trail;
  Handle<Instantiator> instantiator;
};

}  // namespace Qavo
