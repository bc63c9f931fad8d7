#include "games/modes/paint/ui/menu_windows.h"

#include "core/data/data_values.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Paint {
namespace {

constexpr size_t kSkinsShown = 6;
constexpr float kRatedSettingsHeight = 900;

}  // namespace

void ItemSkinDaubry::Describe(Fields<ItemSkinDaubry>& fields) {
  fields.Base<UIBase>()
      .Required("title", &ItemSkinDaubry::title)
      .Required("icon", &ItemSkinDaubry::icon)
      .Optional("wornMark", &ItemSkinDaubry::wornMark);
}

void ItemSkinDaubry::Initialize(const Parameters& parameters) {
  unit = parameters.Get<DataUnitDaubry*>();
  if (!unit || !unit->Reference()) return;
  SetText(title, unit->Reference()->Name());
  SetSprite(icon, unit->Reference()->Icon());
  SetVisible(wornMark, unit->isCurrent);
}

void WindowSkinSelection::Describe(Fields<WindowSkinSelection>& fields) {
  fields.Base<Window>().Required("items", &WindowSkinSelection::items);
}

void WindowSkinSelection::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto skins = GetDatas<DataUnitsDaubry>(ReferenceType::Units)->Records();
  for (size_t i = 0; i < std::min({skins.size(), items.size(), kSkinsShown}); ++i)
    items[i]->Initialize({skins[i]});
}

void WindowSkinUnlockedDaubry::Describe(Fields<WindowSkinUnlockedDaubry>& fields) {
  fields.Base<Window>()
      .Required("btnClose", &WindowSkinUnlockedDaubry::btnClose)
      .Optional("item", &WindowSkinUnlockedDaubry::item);
}

void WindowSkinUnlockedDaubry::Init() {
  Window::Init();
  OnPress(btnClose, [this] { Hub::RequestPage(backTo == Page::None ? Page::Base : backTo); });
}

void WindowSkinUnlockedDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  backTo = parameters.Get<Page>(1);
}

void WindowSettingsDaubry::Describe(Fields<WindowSettingsDaubry>& fields) {
  fields.Base<Window>()
      .Required("bgrRect", &WindowSettingsDaubry::bgrRect)
      .Required("btnClose", &WindowSettingsDaubry::btnClose)
      .Required("btnRateUs", &WindowSettingsDaubry::btnRateUs);
}

void WindowSettingsDaubry::Init() {
  Window::Init();
  OnPress(btnClose, [] { Hub::RequestPage(Page::Base); });
  OnPress(btnRateUs, [] { Hub::RequestPage(Page::RateUs); });
}

void WindowSettingsDaubry::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  if (!HasRated()) return;
  bgrRect->SetSizeDelta({bgrRect->SizeDelta().x, kRatedSettingsHeight});
  SetVisible(btnRateUs, false);
}

}  // namespace Qavo::Paint
