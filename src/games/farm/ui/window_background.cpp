/*
 * Keeps the farm's backdrop in step with the game: the silo, the tractor, the harvest cart and the
 * background sound. Hub messages arrive in Reaction, while changes of the silo and the rain come
 * through events subscribed in Init. Each frame also refits the picture and adds to the total play
 * time. A harvest starts with ToHarvest, which resets the count of slots, and the cart's departure
 * sounds when all opened slots have reported.
 */
#include "games/farm/ui/window_background.h"

#include "core/data/data_bonuses.h"
#include "core/data/data_values.h"
#include "core/helpers/random_helpers.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/silos.h"
#include "games/farm/ui/slot_animations.h"
#include "services/sounds/isounds.h"

namespace Qavo::Farm {
namespace {

// Both share the same x, so the silo falls straight down, by 1140 units.
const Vec2 kSiloInTheSky{708, 200}, kSiloOnTheGround{708, -940};

}  // namespace

void WindowBackground::Describe(Fields<WindowBackground>& fields) {
  fields.Base<WindowFarm>()
      .Required("cartParent", &WindowBackground::cartParent)
      .Required("tractor", &WindowBackground::tractor)
      .Required("btnSilo", &WindowBackground::btnSilo)
      .Required("siloMoneyIcon", &WindowBackground::siloMoneyIcon)
      .Required("siloIcon", &WindowBackground::siloIcon)
      .Required("sourceRain", &WindowBackground::sourceRain)
      .Required("sourceMain", &WindowBackground::sourceMain)
      .Optional("cartReached", &WindowBackground::cartReached)
      .Optional("cartDeparture", &WindowBackground::cartDeparture)
      .Optional("cartArrival", &WindowBackground::cartArrival)
      .Optional("soundRain", &WindowBackground::soundRain)
      .Optional("soundAmbient", &WindowBackground::soundAmbient)
      .Optional("soundSiloFall", &WindowBackground::soundSiloFall)
      .Optional("soundSiloBounce", &WindowBackground::soundSiloBounce)
      .Optional("soundSiloBoxOpen", &WindowBackground::soundSiloBoxOpen);
}

void WindowBackground::Init() {
  WindowMainScreen::Init();
  FitToBackground();
  const Handle<DataSilos> silos = Player::Silos();
  // The silo is placed at once according to the stored state; the fall is played only for
  // Message::SiloOffer.
  btnSilo->GetRect().SetAnchoredPosition(silos->siloReceived ? kSiloOnTheGround : kSiloInTheSky);
  OnClick(btnSilo, &WindowBackground::SiloClicked);
  silos->OnIdle.Add(this, &WindowBackground::UpdateMoneyIcon);
  silos->OnCollected.Add(this, &WindowBackground::UpdateMoneyIcon);
  silos->OnLevelBought.Add(this, &WindowBackground::UpdateSiloIcon);
  // The events tell only of later changes, so the first state is drawn here.
  UpdateMoneyIcon();
  UpdateSiloIcon();
  Player::BonusRain()->OnChangedItem.Add(this, &WindowBackground::CheckRainBonus);
  DelayedAction(0, [this] { CheckRainBonus(); });  // the sources are not enabled yet
}

void WindowBackground::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  switch (message) {
    case Message::SetPage:
      // The base page shows the tractor and the market hides it; other pages leave it as it was.
      if (const Page page = parameters.Get<Page>(); page == Page::Base || page == Page::Market)
        tractor->SetActive(page == Page::Base);
      return;
    case Message::ToHarvest: harvestedSlots = 0; return PlaySound(cartArrival);
    case Message::HarvestAnimation: return HarvestAnimation(parameters.Get<PlantPair>());
    case Message::SlotHarvested:
      // The test for equality plays the sound once for a harvest: with four opened slots, at the
      // fourth message. It relies on ToHarvest having reset the count.
      if (++harvestedSlots == Player::Farm()->openedSlots) PlaySound(cartDeparture);
      return;
    case Message::SiloReceived:
      // The new picture waits half a second and appears together with the sound of the box.
      return DelayedAction(0.5f, [this] {
        PlaySound(soundSiloBoxOpen);
        UpdateSiloIcon();
      });
    case Message::SiloOffer: return DropSilo();
    default: return;
  }
}

void WindowBackground::OnFrame() {
  KeepFitted();
  Player::Farm()->UpdateNonIdleTimeStamp();
  Player::TotalTime()->Increment(Time::Delta());
}

void WindowBackground::UpdateSiloIcon() {
  const Handle<DataSilos> silos = Player::Silos();
  // Picture 0 stands for a silo not yet received. Once received, grade 0 shows picture 1.
  SetSprite(siloIcon, silos->Reference()->IconPath(silos->siloReceived ? silos->currentGrade + 1 : 0));
  btnSilo->Owner()->SetLocalScale(Vec3(Vec2(SiloScale(silos->currentGrade)), 1));
}

void WindowBackground::UpdateMoneyIcon() { SetVisible(siloMoneyIcon, Player::Silos()->idleProfit != 0); }

void WindowBackground::SiloClicked() {
  if (Hub::CurrentPage() != Page::Base) return;
  // The order matters: a silo must be received before its profit or upgrades are offered, and
  // waiting profit comes before upgrades.
  if (!Player::Silos()->siloReceived) return Hub::RequestPage(Page::SiloReceived);
  // The icon is visible exactly when UpdateMoneyIcon last saw a profit. The button goes along as
  // the parameter that WindowSiloCollect looks for.
  if (siloMoneyIcon->Owner()->ActiveSelf()) return Hub::RequestPage(Page::SiloCollect, btnSilo);
  Hub::RequestPage(Page::Silo);
}

void WindowBackground::DropSilo() {
  PlaySound(soundSiloFall);
  // This moves only the picture; siloReceived is not touched.
  MoveTo(morvex, &btnSilo->GetRect(), kSiloOnTheGround, 0.9f, Ease::OutBounce);
}

void WindowBackground::CheckRainBonus() {
  // Called at the start and on each change of the bonus. The source for the other weather is
  // stopped, and the right one starts only if it is silent, so a repeated call does not restart
  // the sound.
  const bool raining = Player::BonusRain()->Left().current > 0;
  (raining ? sourceMain : sourceRain)->Stop();
  AudioSource* source = raining ? sourceRain : sourceMain;
  if (sounds && !source->IsPlaying()) sounds->Play(raining ? soundRain : soundAmbient, {source, true});
}

void WindowBackground::HarvestAnimation(PlantPair* plant) {
  // SlotAnimations::TakeRandom gives null when no picture is left.
  if (!plant) return;
  // Keeping the world position avoids a jump; from here on positions are relative to the cart.
  plant->Owner()->SetParent(cartParent, Keep::World);
  plant->Owner()->SetAsFirstSibling();
  const Vec2 landing(80, GetRnd(100));
  // The random spot and the flight time of 0.3 to 0.6 seconds keep the plants from landing
  // together.
  const TweenId flight = MoveTo(morvex, plant->rectTransform, landing, 0.3f + GetRndF(0.3f), Ease::OutCubic);
  // The sound is captured by value, so the end of the flight does not need this window.
  morvex->OnComplete(flight, [plant, sound = cartReached] {
    Destroy(plant->Owner());
    PlaySound(sound);
  });
}

}  // namespace Qavo::Farm
