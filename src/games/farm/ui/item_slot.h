#pragma once

#include "core/settings/clamper.h"
#include "games/farm/data/slots.h"
#include "games/farm/ui/slot_animations.h"
#include "ui/items/ui_item.h"
#include "ui/tweens/itween_animation.h"

namespace Qavo::Farm {

// One bed of the garden. It runs the slot's clock, and turns taps and swipes into planting, buying seeds,
// collecting and harvesting.
class ItemSlot : public UIItem,
                 public IExperienceSource,
                 public IPressHandler,
                 public IHoverHandler,
                 public virtual ISubscriber {
 public:
  static void Describe(Fields<ItemSlot>& fields);

  UIItemType ItemType() const override { return UIItemType::ItemPlant; }
  void Init() override;
  // [DataSlotFarm], once.
  void Initialize(const Parameters& parameters) override;
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void SpawnExp() override;

  void ChangeMode(GardenMode newMode);
  void ChangePCMMode(PlantCountMode newMode);

  Handle<Text> incomeLabel, countLabel, priceLabel, startPriceLabel;
  Handle<Image> incomeProgressBar, incomeProgressBarBgr;
  Handle<Image> bar;  // from the last seed threshold to the next
  Handle<Image> ground, coin, expIcon, plantIcon;
  Handle<SceneObject> normalGO, plantGO, emptyGO;
  Handle<SceneObject> readyGO, lockedGO;  // within emptyGO: whether a tap would plant it
  Handle<SceneObject> automationGO;
  Handle<SceneObject> harvestParent;
  Handle<SceneObject> harvestHint;  // within the coin: it points there until the farm's first collection
  Handle<SlotAnimations> animations;
  // A held finger buys again after holdModeMax seconds. Each repeat removes that share of the way to
  // holdModeMin.
  float holdModeMax = 0.5f;
  float holdModeMin = 0.1f;
  float holdModeSpeed = 0.6f;
  int soundCartHarvest = -1, soundAddPlants = -1, soundFirstPlant = -1;
  // What a press answers with when it does nothing: a bed that is locked or whose seeds cost too much, and a
  // bed that is still growing.
  int soundRefused = -1, soundNotReady = -1;

 private:
  void OnEnabled() override;
  void OnDisabled() override { EndHold(); }
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { EndHold(); }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { EndHold(); }

  void EndHold();
  void RepeatWhileHeld();
  // Only a press, not a swipe or a held finger, is answered when it does nothing.
  void Tap(bool pressed = false);
  void BuySeeds(bool pressed);
  void Collect(bool pressed);
  void Refuse();
  void Harvest();
  void SetHarvestMode(bool on);

  void UpdatePlantCount();
  void UpdateLabels();
  void UpdateIntervalBar();
  void UpdateSeedBar();
  void UpdateVisualState();
  void UpdateGround();
  void ShowPlant();
  void PlantAdded();
  void Cleared();
  void IncomeIncreased();
  void CoinAnimation();
  void CollectAnimation();

  Handle<DataSlotFarm> dataSlot;
  GardenMode mode = GardenMode::Income;
  PlantCountMode pcmMode = PlantCountMode::PCM_1;
  int64_t pcmValue = 1;   // seeds that the next tap buys
  double pcmMaxTime = 0;  // the count shows pcmValue in the last of every four seconds
  bool harvestMode = false;
  bool holdMode = false;
  Clamper holdModeValue{0, 0.5f, 0.5f};
  double currentIntervalBetweenClicks = 0;
  float coinYPosition = 0;
  TweenId coinAnimationID;
  std::string groundPath;
};

}  // namespace Qavo::Farm
