#pragma once

#include "core/types/ui_item_type.h"
#include "ui/items/items_factory.h"
#include "ui/ui_base.h"

namespace Qavo {

// An entry of a list on the screen, made by the item factory.
class IUIItem {
 public:
  virtual ~IUIItem() = default;

  virtual int ID() const = 0;
  virtual void SetID(int id) = 0;
  virtual UIItemType ItemType() const = 0;
  // With the creator's parameters; a list may call it again to reuse the item.
  virtual void Initialize(const Parameters& parameters) = 0;
  virtual void Move(int index) = 0;
  virtual void DestroySelf() = 0;
  virtual Rect* GetRect() const = 0;
};

using IUIItemRect = IUIItem;

// All of an item but Initialize. Layout groups place items, so few need Move.
class UIItem : public UIBase, public IUIItem {
 public:
  int ID() const override { return id; }
  void SetID(int newId) override { id = newId; }
  UIItemType ItemType() const override { return itemType; }
  void Move(int) override {}
  // It leaves the screen and its layout at once.
  void DestroySelf() override;
  Rect* GetRect() const override { return rectTransform; }

  int id = 0;
  UIItemType itemType{};  // the factory sets the kind it was asked for
};

// The items that a screen has made, in order:
//   rows.Clear();
//   for (auto* offer : offers) rows.Add(UIItemType::ItemShop, content, {offer});
template <class T = IUIItem>
class ItemList {
 public:
  // Null, and nothing added, when the factory makes no such item.
  T* Add(UIItemType type, SceneObject* parent, const Parameters& parameters = {}) {
    T* item = Create<T>(type, parent, parameters);
    if (item) items.emplace_back(item);
    return item;
  }

  // Destroys them.
  void Clear() {
    for (const Handle<T>& item : std::exchange(items, {})) {
      if (item) item->DestroySelf();
    }
  }

  T* operator[](size_t index) const { return index < items.size() ? items[index].Get() : nullptr; }
  size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<Handle<T>> items;
};

// A placeholder row for a list that waits for its contents.
class ItemWaiting : public UIItem {
 public:
  void Initialize(const Parameters&) override {}
};

}  // namespace Qavo
