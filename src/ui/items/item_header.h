#pragma once

#include "ui/controls/buttons.h"
#include "ui/items/ui_item.h"

namespace Qavo {

// A caption with a button to a page.
class ItemHeader : public UIItem {
 public:
  static void Describe(Fields<ItemHeader>& fields);

  // [text key, Page]. Without a page the button is hidden.
  void Initialize(const Parameters& parameters) override;
  Button* HeaderButton() const { return button->button; }

  Handle<UIButtonSetPage> button;
  Handle<Text> text;
};

// Makes an ItemHeader under `root` when it starts.
class PanelHeader : public UIBase {
 public:
  static void Describe(Fields<PanelHeader>& fields);

  Button* GetButtonObject() const { return header ? header->HeaderButton() : nullptr; }

  Handle<SceneObject> root;
  std::string key = "window_shop_title";
  Page page = Page::Main;
  Handle<ItemHeader> header;

 private:
  void Start() override;
};

}  // namespace Qavo
