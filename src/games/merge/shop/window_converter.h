#pragma once

#include "core/references/offers.h"
#include "engine/widgets/input_field.h"
#include "ui/items/item_price_view.h"
#include "ui/window.h"

namespace Qavo::Merge {

// Exchanges one resource for another, at the rate of an action: its price buys one of its reward.
class WindowConverter : public Window {
 public:
  static void Describe(Fields<WindowConverter>& fields);
  void Init() override;

  // For the field's end of editing. A text that is not a whole number changes nothing.
  void OnInputChanged();
  // The most that the player can pay for, and at least 1.
  double MaxReward() const;

  Handle<InputField> inputFieldAmount;
  std::string actionId = "actions.goldtopremium";
  Handle<SceneObject> placePrice, placeReward, placeFullPrice;
  Handle<Button> buttonMin, buttonMinus, buttonPlus, buttonMax, buttonExchange, exitButton;
  int soundBuyPremiumCurrency = 6;
  int soundOnButtonClick = kClickSound;

 private:
  void Initialize() override;
  void AfterShow(const Parameters& parameters) override;
  void Choose(double amount);
  void UpdateTotal();
  void Exchange();
  void Exit();

  Handle<ReferenceAction> action;
  Shared<ReferencePriceResource> fullPrice;
  Shared<ReferenceRewardUniversal> fullReward;  // its amount is the chosen one
  ItemList<ItemPriceView> items;
  Handle<ItemPriceView> itemFullPrice;
  Page callFromPage = Page::Main;
};

}  // namespace Qavo::Merge
