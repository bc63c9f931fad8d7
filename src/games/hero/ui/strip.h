#pragma once

#include "engine/widgets/layout.h"
#include "engine/widgets/toggle.h"
#include "ui/items/ui_item.h"
#include "ui/panels/drag_snapper.h"
#include "ui/window.h"

namespace Qavo::Hero {

// What the galleries of skins and of tower grades share: a row of cells with arrows, and one detail item.

class StripCell : public UIItem {
 public:
  static void Describe(Fields<StripCell>& fields);

  // Tells the hub of its record, with ItemClick.
  void OnItemClick();
  void Select();

  Handle<Image> icon, darkIcon, shoreImage;
  Handle<SceneObject> lockedBG, usedSkinCheckIcon;
  Handle<Toggle> toggle;
  Color lockShoreColor{0, 0, 0, 0.88f}, unlockShoreColor{0, 0, 0, 0.42f};

 protected:
  void Draw(std::string_view iconPath, bool available, bool checked);
  virtual void SendClick() = 0;
};

class StripWindow : public Window {
 public:
  static void Describe(Fields<StripWindow>& fields);

  void OnScrollLeftSkins() { SelectCell(currentItem - 1); }
  void OnScrollRightSkins() { SelectCell(currentItem + 1); }

  Handle<DragSnapper> dragger;
  Handle<SceneObject> cellsPlacer, informerPlacer;
  Handle<ToggleGroup> toggleGroup;
  Handle<LayoutElement> placeLayoutElement;  // kept at least 0.9 of the screen wide

 protected:
  void OnFrame() override;
  void AfterHide(const Parameters& parameters) override;

  // Gives each record a cell, which it keeps from then on, and puts the cells in the records' order.
  template <class Records>
  void ShowCells(UIItemType type, const Records& records) {
    order.clear();
    for (const auto& record : records) {
      Handle<StripCell>& cell = cells[record->id];
      if (!cell) cell = Create<StripCell>(type, cellsPlacer, {record, toggleGroup});
      cell->Owner()->SetAsLastSibling();
      order.push_back(record->id);
    }
  }

  int IndexOf(const std::string& recordId) const;
  // Held to the ends of the row.
  void SelectCell(int index);

  int currentItem = 0;

 private:
  std::map<std::string, Handle<StripCell>> cells;  // by record id
  std::vector<std::string> order;
};

}  // namespace Qavo::Hero
