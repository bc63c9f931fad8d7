/*
 * Runs two groups of main-screen buttons. The first opens pages, lights badges when notification
 * messages arrive, and shows the rain's multiplier and time left. The second keeps the garden mode
 * and the seed-count mode, and broadcasts a change of either. The mode button does not set the
 * mode itself: it requests a page, and the mode changes when Message::SetPage reaches Reaction.
 * The hint is worked out afresh from the mode, the gold, the first bed and the time it has been
 * shown.
 */
#include "games/farm/ui/main_buttons.h"

#include "core/data/data_bonuses.h"
#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/slots.h"
#include "ui/hub.h"

namespace Qavo::Farm {

void WindowTopRight::Describe(Fields<WindowTopRight>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnCrops", &WindowTopRight::btnCrops)
      .Required("btnShop", &WindowTopRight::btnShop)
      .Required("btnDaily", &WindowTopRight::btnDaily)
      .Optional("btnTasks", &WindowTopRight::btnTasks)
      .Required("btnCloud", &WindowTopRight::btnCloud)
      .Required("btnSettings", &WindowTopRight::btnSettings)
      .Required("cloudValue", &WindowTopRight::cloudValue)
      .Required("cloudTime", &WindowTopRight::cloudTime)
      .Required("cloudTimeIcon", &WindowTopRight::cloudTimeIcon)
      .Required("shopBadge", &WindowTopRight::shopBadge)
      .Required("dailyBadge", &WindowTopRight::dailyBadge)
      .Optional("soundNotification", &WindowTopRight::soundNotification);
}

void WindowTopRight::Init() {
  WindowMainScreen::Init();
  OnClick(btnShop, [this] { shopBadge->SetActive(false); });
  OnClick(btnDaily, [this] { dailyBadge->SetActive(false); });
  LeadTo(btnShop, Page::Shop);
  LeadTo(btnDaily, Page::DailyBonus);
  LeadTo(btnCrops, Page::Crops);
  LeadTo(btnTasks, Page::Tasks);
  LeadTo(btnCloud, Page::BonusCloud);
  LeadTo(btnSettings, Page::Settings);
  Watch(Player::BonusRain(), &WindowTopRight::UpdateCloudBonus);
}

void WindowTopRight::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  if (message == Message::DailyNotification) Notify(dailyBadge);
  if (message == Message::ShopNotification) Notify(shopBadge);
}

void WindowTopRight::Notify(SceneObject* badge) {
  // Tested before the badge is lit. A further notification while the badge still shows plays no
  // sound, so repeats stay quiet until the button has been pressed.
  if (!badge->ActiveSelf()) DelayedAction(0.5f, [this] { PlaySound(soundNotification); });
  badge->SetActive(true);
}

void WindowTopRight::UpdateCloudBonus() {
  const Handle<DataTimeBonus> rain = Player::BonusRain();
  bonusActiveRain = rain->Left().current > 0;
  cloudTimeIcon->SetActive(bonusActiveRain);
  // The bonus is what comes on top of the normal rate, so 1 is added for display: a bonus of 1
  // reads 2X.
  if (bonusActiveRain) cloudValue->text = ToText(rain->GetBonus(SettingName::Earning) + 1) + "X";
}

void WindowTopRight::OnFrame() {
  // Held at one second or more, so the countdown does not reach zero before UpdateCloudBonus
  // clears the flag: 0.3 seconds left is passed on as 1.
  if (bonusActiveRain) cloudTime->text = ShortTime(std::max(Player::BonusRain()->Left().current, 1.f), 4);
}

void WindowBotLeft::Describe(Fields<WindowBotLeft>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnMarket", &WindowBotLeft::btnMarket)
      .Required("modeButton", &WindowBotLeft::modeButton)
      .Required("pcmModeButton", &WindowBotLeft::pcmModeButton)
      .Required("pcmModeButtonText", &WindowBotLeft::pcmModeButtonText)
      .Optional("hint", &WindowBotLeft::hint)
      .Optional("hintSeconds", &WindowBotLeft::hintSeconds);
}

void WindowBotLeft::Init() {
  WindowMainScreen::Init();
  LeadTo(btnMarket, Page::Market, true);
  OnClick(modeButton, [this] { Hub::RequestPage(mode == GardenMode::AddPlants ? Page::Base : Page::Plant); });
  OnClick(pcmModeButton, &WindowBotLeft::OnChangePCMMode);
  Watch(Player::Gold(), &WindowBotLeft::UpdateHint);
}

// The mode follows the page, however the player got there.
void WindowBotLeft::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  if (message != Message::SetPage) return;
  const GardenMode wanted =
      parameters.Get<Page>() == Page::Plant ? GardenMode::AddPlants : GardenMode::Income;
  // exchange stores the new mode and returns the old one, so moving between two pages with the
  // same mode broadcasts nothing.
  if (std::exchange(mode, wanted) == wanted) return;
  sowingSeen = sowingSeen || mode == GardenMode::AddPlants;
  Hub::Broadcast(Message::GardenModeChanged, {mode});
  UpdateHint();
}

void WindowBotLeft::OnChangePCMMode() {
  using enum PlantCountMode;
  // ItemSlot starts from PCM_1 as well. The two defaults must agree, because nothing is broadcast
  // before the first press.
  pcmMode = pcmMode == PCM_1 ? PCM_10 : pcmMode == PCM_10 ? PCM_Max : PCM_1;
  Hub::Broadcast(Message::GardenPCMModeChanged, {pcmMode});
  pcmModeButtonText->text = pcmMode == PCM_1 ? "1x" : pcmMode == PCM_10 ? "10x" : Translate("stuff_max");
}

void WindowBotLeft::OnFrame() {
  WindowMainScreen::OnFrame();
  if (!hint || !hint->ActiveSelf()) return;
  // Only time on screen counts. Nothing sets it back, so once it has passed hintSeconds the hint
  // stays hidden for the life of this window.
  hintShown += Time::Delta();
  if (hintShown > hintSeconds) UpdateHint();
}

// Until the very first extra seed is bought, or sowing was seen once, or the hint has pointed long enough.
void WindowBotLeft::UpdateHint() {
  const DataSlotFarm* first = Player::Slots()->OfGroup(0);
  // A missing first bed hides the hint too. The price check is why Init watches the gold: the hint
  // can appear as soon as the next seed is affordable.
  SetVisible(hint, mode == GardenMode::Income && !sowingSeen && hintShown <= hintSeconds &&
                       Player::Farm()->harvestedTimes == 0 && first && first->seedsCount == 1 &&
                       first->CurrentPrice()->Check(payer));
}

}  // namespace Qavo::Farm
