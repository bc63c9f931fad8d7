#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "ui/items/ui_item.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// The menu of a match, which goes on behind it.
class WindowBattleMenu : public Window {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void AfterShow(const Parameters& parameters) override;
  void Request(std::string_view command, Message message, const Parameters& parameters);
};

// One line for a few seconds. A new one replaces it.
class WindowAnnoncement : public Window {
 public:
  static void Describe(Fields<WindowAnnoncement>& fields);
  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> label;
  float time = 3;  // seconds
};

// The toast for a scored action: BattleAchieveRequest [text key, points].
class WindowBattleAchievements : public Window {
 public:
  static void Describe(Fields<WindowBattleAchievements>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> action, points;
  Handle<CanvasGroup> group;

 private:
  void Start() override;
  Routine ShowRoutine(float timer);
};

class ItemFrag : public UIItem {
 public:
  static void Describe(Fields<ItemFrag>& fields) { fields.Required("toggle", &ItemFrag::toggle); }
  void Initialize(const Parameters&) override {}
  void On(bool value) { toggle->SetOn(value); }

  Handle<Toggle> toggle;
};

// The player's level within the match, with a mark for each frag that it takes.
class WindowBattleRankSystem : public Window {
 public:
  static void Describe(Fields<WindowBattleRankSystem>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void SetFrags(int newLevel, int frags);
  void SetFrag(int frag);

  Handle<SceneObject> grid;
  Handle<Text> level;

 private:
  void Initialize() override;

  ItemList<ItemFrag> items;
  int shownLevel = 0;  // written again in another language
};

// A one-line banner; BattleInformation without a text takes it away.
class WindowBattleInformation : public Window {
 public:
  static void Describe(Fields<WindowBattleInformation>& fields) {
    fields.Base<Window>().Required("label", &WindowBattleInformation::label);
  }
  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> label;

 private:
  void Start() override;
};

// Also shows and hides on ShowWindowRequest [bool].
class WindowCamera : public Window {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;
};

class PanelPlayers : public UIBase {};

}  // namespace Qavo::Shooter
