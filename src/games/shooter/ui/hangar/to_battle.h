#pragma once

#include "battle/control/game_modes.h"
#include "core/interfaces/entity.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// Asks for a match of its mode, once, until the hangar's page comes back.
class ButtonToBattle : public UIBase, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<ButtonToBattle>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void ToBattle() { Request({gameMode, true}); }
  void ToBattleWith(int players) { Request({players, gameMode, true}); }

  Handle<Button> button;
  bool hideOnStart = true;
  GameMode gameMode = GameMode::Solo;

 private:
  void Start() override;
  void Request(const Parameters& parameters);
};

// Shows from the hangar's page on, until a match or the choice of one begins.
class DelPageSwitcher : public Window {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;
};

// A map, made from [map]. Its toggle keeps the map in the draw for the next match.
class ItemMap : public UIItem {
 public:
  static void Describe(Fields<ItemMap>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> image;
  Handle<Text> title;
  Handle<Toggle> toggle;

 private:
  Handle<IMapEntity> mapEntity;
};

class WindowMode : public Window {
 public:
  static void Describe(Fields<WindowMode>& fields) {
    fields.Base<Window>().Required("mapsRoot", &WindowMode::mapsRoot);
  }

  Handle<SceneObject> mapsRoot;

 private:
  void AfterShow(const Parameters& parameters) override;

  ItemList<> items;
};

class WindowGlobalMap : public Window {
 public:
  static void Describe(Fields<WindowGlobalMap>& fields) {
    fields.Base<Window>().Optional("startBattleButton", &WindowGlobalMap::startBattleButton);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> startBattleButton;
};

// The map's picture, the progress of its loading, and tips in turn.
class WindowLoading : public Window {
 public:
  static void Describe(Fields<WindowLoading>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Show(bool show, const Parameters& parameters = {}) override;

  Handle<Text> title, tip, percentText;
  Handle<Image> percentImage, mapImage;
  float linger = 0;  // seconds that it stays over a loaded map, so that a quick load is more than a flash

 private:
  void ShowProgress(float fraction);

  bool isOnScreen = false;  // tips go on while it is set
  RoutineHandle lingering;
};

}  // namespace Qavo::Shooter
