/*
 * Deals skins onto the sectors, shows the cost and runs the spin. Each showing fills the rewards,
 * refreshes the texts and starts the idle blinking; the start button locks the buttons and
 * launches Spin, which picks the prize first and then steers the light to it. The spin handle is
 * the shared state: while it is set, blinking and refreshing are held back and a second start is
 * refused.
 */
#include "games/hero/ui/window_fortune_hero.h"

#include "core/formats/number_format.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/sound_controller.h"

namespace Qavo::Hero {

void WindowFortuneHero::Describe(Fields<WindowFortuneHero>& fields) {
  using W = WindowFortuneHero;
  fields.Base<Window>()
      .Required("closeButton", &W::closeButton)
      .Required("startFortune", &W::startFortune)
      .Optional("adsButton", &W::adsButton)
      .Optional("rollCostText", &W::rollCostText)
      .Optional("rollInAmountText", &W::rollInAmountText)
      .Optional("rollInInfoPlace", &W::rollInInfoPlace)
      .Optional("allWonPlace", &W::allWonPlace)
      .Required("sectorToggles", &W::sectorToggles)
      .Required("sectorIcons", &W::sectorIcons)
      .Optional("maxRotationSpeed", &W::maxRotationSpeed)
      .Optional("acceleration", &W::acceleration)
      .Optional("rouletteId", &W::dataRoulette)
      .Optional("resourceGoldId", &W::dataGold);
}

void WindowFortuneHero::Init() {
  Window::Init();
  OnPress(startFortune, &WindowFortuneHero::OnStartRotation);
  OnPress(closeButton, [this] { Hub::RequestPage(pageOnClose); });
  // The toggles serve as lamps here, so the player must not be able to switch them.
  for (Toggle* sector : sectorToggles) sector->interactable = false;
}

void WindowFortuneHero::Initialize() {
  Window::Initialize();
  Watch(dataRoulette, &WindowFortuneHero::UpdateInfo);
  Watch(dataGold, &WindowFortuneHero::UpdateInfo);
}

void WindowFortuneHero::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // This goes before UpdateInfo, which reads the hasPrizes it sets.
  FillRoulettePage();
  UpdateInfo();
  WhileShown(1, &WindowFortuneHero::Blink);
}

void WindowFortuneHero::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  // The close button doubles as a flag: it is disabled while a spin runs, so finding it disabled
  // here means that the window was hidden in the middle of one. The buttons and the panels hidden
  // at the start are then given back.
  if (closeButton->interactable) return;
  EnableButtons(true);
  Hub::Send(Message::HidePanels, {false});
}

// With too few skins left, some lie on several sectors; with none, the ring shows what has been won.
void WindowFortuneHero::FillRoulettePage() {
  const auto& rewards = dataRoulette->Reference()->rewards->items;
  std::vector<DataUnitHero*> skins = Skins()->DrawUnbought(rewards.size());
  hasPrizes = !skins.empty();
  if (!hasPrizes) skins = Skins()->Records();
  // With 3 skins and 8 rewards the skins fall as 0, 1, 2, 0, 1, 2, 0, 1. The id is written into
  // the loot box's own reward, so the item that Spin later draws and pays out is the skin shown on
  // that sector.
  for (size_t i = 0; i < rewards.size(); ++i) {
    rewards[i]->resourceId = skins[i % skins.size()]->referenceId;
    SetSprite(sectorIcons.at(i), rewards[i]->Icon());
  }
  if (hasPrizes) Log::Error("Roulette rewards: {0}", rewards.front()->resourceId);
}

void WindowFortuneHero::UpdateInfo() {
  if (!onScreen || spin) return;
  const IPrice* price = dataRoulette->Reference()->price.get();
  const bool affordable = price->Check(payer);
  SetText(rollCostText, ToText(price->GetAmount(payer)));
  // This is the shortfall: a price of 100 with 60 coins gives 40.
  SetText(rollInAmountText, ToText(price->GetAmount(payer) - dataGold.Value()));
  SetVisible(startFortune, hasPrizes && affordable);
  SetVisible(rollInInfoPlace, hasPrizes && !affordable);
  SetVisible(allWonPlace, !hasPrizes);
}

