#pragma once

#include "core/formats/text_format.h"
#include "core/interfaces/ui.h"
#include "core/references/lookup.h"
#include "core/registry/orvane_base.h"
#include "engine/prelude.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "ui/click_sound.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo {

class IMainCamera;
class IResourcesLoader;
class ISounds;
class ITweenAnimation;

// A player record of the type Tutorials. While the main one is unfinished, Escape closes no window.
class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual bool IsCompleted() const = 0;
};

// These do nothing for an absent widget, so an optional link needs no test.
void SetText(Text* label, std::string text);
// Keeps the picture it had, and answers false, when there is no sprite at the path.
bool SetSprite(Image* image, std::string_view path);
void SetVisible(SceneObject* object, bool visible);
void SetVisible(const Component* component, bool visible);

// The base of windows, items, panels and controls.
class UIBase : public OrvaneBase {
 public:
  static void Describe(Fields<UIBase>& fields);

  // Runs when the component is created, with its links set. An override calls the base.
  virtual void Init();

  // Of the rectangle's size delta.
  float Width() const { return rectTransform->SizeDelta().x; }
  float Height() const { return rectTransform->SizeDelta().y; }

  // Null in a game that has no such tutorial.
  template <class T = ITutorial>
  T* Tutorial() const {
    const DataCollection* tutorials = GetDatas(ReferenceType::Tutorials);
    return tutorials && tutorials->Contains(dataTutorialId) ? tutorials->GetItem<T>(dataTutorialId) : nullptr;
  }

  // A click on `button` plays the press tween, then `sound`, then does `work`: a lambda, or a method of this
  // class. The work is dropped if the button is hidden meanwhile. To act at once, use
  // button->onClick.Add(this, work).
  template <class Work>
  void OnPress(Button* button, Work work, int sound = kClickSound) {
    BindPress(button, Bound(work), sound);
  }

  // Runs `refresh`, a lambda or a method of this class, now and after every change of a player record, a
  // collection or a bonus summary. It ends with this component, or with OnChangedItem.Remove(this). Null is
  // ignored.
  template <class Record, class Refresh>
  void Watch(const Record& record, Refresh refresh) {
    if (!record) return;
    const std::function<void()> action = Bound(refresh);
    if constexpr (requires { record->OnChangedItem; }) {
      record->OnChangedItem.Add(this, action);
    } else if constexpr (requires { record->OnChangedCollection; }) {
      record->OnChangedCollection.Add(this, action);
    } else {
      record->OnChanged.Add(this, action);
    }
    action();
  }

  Handle<Rect> rectTransform;
  bool inited = false;
  std::string dataTutorialId = "tutorials.main";

  // Include the interface's header to call one.
  Service<ITweenAnimation> morvex{StaticType::Morvex};
  Service<ISounds> sounds{StaticType::Sounds};
  Service<IMainCamera> mainCamera{StaticType::MainCamera};
  Service<IResourcesLoader> resourcesLoader{StaticType::ResourcesLoader};

 protected:
  void OnCreated() override { Init(); }

  static std::function<void()> Bound(std::function<void()> work) { return work; }
  template <class R, class T>
  std::function<void()> Bound(R (T::*method)()) {
    return [self = static_cast<T*>(this), method] { (self->*method)(); };
  }

 private:
  void BindPress(Button* button, std::function<void()> work, int sound);
};

}  // namespace Qavo
