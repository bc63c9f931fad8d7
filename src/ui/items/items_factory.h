#pragma once

#include "core/types/ui_item_type.h"
#include "engine/base/parameters.h"
#include "engine/prelude.h"
#include "engine/scene/component.h"

namespace Qavo {

class IUIItem;

// The input element of an option row.
NAMED_ENUM(OptionElement, Dropdown = 0, Slider = 1, Toggle = 2, Textbox = 3, TextField = 4);

// Makes list items from the templates "UI/Items/ItemType/<kind>" and "UI/Items/OptionElement/<element>".
class ItemsFactory : public Component {
 public:
  static void Describe(Fields<ItemsFactory>& fields) {
    fields.Optional("pathToItems", &ItemsFactory::pathToItems);
  }

  // The item is initialised with the parameters. Null, with an error, when there is no template or no item in
  // it.
  IUIItem* Create(UIItemType type, SceneObject* parent, const Parameters& parameters = {});
  IUIItem* Create(OptionElement type, SceneObject* parent, const Parameters& parameters = {});

  static inline Handle<ItemsFactory> Instance;
  std::string pathToItems = "UI/Items";

 private:
  void OnCreated() override;
  IUIItem* Create(const std::string& path, UIItemType type, SceneObject* parent,
                  const Parameters& parameters);
};

// Through the live factory. `kind` is a UIItemType or an OptionElement.
template <class T = IUIItem, class Kind>
T* Create(Kind kind, SceneObject* parent, const Parameters& parameters = {}) {
  return ItemsFactory::Instance ? dynamic_cast<T*>(ItemsFactory::Instance->Create(kind, parent, parameters))
                                : nullptr;
}

}  // namespace Qavo
