#pragma once

#include "games/farm/data/slot.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

// The menu buttons with their notifications, and the rain's indicator.
class WindowTopRight : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowTopRight>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> btnCrops, btnShop, btnDaily, btnTasks, btnCloud, btnSettings;
  Handle<Text> cloudValue, cloudTime;
  Handle<SceneObject> cloudTimeIcon;          // shown while it rains
  Handle<SceneObject> shopBadge, dailyBadge;  // shown from a notification until the button is pressed
  int soundNotification = -1;

 private:
  void OnFrame() override;
  void UpdateCloudBonus();
  void Notify(SceneObject* badge);

  bool bonusActiveRain = false;
};

// The way to the market, the switch between collecting and sowing, and the number of seeds a tap buys.
class WindowBotLeft : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowBotLeft>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> btnMarket, modeButton, pcmModeButton;
  Handle<Text> pcmModeButtonText;
  Handle<SceneObject> hint;  // points a new farmer to the mode button
  float hintSeconds = 30;    // how long it points, at most, before it leaves the choice to the farmer

 private:
  void OnFrame() override;
  void OnChangePCMMode();
  void UpdateHint();

  GardenMode mode = GardenMode::Income;
  PlantCountMode pcmMode = PlantCountMode::PCM_1;
  float hintShown = 0;  // seconds
  bool sowingSeen = false;
};

}  // namespace Qavo::Farm
