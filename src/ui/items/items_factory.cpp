/*
 * Turns a kind into a template path, instantiates the template under a parent and initialises the
 * item found on it. Both public Create overloads end in the private one, and the live factory is
 * reached through Instance, which is set on creation.
 */
#include "ui/items/items_factory.h"

#include "ui/items/ui_item.h"

namespace Qavo {

void ItemsFactory::OnCreated() {
  Instance = this;
  Owner()->KeepAcrossScenes();
}

IUIItem* ItemsFactory::Create(UIItemType type, SceneObject* parent, const Parameters& parameters) {
  return Create(fmt::format("{}/ItemType/{}", pathToItems, type), type, parent, parameters);
}

IUIItem* ItemsFactory::Create(OptionElement type, SceneObject* parent, const Parameters& parameters) {
  // Option elements all carry the same item kind; the element only picks the template.
  return Create(fmt::format("UI/Items/OptionElement/{}", type), UIItemType::ItemOptionElement, parent,
                parameters);
}

IUIItem* ItemsFactory::Create(const std::string& path, UIItemType type, SceneObject* parent,
                              const Parameters& parameters) {
  const SceneObject* source = Resources::LoadTemplate(path);
  if (!source) {
    Log::Error("{}: Path '{}' is not found", Owner()->name, path);
    return nullptr;
  }
  SceneObject* object = Instantiate(source, parent);
  object->name = source->name;
  auto* item = object->GetComponent<IUIItem>();
  if (!item) {
    Log::Error("{}: Type of 'IItems' in path '{}' is not found", Owner()->name, path);
    return nullptr;
  }
  // The kind is set before Initialize, which may read it, as ItemPriceView does for its object's
  // name.
  if (auto* plain = dynamic_cast<UIItem*>(item)) plain->itemType = type;
  item->Initialize(parameters);
  return item;
}

}  // namespace Qavo
