/*
 * Shows one garden bed and turns touches into actions on its DataSlotFarm. Presses, swipes and
 * held repeats all meet in Tap, which limits their rate and then harvests, opens the plant picker,
 * buys seeds or collects income. The slot answers through signals that repaint the state, labels,
 * bars and coin, so the drawing methods read the slot and keep little of their own. OnFrame moves
 * the slot's clock forward, and OnEnabled catches up on the time during which no frames ran.
 */
#include "games/farm/ui/item_slot.h"

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/helpers/random_helpers.h"
#include "engine/input/input.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/plants.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {
namespace {

constexpr double kIntervalBetweenClicks = 0.1, kIntervalBetweenHarvests = 0.24;  // seconds
// With steps this short or shorter the progress bar would only flicker, so it is hidden.
constexpr double kShortestShownInterval = 0.3;
constexpr double kExperienceDrop = 50;

}  // namespace

void ItemSlot::Describe(Fields<ItemSlot>& fields) {
  fields.Base<UIBase>()
      .Required("incomeLabel", &ItemSlot::incomeLabel)
      .Required("countLabel", &ItemSlot::countLabel)
      .Required("priceLabel", &ItemSlot::priceLabel)
      .Required("startPriceLabel", &ItemSlot::startPriceLabel)
      .Required("incomeProgressBar", &ItemSlot::incomeProgressBar)
      .Required("incomeProgressBarBgr", &ItemSlot::incomeProgressBarBgr)
      .Required("bar", &ItemSlot::bar)
      .Required("ground", &ItemSlot::ground)
      .Required("coin", &ItemSlot::coin)
      .Required("expIcon", &ItemSlot::expIcon)
      .Required("plantIcon", &ItemSlot::plantIcon)
      .Required("normalGO", &ItemSlot::normalGO)
      .Required("plantGO", &ItemSlot::plantGO)
      .Required("emptyGO", &ItemSlot::emptyGO)
      .Optional("readyGO", &ItemSlot::readyGO)
      .Optional("lockedGO", &ItemSlot::lockedGO)
      .Optional("automationGO", &ItemSlot::automationGO)
      .Required("harvestParent", &ItemSlot::harvestParent)
      .Required("animations", &ItemSlot::animations)
      .Optional("holdModeMax", &ItemSlot::holdModeMax)
      .Optional("holdModeMin", &ItemSlot::holdModeMin)
      .Optional("holdModeSpeed", &ItemSlot::holdModeSpeed)
      .Optional("soundCartHarvest", &ItemSlot::soundCartHarvest)
      .Optional("soundAddPlants", &ItemSlot::soundAddPlants)
      .Optional("soundFirstPlant", &ItemSlot::soundFirstPlant)
      .Optional("harvestHint", &ItemSlot::harvestHint)
      .Optional("soundRefused", &ItemSlot::soundRefused)
      .Optional("soundNotReady", &ItemSlot::soundNotReady);
}

void ItemSlot::Init() {
  UIItem::Init();
  // Loads the repeat timer before the first hold can use it.
  EndHold();
}

void ItemSlot::Initialize(const Parameters& parameters) {
  Hub::Subscribe(this);
  // Taken before any hop has moved the coin; CoinAnimation returns it to this height.
  coinYPosition = std::trunc(coin->GetRect().AnchoredPosition().y);
  dataSlot = parameters.Get<DataSlotFarm>();
  Owner()->name = dataSlot->referenceId;
  dataSlot->OnStateChange.Add(this, &ItemSlot::UpdateVisualState);
  dataSlot->OnPlantAdded.Add(this, &ItemSlot::PlantAdded);
  dataSlot->OnSeedsAdded.Add(this, &ItemSlot::UpdateSeedBar);
  dataSlot->OnIncomeIncreased.Add(this, &ItemSlot::IncomeIncreased);
  dataSlot->OnClear.Add(this, &ItemSlot::Cleared);
  Player::Gold()->OnChangedItem.Add(this, &ItemSlot::UpdatePlantCount);
  Watch(dataSlot, [this] { SetVisible(automationGO, dataSlot->automation); });

  // Comes after the subscriptions so that a change of state is drawn. The lines below need a
  // plant, which an empty bed lacks.
  dataSlot->ToggleProperState(payer, pcmValue);
  if (!dataSlot->IsFilled()) return;
  UpdateIntervalBar();
  IncomeIncreased();
  UpdateSeedBar();
  ShowPlant();
}

