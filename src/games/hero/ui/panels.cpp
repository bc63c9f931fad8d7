/*
 * Keeps the header and the short notices in step with the game. The header draws scores and gold
 * from watched records, and Hub messages decide which parts show and how many paid coins are still
 * held back from the gold figure. Notices appear on InformerShow when the message's page is in
 * their list, and hide themselves after showTime; the bonus and combo panels only fill in their
 * own content on top of that.
 */
#include "games/hero/ui/panels.h"

#include "core/formats/number_format.h"
#include "games/hero/scene/common.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Hero {

namespace {

// A missing label is skipped whole, since the tween needs its owner. The scale swings between 1
// and 1.3.
void ShowWithBump(Text* label, std::string text) {
  if (!label) return;
  label->text = std::move(text);
  TweenExtensions::TweenScale(label->Owner(), {}, Vec3(1), Vec3(1.3f), 0.05f, TweenMode::PingPong);
}

}  // namespace

void PanelStates::Describe(Fields<PanelStates>& fields) {
  using P = PanelStates;
  fields.Base<UIBase>()
      .Required("curPointsPlace", &P::curPointsPlace)
      .Required("bestPointsPlace", &P::bestPointsPlace)
      .Optional("curPoints", &P::curPoints)
      .Optional("bestPoints", &P::bestPoints)
      .Optional("goldAmount", &P::goldAmount)
      .Optional("curPintsLongsId", &P::curPointsData)
      .Optional("bestPintsLongsId", &P::bestPointsData)
      .Optional("resourceGoldId", &P::goldAmountData)
      .Operation("StopMovement", &P::StopMovement);
}

void PanelStates::Init() {
  UIBase::Init();
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::Localization, this);
}

void PanelStates::Start() {
  Watch(curPointsData, [this] { SetText(curPoints, FormatCount(curPointsData->value)); });
  Watch(bestPointsData, [this] { ShowWithBump(bestPoints, FormatCount(bestPointsData->value)); });
  Watch(goldAmountData, &PanelStates::ShowGold);
  SetVisible(curPointsPlace, false);
  SetVisible(bestPointsPlace, true);
}

// The record already holds coins that are still flying, so they are taken off. With 100 gold and a
// gift of 75, the record is 175 and the header starts at 100; ten coins later it shows 110.
void PanelStates::ShowGold() {
  ShowWithBump(goldAmount, ToFormatNumber(goldAmountData->value - coinsInFlight, 3, false));
}

void PanelStates::Reaction(Message message, const Parameters& parameters) {
  const Page page = parameters.Get<Page>();
  if (message == Message::CheckAddMoney || message == Message::AddMoney) {
    // CheckAddMoney comes in two forms: true means that the flight is over, and a double is the
    // amount of a new gift.
    const bool settled = message == Message::CheckAddMoney && parameters.Get<bool>();
    // A new gift replaces the count and does not add to it. Coins that arrive after settling would
    // take it below 0 and the header above the real sum, so it stops at 0.
    coinsInFlight = settled                             ? 0
                    : message == Message::CheckAddMoney ? std::max(TruncateToInt(parameters.Get<double>()), 0)
                                                        : std::max(coinsInFlight - Int(parameters), 0);
    ShowGold();
  } else if (message == Message::ToBattle) {
    SetVisible(curPointsPlace, true);
    SetVisible(bestPointsPlace, false);
  } else if (message == Message::SetPage && page != Page::None) {
    // A page change always brings the best score back, beside the current one on these four pages.
    // Page::None changes nothing.
    SetVisible(curPointsPlace, page == Page::Battle || page == Page::ComboInfo || page == Page::NewThing ||
                                   page == Page::BattleContinue);
    SetVisible(bestPointsPlace, true);
  } else if (message == Message::HidePanels) {
    SetVisible(this, !parameters.Get<bool>());
  } else if (message == Message::PauseGame) {
    // Reads the flag at index 1, so a pause can leave the header in view.
    SetVisible(this, !parameters.Get<bool>(1));
  } else if (message == Message::TranslateAll) {  // the scores are grouped as the language writes them
    if (curPointsData) SetText(curPoints, FormatCount(curPointsData->value));
    if (bestPointsData) SetText(bestPoints, FormatCount(bestPointsData->value));
  }
}

void Informer::Describe(Fields<Informer>& fields) {
  fields.Base<Window>().Optional("showTime", &Informer::showTime);
}

void Informer::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message != Message::InformerShow || std::ranges::count(pages, parameters.Get<Page>()) == 0) return;
  // Hiding first makes a notice that is still up start afresh with the new parameters.
  Show(false);
  if (vibration > 0) Vibrate(vibration);
  Show(true, parameters);
}

void Informer::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  Close(showTime);
}

// Stops the earlier timer, or it would cut a newer notice short: with a showTime of 2 seconds, one
// shown again at 1.5 would vanish at 2 instead of 3.5. A timeout of 0 or less hides at once.
void Informer::Close(float timeout) {
  hiding.Stop();
  if (timeout <= 0) return Show(false);
  hiding = After(timeout, [this] { Show(false); });
}

void PanelBonusItem::Describe(Fields<PanelBonusItem>& fields) {
  fields.Base<Informer>()
      .Required("bonusIcon", &PanelBonusItem::bonusIcon)
      .Required("bonusName", &PanelBonusItem::bonusName);
}

void PanelBonusItem::AfterShow(const Parameters& parameters) {
  // The base call starts the hiding timer, so the panel goes away on time even without a reward.
  Informer::AfterShow(parameters);
  const IPrice* reward = parameters.Get<IPrice>();
  if (!reward) return;
  SetSprite(bonusIcon, reward->Icon());
  SetText(bonusName, reward->TextRight());
  if (bonusName->text.empty()) Log::Error("Text Right for reward in PanelBonusItem is null or empty!");
}

void PanelCombo::Describe(Fields<PanelCombo>& fields) {
  fields.Base<Informer>().Required("comboValueText", &PanelCombo::comboValueText);
}

// The combo count travels as the message's int.
void PanelCombo::AfterShow(const Parameters& parameters) {
  Informer::AfterShow(parameters);
  SetText(comboValueText, std::to_string(Int(parameters)));
}

}  // namespace Qavo::Hero
