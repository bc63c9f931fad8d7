/*
 * Declares the outfit windows of the hangar and the rows within them. WindowEquipment owns the
 * list of rows, one for each customization slot, and passes a random choice on to all of them. The
 * skin selector stands apart from that list: it is a field of the window and talks to the skins by
 * messages.
 */
#pragma once

#include "battle/models/customization.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// Steps through the pieces of one outfit slot; made from [slot].
class ItemCustomizationSlot : public UIItem {
 public:
  static void Describe(Fields<ItemCustomizationSlot>& fields);
  void Init() override;
  void Initialize(const Parameters& parameters) override;
  void UpdateInfo();
  void Randomize();

  Handle<Text> kind, currentItem;
  Handle<Button> nextButton, previousButton;

 private:
  void Step(int direction);

  // Empty until Initialize, and perhaps after it, so its users test it first.
  Handle<ICustomizationSlot> slot;
};

// Steps through the hero's skins.
class SkinSelector : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<SkinSelector>& fields);
  std::string Description() const override { return "[UnitsLoader] " + Owner()->name; }
  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> title;
  Handle<Button> nextButton, previousButton;

 private:
  void Start() override;
};

// The outfit of the hero in the hangar.
class WindowEquipment : public Window {
 public:
  static void Describe(Fields<WindowEquipment>& fields);
  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> content;
  Handle<Button> randomButton;
  // Optional; when set, the window's Init subscribes it to the hub.
  Handle<SkinSelector> skinSelector;

 private:
  void Randomize();

  // Refilled on each ItemsInited, so a pointer to a row should not be kept beyond that.
  ItemList<ItemCustomizationSlot> items;
};

class WindowCloakroom : public Window {
 public:
  static void Describe(Fields<WindowCloakroom>& fields) {
    fields.Base<Window>().Operation("CloseWindow", &WindowCloakroom::CloseWindow);
  }
  void CloseWindow() { Show(false); }
};

}  // namespace Qavo::Shooter