void ItemSlot::Reaction(Message message, const Parameters&) {
  if (message == Message::ToHarvest) SetHarvestMode(true);
  if (message == Message::NextSeason) SetHarvestMode(false);
}

void ItemSlot::SetHarvestMode(bool on) {
  harvestMode = on;
  UpdateVisualState();
  // Scaled to nothing instead of switched off, because CoinAnimation reads the coin's active flag
  // and UpdateIntervalBar sets the bar's visibility every frame.
  for (SceneObject* object : {coin->Owner(), incomeLabel->Owner(), incomeProgressBarBgr->Owner()})
    object->SetLocalScale(on ? 0 : 1);
}

void ItemSlot::SpawnExp() {
  Player::Experience()->Increment(kExperienceDrop);
  Hub::Send(Message::ExpCollected, {expIcon, this});
}

void ItemSlot::ChangeMode(GardenMode newMode) {
  mode = newMode;
  if (pcmMode == PlantCountMode::PCM_Max) UpdatePlantCount();
  dataSlot->ChangeMode(mode);
  // Runs after the slot has its new mode, since the state depends on it.
  dataSlot->ToggleProperState(payer, pcmValue);
}

void ItemSlot::ChangePCMMode(PlantCountMode newMode) {
  pcmMode = newMode;
  pcmMaxTime = 0;  // an empty bed's too, or its count would stay at "+1" once it is planted
  if (dataSlot->IsFilled()) UpdatePlantCount();
}

void ItemSlot::OnEnabled() {
  if (!dataSlot || !dataSlot->IsFilled()) return;
  dataSlot->UpdateIncomeAfterIdling();
  UpdateLabels();
}

void ItemSlot::OnFrame() {
  // Counted before the early return: an empty bed needs the timer too, or Tap would turn down its
  // next press.
  currentIntervalBetweenClicks += Time::Delta();
  if (!dataSlot || !dataSlot->IsFilled()) return;
  // In this mode the label shows the seed count for three seconds and then what a tap would add
  // for one. Past 4 the timer restarts and the same call puts the count back.
  if (pcmMode == PlantCountMode::PCM_Max && (pcmMaxTime += Time::Delta()) > 3) {
    if (pcmMaxTime > 4) pcmMaxTime = 0;
    UpdateLabels();
  }
  dataSlot->UpdateInterval(Time::Delta());
  UpdateIntervalBar();
  if (holdMode) RepeatWhileHeld();
}

void ItemSlot::OnPointerDown(const PointerEvent&) {
  // Tapped before holdMode is set, because a held tap skips the rate limit and a fresh press must
  // not.
  Tap(true);
  holdMode = mode == GardenMode::AddPlants;
}

// A swipe taps every bed it crosses. A press arrives here as well, but is left to OnPointerDown.
void ItemSlot::OnPointerEnter(const PointerEvent& event) {
  // Looks for the touch behind this event, already under way and not ended. One that has just
  // begun is the press itself.
  const bool swiping = std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.id == event.id && touch.phase != TouchPhase::Began && !touch.IsOver();
  });
  if (!swiping || !dataSlot->IsFilled()) return;
  // Set before the tap, unlike in OnPointerDown, so a swipe that buys seeds is not held back by
  // the rate limit.
  holdMode = mode == GardenMode::AddPlants;
  Tap();
}

void ItemSlot::EndHold() {
  holdMode = false;
  // The next hold starts again from the longest wait.
  holdModeValue.Set(holdModeMax, holdModeMax);
}

void ItemSlot::RepeatWhileHeld() {
  holdModeValue -= Time::Delta();
  if (!holdModeValue.Minimum()) return;
  Tap();
  // Each repeat closes part of the distance to the shortest wait. With a wait of 0.5, a minimum of
  // 0.1 and a speed of 0.25, the next waits are 0.4 and 0.325. The outer max holds the floor even
  // for a speed above 1.
  holdModeValue.max =
      std::max(holdModeMin, holdModeValue.max - (holdModeValue.max - holdModeMin) * holdModeSpeed);
  holdModeValue.Refresh();
}

