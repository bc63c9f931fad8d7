#pragma once

#include "core/references/price.h"
#include "ui/items/ui_item.h"

namespace Qavo {

// Which back plates a price view leaves out.
NAMED_ENUM(PriceViewOption, None = 0, HideRight = 1, HideLeft = 2);

// Shows a price or a reward: icon, amount and caption. Make one with the factory, or embed its template in a
// button and call UpdateItem.
class ItemPriceView : public UIItem {
 public:
  static void Describe(Fields<ItemPriceView>& fields);
  ItemPriceView() { itemType = UIItemType::ItemPriceView; }

  // [IPrice, bool: amount on the left, std::vector<PriceViewOption>]
  void Initialize(const Parameters& parameters) override;
  void UpdateItem(IPrice* newPrice);
  // Replaces the right text.
  void SetValue(std::string text) { SetText(textRight, std::move(text)); }

  Handle<Text> textRight, textLeft;
  Handle<SceneObject> textRightBack, textLeftBack;
  Handle<Image> valutaIcon, imageIconBG;
  bool reverseTextPositions = false;
  std::string iconByDefault;  // for a price without an icon
  std::vector<PriceViewOption> option;
  Shared<IPrice> price;

 private:
  // The colour of the template's text, which the price's colour tints.
  Color rightColor, leftColor;
  void Init() override;
};

}  // namespace Qavo
