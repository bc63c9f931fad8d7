/*
 * Runs the window that exchanges one resource for another, counted in units of the reward. The
 * buttons and the text field all end in Choose, which stores the amount in fullReward, rewrites
 * the field and has UpdateTotal derive the full price. Without an action the exchange and amount
 * controls do nothing, while the exit still works.
 */
#include "games/merge/shop/window_converter.h"

#include <cmath>

#include "core/data/data.h"
#include "core/data/payer.h"
#include "core/formats/number_format.h"
#include "games/merge/shop/window_shop.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

// Digits, in groups or not, as the field itself writes them.
std::optional<double> ParseAmount(std::string text) {
  // Undoes the grouping: "1,234 567" becomes "1234567".
  std::erase_if(text, [](char letter) { return letter == ',' || letter == ' '; });
  const size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Rejects an empty text, a lone minus and anything with another character, such as "1.5". A
  // negative number passes, and Choose later raises it to 1.
  if (text.size() == firstDigit || text.find_first_not_of("0123456789", firstDigit) != text.npos)
    return std::nullopt;
  const double amount = std::strtod(text.c_str(), nullptr);
  // A very long row of digits overflows to infinity and is rejected too.
  return std::isfinite(amount) ? std::optional(amount) : std::nullopt;
}

}  // namespace

void WindowConverter::Describe(Fields<WindowConverter>& fields) {
  fields.Base<Window>()
      .Required("inputFieldAmount", &WindowConverter::inputFieldAmount)
      .Optional("actionId", &WindowConverter::actionId)
      .Required("placePrice", &WindowConverter::placePrice)
      .Required("placeReward", &WindowConverter::placeReward)
      .Required("placeFullPrice", &WindowConverter::placeFullPrice)
      .Required("buttonMin", &WindowConverter::buttonMin)
      .Required("buttonMinus", &WindowConverter::buttonMinus)
      .Required("buttonPlus", &WindowConverter::buttonPlus)
      .Required("buttonMax", &WindowConverter::buttonMax)
      .Required("buttonExchange", &WindowConverter::buttonExchange)
      .Optional("exitButton", &WindowConverter::exitButton)
      .Optional("soundBuyPremiumCurrency", &WindowConverter::soundBuyPremiumCurrency)
      .Optional("soundOnButtonClick", &WindowConverter::soundOnButtonClick)
      .Operation("OnInputChanged", &WindowConverter::OnInputChanged);
}

void WindowConverter::Init() {
  Window::Init();
  OnPress(buttonExchange, &WindowConverter::Exchange, -1);
  OnPress(exitButton, &WindowConverter::Exit, -1);
  // The amount is a function so that it is worked out at the press, from the values of that
  // moment. The test of action must come first, because fullReward is set only when there is one.
  const auto bind = [this](Button* button, std::function<double()> amount) {
    button->onClick.Add(this, [this, amount] {
      PlaySound(soundOnButtonClick);
      if (action) Choose(amount());
    });
  };
  bind(buttonMin, [] { return 1; });
  // At 1 this gives 0, which Choose raises back to 1.
  bind(buttonMinus, [this] { return fullReward->amount - 1; });
  bind(buttonPlus, [this] { return std::min(fullReward->amount + 1, MaxReward()); });
  bind(buttonMax, [this] { return MaxReward(); });
}

void WindowConverter::Initialize() {
  Window::Initialize();
  action = GetRef<ReferenceAction>(ReferenceType::Actions, actionId);
  if (!action) return;
  // Clones, because the chosen amounts are written into them and must not alter the action's own
  // price and reward.
  fullPrice = action->price->Clone();
  fullReward = action->reward->Clone();
  // Gold keeps coming in, so this leaves alone what the player may be typing.
  Watch(GetDatas(ReferenceType::Resources), &WindowConverter::UpdateTotal);
}

void WindowConverter::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  callFromPage = parameters.Get<Page>(1) == Page::Shop ? Page::Shop : Page::Main;
  ShowShopResources();
  if (!action) return;
  // The window can be shown again, so the old views go first and itemFullPrice is taken anew from
  // the fresh list.
  items.Clear();
  items.Add(UIItemType::ItemPriceViewConverter, placePrice, {action->price, true});
  items.Add(UIItemType::ItemPriceViewConverter, placeReward, {action->reward});
  itemFullPrice = items.Add(UIItemType::ItemPriceViewExchange, placeFullPrice, {fullPrice});
  Choose(fullReward->amount);
}

double WindowConverter::MaxReward() const {
  const Data* held = GetData(fullPrice->resourceType, fullPrice->resourceId);
  const double each = action->price->GetAmount(payer);
  // Holding 2500 at a price of 1000 gives 2. Holding 300 gives 0, raised to 1, and UpdateTotal
  // then disables the exchange. The test of each also keeps a zero price out of the division.
  return held && each > 0 ? std::max(std::floor(held->AmountValue() / each), 1.0) : 1;
}

void WindowConverter::OnInputChanged() {
  if (action) Choose(ParseAmount(inputFieldAmount->Value()).value_or(fullReward->amount));
}

void WindowConverter::Choose(double amount) {
  // Only the lower limit applies here. A typed amount beyond the player's means stays in the
  // field, and the exchange button goes dead instead.
  fullReward->amount = std::max(amount, 1.0);
  // Written without notifying, so that this doesn't count as another edit and come back through
  // OnInputChanged.
  inputFieldAmount->SetValueWithoutNotify(ToFormatNumber(fullReward->amount));
  UpdateTotal();
}

void WindowConverter::UpdateTotal() {
  // The watch on resources also calls this while the window is hidden.
  if (!onScreen) return;
  fullPrice->amount = fullReward->amount * action->price->amount;
  if (itemFullPrice) itemFullPrice->SetValue(fullPrice->GetAmountString(payer));
  buttonExchange->interactable = fullPrice->Check(payer);
}

void WindowConverter::Exchange() {
  // The price is taken first, and a payment that fails ends the method before any reward is given.
  if (!action || !fullPrice->Pay(payer)) return;
  fullReward->Pay(payer);
  PlaySound(soundBuyPremiumCurrency);
  Hub::Send(Message::Exchange);
  PlaySound(soundOnButtonClick);
  Choose(1);
}

void WindowConverter::Exit() {
  if (callFromPage == Page::Main) return Close();
  // The shop's AfterShow compares this number with kOthersTab and reopens that tab.
  Event(Message::SetPage, {callFromPage, WindowShopMergeGame::kOthersTab});
}

}  // namespace Qavo::Merge
