#pragma once

#include "core/data/data_offers.h"
#include "engine/widgets/toggle.h"
#include "games/hero/data/records.h"
#include "ui/window.h"

namespace Qavo::Hero {

// The wheel of skins: a light chases round a ring of sectors and stops on the prize. Every showing deals
// the loot box's rewards anew. Only a spin that ends is paid for.
class WindowFortuneHero : public Window {
 public:
  static void Describe(Fields<WindowFortuneHero>& fields);

  void Init() override;

  Handle<Button> closeButton, startFortune, adsButton;
  Handle<Text> rollCostText, rollInAmountText;
  Handle<SceneObject> rollInInfoPlace;  // while the coins are too few
  Handle<SceneObject> allWonPlace;      // once there is nothing left to win
  // In ring order, and at least as many as rewards. It stops smoothly when their number divides 18.
  std::vector<Handle<Toggle>> sectorToggles;
  std::vector<Handle<Image>> sectorIcons;
  float maxRotationSpeed = 20;  // sectors a second
  float acceleration = 1;       // for each sector

 private:
  void Initialize() override;
  void AfterShow(const Parameters& parameters) override;
  void AfterHide(const Parameters& parameters) override;

  void FillRoulettePage();
  void UpdateInfo();
  void Blink();
  void EnableButtons(bool enabled);
  void OnStartRotation();
  Routine Spin();
  Routine SelectNextSector(float speed);

  Record<DataLootBox, ReferenceType::LootBox> dataRoulette{kRouletteId};
  ResourceRecord dataGold{kGoldId};
  RoutineHandle spin;
  bool hasPrizes = false;
  int curentSector = 0;
  double nextStep = 0;  // game time
};

}  // namespace Qavo::Hero
