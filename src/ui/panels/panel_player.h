#pragma once

#include "ui/items/ui_item.h"

namespace Qavo {

// The resources bar. Each resource gets an item of the kind that its design record names, made with
// [DataResource, index in the bar]. Main and Base bring the default filter back.
class PanelPlayer : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelPlayer>& fields) {
    fields.Required("resourcesRoot", &PanelPlayer::resourcesRoot);
  }

  void Reaction(Message message, const Parameters& parameters = {}) override;
  // Shows exactly these resources, in this order; every visible one for an empty list.
  void Set(std::vector<std::string> filter);

  static inline Handle<PanelPlayer> Instance;  // the one created last
  Handle<SceneObject> resourcesRoot;

 private:
  void OnCreated() override;
  void Start() override;
  void ShowDefault();

  std::map<std::string, Handle<IUIItem>> resourceItems;
};

}  // namespace Qavo
