#pragma once

#include "ui/window.h"

namespace Qavo {

class IPrice;

// Shows what the player has just got, and leads back to the page that it was got on.
class WindowCongratulate : public Window {
 public:
  static void Describe(Fields<WindowCongratulate>& fields);
  void Init() override;

  Handle<Button> btnExit;
  Handle<Text> txtUpgradeDescription;
  Handle<Image> imgUpgradeIcon;
  std::vector<Page> canReturnToPages;  // from any other page it closes as a plain window does
  int soundOnExitClick = kClickSound;

 protected:
  void AfterShow(const Parameters& parameters) override;

 private:
  void Exit();

  Page fromPage = Page::Main;
};

// [IPrice]. Its picture is the price's icon with the suffix "_slot_hr" or, without such a picture, the icon.
class WindowIPriceCongratulateMergeGame : public WindowCongratulate {
 protected:
  void AfterShow(const Parameters& parameters) override;
};

// The large picture of a price, as above.
void SetLargeIcon(Image* image, const IPrice& price);

}  // namespace Qavo
