/*
 * Lists the available languages as copies of one button and applies the one picked. Reaction also
 * listens for the settings page, to remember where that page leads on close, and BackToSettings
 * hands this back on the way out.
 */
#include "ui/windows/window_language.h"

#include "core/interfaces/localization.h"

namespace Qavo {

void WindowLanguage::Describe(Fields<WindowLanguage>& fields) {
  fields.Base<Window>()
      .Required("languageButton", &WindowLanguage::languageButton)
      .Optional("btnClose", &WindowLanguage::btnClose);
}

void WindowLanguage::Init() {
  Window::Init();
  buttons = {languageButton};
  if (btnClose) btnClose->onClick.Add(this, [this] { BackToSettings(); });
}

void WindowLanguage::Reaction(Message message, const Parameters& parameters) {
  // Noted while this window is hidden too. Settings opened without a second page resets it to
  // None.
  if (message == Message::SetPage && parameters.Get<Page>() == Page::Settings)
    settingsPageOnClose = parameters.Get<Page>(1);
  Window::Reaction(message, parameters);
}

void WindowLanguage::Close(float timeout) {
  // Only an immediate close is rerouted; a timed one requests pageOnClose through the base.
  if (timeout <= 0 && pageOnClose == Page::Settings) return BackToSettings();
  Window::Close(timeout);
}

void WindowLanguage::BackToSettings() const {
  if (settingsPageOnClose == Page::None) return Hub::RequestPage(Page::Settings);
  // If Settings was opened from Battle, this requests {Settings, Battle}. Without the second page,
  // Settings would fall back to its default page on close.
  Hub::RequestPage(Page::Settings, settingsPageOnClose);
}

void WindowLanguage::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const auto* localization = Instance<ILocalization>();
  if (!localization) return;
  langs = localization->GetAvailableLanguages();

  // The model is itself row 0, so three languages need two copies. Rows are kept between shows,
  // and the loop hides any beyond the list.
  const SceneObject* model = languageButton->Owner();
  while (buttons.size() < langs.size()) buttons.emplace_back(Instantiate<Button>(model, model->Parent()));
  for (int i = 0; i < std::ssize(buttons); ++i) {
    SceneObject* row = buttons[i]->Owner();
    row->SetActive(i < std::ssize(langs));
    if (!row->ActiveSelf()) continue;
    row->name = NameOf(langs[i]);
    SetText(row->GetComponentInChildren<Text>(Inactive::Include), Translate("language_" + row->name));
    SetVisible(row->FindDeep("Chosen"), langs[i] == localization->CurrentLanguage());
    // AfterShow runs at every show; without clearing, one press would call OnPick several times.
    buttons[i]->onClick.Clear();
    buttons[i]->onClick.Add(this, [this, i] { OnPick(i); });
  }
}

void WindowLanguage::OnPick(int index) {
  auto* localization = Instance<ILocalization>();
  if (localization && index >= 0 && index < std::ssize(langs)) localization->SetSystemLanguage(langs[index]);
  BackToSettings();
}

}  // namespace Qavo