void ItemSlot::Tap(bool pressed) {
  // A tap that comes too early is dropped without restarting the timer, so quick tapping still
  // gets through at the limit. Held repeats have their own timer.
  if (!holdMode &&
      currentIntervalBetweenClicks < (harvestMode ? kIntervalBetweenHarvests : kIntervalBetweenClicks))
    return;
  currentIntervalBetweenClicks = 0;
  Player::Farm()->AddSwipe();
  if (harvestMode) return Harvest();
  if (!dataSlot->IsFilled()) {
    // Only an affordable empty bed in income mode opens the picker. Otherwise a press is refused
    // aloud, while swipes and repeats stay silent.
    if (dataSlot->state == SlotState::Enabled && mode == GardenMode::Income)
      Hub::RequestPage(Page::PickPlant, dataSlot);
    else if (pressed)
      Refuse();
    return;
  }
  if (mode == GardenMode::AddPlants) BuySeeds(pressed);
  if (mode == GardenMode::Income) Collect(pressed);
  UpdateLabels();
}

// The bed shakes its head.
void ItemSlot::Refuse() {
  PlaySound(soundRefused);
  // Shakes whichever of the two objects stands for the bed now.
  SceneObject* shaken = dataSlot->IsFilled() ? normalGO.Get() : emptyGO.Get();
  const Vec3 at = shaken->LocalPosition();
  TweenExtensions::TweenPosition(shaken, {}, at, at + Vec3(12, 0, 0), 0.045f, TweenMode::PingPong, 2);
}

void ItemSlot::BuySeeds(bool pressed) {
  // Checked before the sound and the purchase. Only a direct press is refused, or holding on with
  // too little gold would shake the bed again and again.
  if (!dataSlot->Reference()->price->Check(payer, pcmValue)) {
    if (pressed) Refuse();
    return;
  }
  PlaySound(soundAddPlants);
  dataSlot->AddSeeds(pcmValue, payer);
  // The seed count has moved, so the next tap's amount has to be worked out anew: 7 seeds bought 3
  // to reach 10, and now it takes 10.
  UpdatePlantCount();
  TweenExtensions::TweenScale(animations->plantsParent, {}, 1.08f, 0.06f);
}

void ItemSlot::Collect(bool pressed) {
  // Nothing is ripe: a press gets a small nudge, a swipe passes over the bed unnoticed.
  if (dataSlot->IncomeReady() <= 0) {
    if (!pressed) return;
    PlaySound(soundNotReady);
    TweenExtensions::TweenScale(animations->plantsParent, {}, 1.05f, 0.06f);
    return;
  }
  dataSlot->CollectReadyIncome();
  PlaySound(dataSlot->Plant()->Reference()->soundHarvest);
  CollectAnimation();
  SetVisible(harvestHint.Get(), false);  // before the coin is copied to fly away
  // Carries this view as the experience source, on which the garden may call SpawnExp.
  Hub::Send(Message::IncomeCollected, {coin, this});
}

void ItemSlot::Harvest() {
  PlantPair* pair = animations->TakeRandom();
  // Taps on a bed already stripped end here, so SlotHarvested goes out once, with the tap that
  // takes the last plant.
  if (!pair) return;
  PlaySound(soundCartHarvest);
  Hub::Send(Message::HarvestAnimation, {pair});
  if (animations->items.empty()) Hub::Send(Message::SlotHarvested, {dataSlot->Reference()->group});
}

void ItemSlot::UpdatePlantCount() {
  const int64_t seeds = dataSlot->seedsCount;
  if (pcmMode == PlantCountMode::PCM_1) pcmValue = 1;
  // Rounds up to the next ten: 27 seeds ask for 3, and 30 ask for a full 10.
  if (pcmMode == PlantCountMode::PCM_10) pcmValue = 10 - seeds % 10;
  if (pcmMode == PlantCountMode::PCM_Max) {
    // Not sorted: the interval thresholds go first.
    const std::vector<int> thresholds = Player::Plants()->Reference()->Thresholds();
    // Takes the first larger threshold in list order, not the nearest. With 25, 50, 10 and 5 seeds
    // it picks 25, so 20 are asked for.
    const auto next = std::ranges::find_if(thresholds, [seeds](int at) { return at > seeds; });
    if (next != thresholds.end()) pcmValue = *next - seeds;
    const IPrice& price = *dataSlot->Reference()->price;
    // If that many cost too much, takes as many as can be paid for, but at least 1, so that there
    // is still a price to show.
    if (!price.Check(payer, pcmValue)) pcmValue = std::max<int64_t>(price.GetMaximumCount(payer), 1);
  }
  // What is affordable depends on the count, so the state follows it, and the labels come last.
  dataSlot->ToggleProperState(payer, pcmValue);
  UpdateLabels();
}

