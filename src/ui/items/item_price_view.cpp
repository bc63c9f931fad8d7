/*
 * Draws a price as two texts, their back plates and an icon. Init keeps the template's text
 * colours, Initialize stores the layout choices, and UpdateItem then redraws everything from the
 * price. UpdateItem can also be called again by itself, and it uses the layout choices that are
 * already stored.
 */
#include "ui/items/item_price_view.h"

#include "core/data/payer.h"

namespace Qavo {
namespace {

void SetSide(Text* label, const std::string& text) {
  SetVisible(label, !text.empty());
  SetText(label, text);
}

}  // namespace

void ItemPriceView::Describe(Fields<ItemPriceView>& fields) {
  fields.Base<UIBase>()
      .Optional("textRight", &ItemPriceView::textRight)
      .Optional("textLeft", &ItemPriceView::textLeft)
      .Optional("textRightBack", &ItemPriceView::textRightBack)
      .Optional("textLeftBack", &ItemPriceView::textLeftBack)
      .Optional("valutaIcon", &ItemPriceView::valutaIcon)
      .Optional("imageIconBG", &ItemPriceView::imageIconBG)
      .Optional("reverseTextPositions", &ItemPriceView::reverseTextPositions)
      .Optional("iconByDefault", &ItemPriceView::iconByDefault)
      .Optional("itemType", &ItemPriceView::itemType);
}

void ItemPriceView::Init() {
  UIItem::Init();
  // Each update multiplies these kept colours. Tinting the current colour instead would darken it
  // at every redraw: a tint of 0.5 applied twice would leave 0.25.
  if (textRight) rightColor = textRight->color;
  if (textLeft) leftColor = textLeft->color;
}

void ItemPriceView::Initialize(const Parameters& parameters) {
  reverseTextPositions = parameters.Get<bool>();
  option = parameters.Get<std::vector<PriceViewOption>>();
  UpdateItem(parameters.Get<IPrice*>());
}

void ItemPriceView::UpdateItem(IPrice* newPrice) {
  // A null price leaves the previous one on display.
  if (!newPrice) return Log::Error("Error of update ItemPriceView by null IPrice for item {}", Owner()->name);
  price = SharedFrom(newPrice);
  Owner()->name = fmt::format("{}[{}]", itemType, newPrice->Id());

  std::string amount = newPrice->GetAmountString(payer);
  // A right text from the price is a format that takes the amount as its argument. Without one the
  // bare amount is shown.
  if (const std::string format = newPrice->TextRight(); !format.empty()) amount = Translate(format, amount);
  const std::string caption = newPrice->TextLeft().empty() ? "" : Translate(newPrice->TextLeft());
  SetSide(textRight, reverseTextPositions ? caption : amount);
  SetSide(textLeft, reverseTextPositions ? amount : caption);
  if (textRight) textRight->color = rightColor * newPrice->Color();
  if (textLeft) textLeft->color = leftColor * newPrice->Color();
  // An empty option list shows both plates.
  SetVisible(textRightBack, !std::ranges::count(option, PriceViewOption::HideRight));
  SetVisible(textLeftBack, !std::ranges::count(option, PriceViewOption::HideLeft));

  // The icon's background is only set for views that have an icon.
  if (!valutaIcon) return;
  const std::string iconPath = newPrice->Icon();
  SetSprite(valutaIcon, iconPath.empty() ? iconByDefault : iconPath);
  if (imageIconBG) SetSprite(imageIconBG, newPrice->GetIcon("back"));
}

}  // namespace Qavo
