/*
 * Fills a congratulation window and decides where its exit button leads. AfterShow takes the
 * second page of the request as the origin and keeps it only if it is listed; Exit then goes there
 * or closes normally. The derived window reads the price from the same parameters for its text and
 * picture.
 */
#include "ui/windows/window_congratulate.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/references/price.h"
#include "ui/hub.h"

namespace Qavo {

void WindowCongratulate::Describe(Fields<WindowCongratulate>& fields) {
  fields.Base<Window>()
      .Optional("btnExit", &WindowCongratulate::btnExit)
      .Optional("txtUpgradeDescription", &WindowCongratulate::txtUpgradeDescription)
      .Optional("imgUpgradeIcon", &WindowCongratulate::imgUpgradeIcon)
      .Optional("canReturnToPages", &WindowCongratulate::canReturnToPages)
      .Optional("soundOnExitClick", &WindowCongratulate::soundOnExitClick);
}

void WindowCongratulate::Init() {
  Window::Init();
  OnPress(btnExit, &WindowCongratulate::Exit, -1);
  // The sound is read at the press, so a value set after Init still counts.
  if (btnExit) btnExit->onClick.Add(this, [this] { PlaySound(soundOnExitClick); });
}

void WindowCongratulate::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  fromPage = parameters.Get<Page>(1);
  // With Shop listed, coming from Shop keeps Shop, while coming from Battle gives Main. An empty
  // list always gives Main.
  if (std::ranges::count(canReturnToPages, fromPage) == 0) fromPage = Page::Main;
}

// Main stands for a plain close, which requests pageOnClose and so need not lead to Main.
void WindowCongratulate::Exit() { fromPage == Page::Main ? Close() : Hub::ShowPage(fromPage); }

void WindowIPriceCongratulateMergeGame::AfterShow(const Parameters& parameters) {
  WindowCongratulate::AfterShow(parameters);
  const IPrice* bonus = parameters.Get<IPrice>();
  // Without a price the text and the picture stay as they were.
  if (!bonus) return;
  const std::string amount = bonus->GetAmountString(payer);
  const std::string format = bonus->TextRight();
  // {1} of the text names what was won, where it has a name.
  const auto* price = dynamic_cast<const ReferencePrice*>(bonus);
  const Reference* won = price ? price->ReferenceResource() : nullptr;
  const std::string name = won && !won->name.empty() ? Translate(won->name) : "";
  SetText(txtUpgradeDescription, format.empty() ? Translate(amount) : Translate(format, amount, name));
  SetLargeIcon(imgUpgradeIcon, *bonus);
}

void SetLargeIcon(Image* image, const IPrice& price) {
  if (!SetSprite(image, price.GetIcon("slot", "hr"))) SetSprite(image, price.Icon());
}

}  // namespace Qavo
