/*
 * Runs a row of toggle cells and the window that steps through them. SelectCell limits the index,
 * moves the dragger and selects the cell, whose SendClick then announces its record. Cells are
 * found by record id through the order that ShowCells fills, so until that has run SelectCell does
 * nothing.
 */
#include "games/hero/ui/strip.h"

#include "engine/platform/screen.h"
#include "games/hero/scene/common.h"

namespace Qavo::Hero {

void StripCell::Describe(Fields<StripCell>& fields) {
  fields.Base<UIBase>()
      .Required("icon", &StripCell::icon)
      .Optional("darkIcon", &StripCell::darkIcon)
      .Optional("shoreImage", &StripCell::shoreImage)
      .Optional("lockedBG", &StripCell::lockedBG)
      .Required("usedSkinCheckIcon", &StripCell::usedSkinCheckIcon)
      .Required("toggle", &StripCell::toggle)
      .Optional("lockShoreColor", &StripCell::lockShoreColor)
      .Optional("unlockShoreColor", &StripCell::unlockShoreColor)
      .Operation("OnItemClick", &StripCell::OnItemClick);
}

void StripCell::OnItemClick() {
  SetVisible(darkIcon, toggle->IsOn());
  // A cell that is switched off only hides its dark icon; the message and the vibration belong to
  // the one switched on.
  if (!toggle->IsOn()) return;
  SendClick();
  Vibrate(10);
}

void StripCell::Select() {
  // Set silently and followed by a direct call, the click goes out once, even if the toggle was
  // already on.
  toggle->SetOnWithoutNotify(true);
  Vibrate(60);
  OnItemClick();
}

void StripCell::Draw(std::string_view iconPath, bool available, bool checked) {
  SetSprite(icon, iconPath);
  SetSprite(darkIcon, iconPath);
  SetVisible(usedSkinCheckIcon, checked);
  SetVisible(lockedBG, !available);
  if (shoreImage) shoreImage->color = available ? unlockShoreColor : lockShoreColor;
}

void StripWindow::Describe(Fields<StripWindow>& fields) {
  fields.Base<Window>()
      .Required("dragger", &StripWindow::dragger)
      .Required("cellsPlacer", &StripWindow::cellsPlacer)
      .Required("informerPlacer", &StripWindow::informerPlacer)
      .Required("toggleGroup", &StripWindow::toggleGroup)
      .Optional("placeLayoutElement", &StripWindow::placeLayoutElement)
      .Operation("OnScrollLeftSkins", &StripWindow::OnScrollLeftSkins)
      .Operation("OnScrollRightSkins", &StripWindow::OnScrollRightSkins);
}

void StripWindow::OnFrame() {
  // Set again each frame, so the width follows a change of screen size: a width of 1000 gives a
  // minimum of 900.
  if (placeLayoutElement) placeLayoutElement->min.x = 0.9f * Screen::Width();
  Window::OnFrame();
}

void StripWindow::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  Hub::Broadcast(Message::ReturnUnit);
}

int StripWindow::IndexOf(const std::string& recordId) const {
  const auto found = std::ranges::find(order, recordId);
  // An unknown id counts as the first cell.
  return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

void StripWindow::SelectCell(int index) {
  // With no cells the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. With five cells, index 5 becomes 4 and -1 becomes 0, so the arrows stop at the ends.
  if (order.empty()) return;
  currentItem = std::clamp(index, 0, static_cast<int>(order.size()) - 1);
  dragger->SetItem(currentItem);
  cells[order[currentItem]]->Select();
}

}  // namespace Qavo::Hero
