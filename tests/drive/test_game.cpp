#include "drive/test_game.h"

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/references/offers.h"
#include "ui/items/item_price_view.h"
#include "ui/windows/window_rate_us.h"
#include "ui/windows/window_warning.h"

namespace Qavo::TestGame {

// A row of the shop: a reward, and a button that buys it while the player can pay.
class ItemOffer : public UIItem {
 public:
  static void Describe(Fields<ItemOffer>& fields) {
    fields.Base<UIBase>()
        .Required("reward", &ItemOffer::reward)
        .Required("price", &ItemOffer::price)
        .Required("buy", &ItemOffer::buy);
  }

  void Initialize(const Parameters& parameters) override {
    offer = parameters.Get<ReferenceAction*>();
    reward->UpdateItem(offer->reward.get());
    OnPress(buy, &ItemOffer::Buy);
    Watch(GetDatas(ReferenceType::Resources), &ItemOffer::Refresh);
  }

 private:
  void Refresh() {
    price->UpdateItem(offer->Price());
    buy->interactable = offer->Price()->Check(payer);
  }

  void Buy() {
    if (offer->Price()->Pay(payer)) offer->reward->Pay(payer);
  }

  Handle<ItemPriceView> reward, price;
  Handle<Button> buy;
  Handle<ReferenceAction> offer;
};

// Lists its offers, and gives a gift for a video. A player who has had the gift is asked for a rating.
class WindowShop : public Window {
 public:
  static void Describe(Fields<WindowShop>& fields) {
    fields.Base<Window>()
        .Required("list", &WindowShop::list)
        .Required("watchAd", &WindowShop::watchAd)
        .Required("offers", &WindowShop::offers)
        .Required("gift", &WindowShop::gift)
        .Required("rateUs", &WindowShop::rateUs);
  }

 private:
  void Init() override {
    Window::Init();
    OnPress(watchAd, &WindowShop::WatchAd);
  }

  void AfterShow(const Parameters& parameters) override {
    Window::AfterShow(parameters);
    rows.Clear();
    for (const std::string& id : offers)
      rows.Add(UIItemType::ItemShop, list, {GetRef(ReferenceType::Actions, id)});
  }

  void WatchAd() {
    // The ad answers later, so the callback holds the window weakly.
    const auto settle = [self = Handle(this)](bool watched) {
      if (!watched) return Hub::Send(Message::ShowWarning, {"caption_ads_no_available"});
      if (self) self->GiveGift();
    };
    if (!gift->Price()->Pay(payer, settle)) settle(false);
  }

  void GiveGift() {
    gift->reward->Pay(payer);
    const std::string text = Translate("shop_gift_text", gift->reward->GetAmountString(payer));
    Event(Message::Warning, {WarningMsg{Translate("shop_gift_title"), text, "Congratulates"}});
    rateUs.Init(payer);
  }

  Handle<SceneObject> list;
  Handle<Button> watchAd;
  std::vector<std::string> offers;
  Shared<ReferenceActionADS> gift;
  RateUsHelperBase rateUs;
  ItemList<> rows;
};

void RegisterTestGame() { Types::Register<ItemOffer, WindowShop>(); }

}  // namespace Qavo::TestGame