void ItemSlot::UpdateLabels() {
  // The same one-second window that OnFrame keeps.
  countLabel->text =
      pcmMaxTime > 3 && pcmMaxTime < 4 ? Format("+{0}", pcmValue) : std::to_string(dataSlot->seedsCount);
  priceLabel->text = Short(dataSlot->AddSeedsPrice(payer, pcmValue));
  incomeLabel->text = dataSlot->IncomeReady() == 0 ? "" : Short(dataSlot->IncomeReady());
}

void ItemSlot::UpdateIntervalBar() {
  const bool readable = dataSlot->IncomeInterval() > kShortestShownInterval;
  const auto progress = static_cast<float>(dataSlot->incomeProgressPercent);
  // Any progress starts the fill at a tenth so that it can be seen: 0.5 fills 0.55 and 1 fills the
  // bar. Zero stays empty and hides the bar.
  if (readable) incomeProgressBar->fillAmount = progress == 0 ? 0 : progress * 0.9f + 0.1f;
  SetVisible(incomeProgressBarBgr, readable && incomeProgressBar->fillAmount > 0);
}

void ItemSlot::UpdateSeedBar() {
  // Fills from one threshold to the next: 30 seeds between 25 and 50 give 5 / 25 = 0.2. Past the
  // last threshold both ends are 0, so the test avoids dividing by zero and shows a full bar.
  const auto [previous, next] = dataSlot->GetClosestModCount();
  bar->fillAmount = next > previous ? static_cast<float>(dataSlot->seedsCount - previous) /
                                          static_cast<float>(next - previous)
                                    : 1;
}

void ItemSlot::UpdateVisualState() {
  const SlotState state = dataSlot->state;
  const bool empty = state == SlotState::Disabled || state == SlotState::Enabled;
  const bool sowing = state == SlotState::PlantOn || state == SlotState::PlantOff;
  // Harvest mode hides the empty and normal looks whatever the state.
  emptyGO->SetActive(empty && !harvestMode);
  plantGO->SetActive(sowing);
  normalGO->SetActive(state == SlotState::Normal && !harvestMode);
  if (empty) {
    const bool ready = state == SlotState::Enabled && mode != GardenMode::AddPlants;
    // An empty bed costs its first seed, so the price is for 1 and not for pcmValue.
    startPriceLabel->text = Short(dataSlot->AddSeedsPrice(payer, 1));
    SetVisible(readyGO, ready);
    SetVisible(lockedGO, !ready);
  }
  if (sowing) {
    countLabel->color.a = priceLabel->color.a = state == SlotState::PlantOn ? 1 : 0.3f;
    UpdateLabels();
  }
  UpdateGround();
}

void ItemSlot::UpdateGround() {
  const DataPlant* plant = dataSlot->Plant();
  const bool water = plant && plant->Reference()->water, sowing = mode == GardenMode::AddPlants;
  std::string name = !sowing && dataSlot->state == SlotState::Enabled ? "slot_unlocked" : "slot_locked";
  // A plant overrides the empty look: water plants share one picture, the others have one for each
  // level.
  if (plant) name = water ? "pound" : Format("bed_{0}", plant->level);
  SetVisible(ground, !plant || !sowing);
  ground->GetRect().SetAnchoredPosition({-4, water ? 15 : -6});

  const std::string path = "UI/Icons/Bg/image_" + name;
  // This runs on every change of state, so the sprite is set only when its path differs from the
  // last one.
  if (std::exchange(groundPath, path) == path) return;
  Log::Info("---------------------- {0}", path);
  SetSprite(ground, path);
}

void ItemSlot::ShowPlant() {
  DataPlant* plant = dataSlot->Plant();
  // The ground picture depends on the level, so a level-up has to redraw it.
  plant->OnLevelUp.AddOnce(this, &ItemSlot::UpdateGround);
  const ReferencePlant& design = *plant->Reference();
  const PlantPair& pattern = *animations->plantRect;
  SetSprite(plantIcon, design.icon);
  // CollectAnimation later copies this pattern's plant, so it has to carry the current icon.
  SetSprite(pattern.plant, design.icon);
  SetSprite(pattern.shadow, Sibling(design.icon, "icon", "shadow"));
  pattern.shadow->color.a = design.water ? 0.2f : 0.6f;
  animations->PlantImages(design);
}