void WindowFortuneHero::Blink() {
  if (spin) return;
  const bool firstWasLit = sectorToggles[0]->IsOn();
  // If sector 0 was lit, the odd sectors light up and the even ones go out; otherwise the reverse,
  // so the two halves swap at each call.
  for (size_t i = 0; i < sectorToggles.size(); ++i) sectorToggles[i]->SetOn((i % 2 == 1) == firstWasLit);
}

void WindowFortuneHero::EnableButtons(bool enabled) {
  for (Button* button : {closeButton, startFortune, adsButton}) {
    if (button) button->interactable = enabled;
  }
}

void WindowFortuneHero::OnStartRotation() {
  if (spin || !hasPrizes) return;
  EnableButtons(false);
  Hub::Send(Message::HidePanels, {true});
  spin = StartRoutine(Spin());
}

Routine WindowFortuneHero::SelectNextSector(float speed) {
  // The time of the step is added to the last planned time, not to the present, so a late frame
  // shortens the next wait and does not slow the wheel. A speed of 4 plans steps 0.25 seconds
  // apart; the speed must stay above zero.
  nextStep += 1 / speed;
  co_await Seconds(nextStep - Time::Now());
  curentSector = (curentSector + 1) % static_cast<int>(sectorToggles.size());
  for (int i = 0; i < std::ssize(sectorToggles); ++i) sectorToggles[i]->SetOn(i == curentSector);
  Hub::Send(Message::SoundRequest, {static_cast<int>(SoundType::RouletteChoose)});
}

Routine WindowFortuneHero::Spin() {
  const ReferenceLootBox* box = dataRoulette->Reference();
  const auto prize = SharedFrom(box->rewards->GetOne());
  const auto prizeSector =
      static_cast<int>(std::ranges::find(box->rewards->items, prize) - box->rewards->items.begin());
  const auto sectors = static_cast<int>(sectorToggles.size());

  // A time left from an earlier spin would lie in the past, and the first steps would run without
  // waiting.
  nextStep = Time::Now();
  float speed = 4;
  // With the default values the speeds are 4, 6 and so on to 18, which makes eight steps.
  for (; speed < maxRotationSpeed; speed += 2 * acceleration) co_await SelectNextSector(speed);
  const double slowFrom = Time::Now() + 3;
  // Full speed lasts at least 3 seconds and then until the light is one sector short of the prize.
  // Adding the sector count keeps the remainder from going negative: for prize 0 of 12 it gives
  // 11.
  while (Time::Now() < slowFrom || curentSector != (prizeSector + sectors - 1) % sectors)
    co_await SelectNextSector(speed);
  // With the defaults the steps run at 20 down to 2, nineteen in all, and end 18 sectors past the
  // prize. With 12 sectors that is 6 beyond it, so one step at speed 1 and five at 0.7 follow. The
  // floor of 0.7 keeps the light moving until it arrives.
  while (speed > 1 || curentSector != prizeSector) {
    co_await SelectNextSector(speed);
    speed -= acceleration;
    if (speed < 1) speed = 0.7f;
  }

  // No wait lies between the two payments, so the routine cannot be suspended with only one of
  // them made.
  box->price->Pay(payer);
  prize->Pay(payer);
  co_await Seconds(1);
  Hub::Send(Message::SoundRequest, {static_cast<int>(SoundType::NewSkin)});
  Hub::ShowPage(Page::Congratulation, Page::Roulette, prize);
  EnableButtons(true);

  // Reached only if the wheel's pages keep it under the congratulation.
  co_await Seconds(4);
  // The handle is cleared first because UpdateInfo returns at once while it is set.
  spin = {};
  FillRoulettePage();
  UpdateInfo();
  Hub::Send(Message::HidePanels, {false});
}

}  // namespace Qavo::Hero