void ItemSlot::PlantAdded() {
  PlaySound(soundFirstPlant);
  ShowPlant();
  // The amount was not kept up to date for an empty bed when the buying mode changed.
  UpdatePlantCount();
}

void ItemSlot::Cleared() {
  SetVisible(coin, false);
  incomeLabel->text.clear();
  dataSlot->ToggleProperState(payer, pcmValue);
  animations->Clear();
}

void ItemSlot::IncomeIncreased() {
  if (dataSlot->IncomeReady() > 0) CoinAnimation();
  UpdateLabels();
}

// Whoever flies the coin away on IncomeCollected hides it again.
void ItemSlot::CoinAnimation() {
  SceneObject* object = coin->Owner();
  // An active coin is already hopping, so further income leaves it alone.
  if (object->ActiveSelf()) return;
  // The hop loops without end and may still be running on a coin that was hidden; stopping it can
  // leave the coin in mid-air, hence the reset of its height.
  morvex->Kill(coinAnimationID);
  coin->GetRect().SetAnchoredPosition({coin->GetRect().AnchoredPosition().x, coinYPosition});
  object->SetActive(true);
  // The hint shows only until the player has earned the first gold.
  SetVisible(harvestHint.Get(), Player::GoldTotal()->value <= 0);
  const TweenId up = morvex->DOLocalMoveY(object, coinYPosition + 20, 0.2f);
  const TweenId down = morvex->DOLocalMoveY(object, coinYPosition, 0.2f);
  morvex->SetEase(up, Ease::OutQuart);
  morvex->SetEase(down, Ease::OutBounce);
  coinAnimationID = morvex->CreateSequence({up, down}, -1);
  // Part of the loop: the coin rests for a second between hops.
  morvex->AppendInterval(coinAnimationID, 1);
}

// Tosses a copy of the plant into the air.
void ItemSlot::CollectAnimation() {
  SceneObject* copy = Instantiate(animations->plantRect->plant->Owner(), harvestParent);
  auto* image = copy->GetComponent<Image>();
  const float size = static_cast<float>(dataSlot->Plant()->Reference()->seedsScale) * 0.8f;
  image->GetRect().SetPivot(Vec2(0.5f));
  image->GetRect().SetAnchoredPosition(image->GetRect().AnchoredPosition() + Vec2(0, 100));
  copy->SetLocalScale({size, size, 1});

  // The sun triples the pace of all tweens; this one keeps its own.
  const float pace = Player::Farm()->IsBonusSunActive() ? 0.33f : 1;
  // Gives a tween its ease, delay and pace. A tween made without it would run at the sun's speed
  // and fall out of step with the others.
  const auto play = [&](const TweenId& id, Ease ease, float delay = 0) {
    morvex->SetEase(id, ease);
    morvex->SetDelay(id, delay);
    morvex->SetTimeScale(id, pace);
    return id;
  };
  const int spin = GetNegative_50x50(1);
  // Turns by 60 degrees or more, either way, for as long as the flight lasts.
  play(morvex->DORotate(copy, Vec3(0, 0, spin * (60 + GetRnd(120))), 0.8f), Ease::Linear);
  // Half of the throws go 100 further out, so the copies do not all land close to the bed.
  const int side = GetNegative_50x50(1), extra = _50x50() ? 100 : 0;
  play(morvex->DOLocalMoveX(copy, static_cast<float>(side * (extra + GetRnd(200))), 0.8f), Ease::Linear);
  play(morvex->DOLocalMoveY(copy, static_cast<float>(300 + GetRnd(100)), 0.4f), Ease::OutSine);
  // Fades from 0.5 to 0.7 seconds, so the copy is invisible before it lands.
  play(morvex->To(
           image, [image] { return image->color.a; }, [image](float alpha) { image->color.a = alpha; }, 0.f,
           0.2f),
       Ease::OutSine, 0.5f);
  // Waits 0.4 seconds for the rise to finish, then falls for 0.4 and ends at 0.8 with the spin and
  // the drift. The copy is destroyed at that point, so no other tween on it may last longer.
  const TweenId fall =
      play(morvex->DOLocalMoveY(copy, static_cast<float>(GetRnd(100, true)), 0.4f), Ease::InSine, 0.4f);
  morvex->OnComplete(fall, [copy] { Destroy(copy); });
}

}  // namespace Qavo::Farm
