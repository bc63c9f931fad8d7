#include "games/shooter/ui/hangar/hangar_windows.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/references/rank_system.h"
#include "engine/text/rich_text.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

void WindowAccountInfo::Describe(Fields<WindowAccountInfo>& fields) {
  fields.Base<Window>()
      .Optional("login", &WindowAccountInfo::login)
      .Optional("level", &WindowAccountInfo::level)
      .Optional("credits", &WindowAccountInfo::credits)
      .Optional("expa", &WindowAccountInfo::expa)
      .Optional("rank", &WindowAccountInfo::rank)
      .Optional("dataLoginId", &WindowAccountInfo::dataLoginId);
}

void WindowAccountInfo::OnCreated() {
  Window::OnCreated();
  dataLogin = GetData<DataString>(ReferenceType::Strings, dataLoginId);
  dataCredits = GetData<DataResource>(ReferenceType::Resources, "resources.credits");
  Watch(dataCredits, &WindowAccountInfo::UpdateInfo);
  // The suggested call sign is shown in the player's language, so a change of language shows it anew.
  Registry::AddSubscriber(StaticType::Localization, this);
  TellLastMatch();
}

void WindowAccountInfo::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::TranslateAll && dataCredits) UpdateInfo();
}

// The hangar's parts are made anew after each match, and the statistics keep the match's list, with what the
// awards paid, until the next one begins.
void WindowAccountInfo::TellLastMatch() {
  static constexpr int kToldSeconds = 5;  // long enough to read it and look up at the pill
  const auto* statistics = Instance<Statistics>();
  const StatisticItem* paid =
      statistics ? FindItem(*statistics->itemsList, StatisticParameter::Credits) : nullptr;
  if (!paid || paid->value <= 0) return;
  const StatisticItem* experience = FindItem(*statistics->itemsList, StatisticParameter::Experience);
  const std::string said = Format(Translate("iMatchPaid"), FormatCount(TruncateToLong(paid->value)),
                                  FormatCount(experience ? TruncateToLong(experience->value) : 0));
  // Once the hangar's other parts have come up, the toast among them.
  After(0.3, [said] { Hub::Send(Message::ShowWarning, {said, kToldSeconds}); });
}

void WindowAccountInfo::UpdateInfo() {
  SetText(login, dataLogin ? RichText::Escape(dataLogin->Shown()) : "UNKNOWN");
  SetText(credits, ToFormatNumberSimple(dataCredits->value));
  const auto* ranks = Instance<IRankSystem>();
  const IRank* current = ranks ? ranks->Current() : nullptr;
  if (!current) return;
  if (expa) expa->fillAmount = current->expa.Percent();
  if (level) level->SetKey(current->Name());
  if (rank) rank->sprite = current->IconSprite();
}

void WindowMainMenu::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::MainMenuToExit) AskToExit();
}

void WindowServerData::Describe(Fields<WindowServerData>& fields) {
  fields.Base<Window>()
      .Required("serverView", &WindowServerData::serverView)
      .Required("localView", &WindowServerData::localView);
}

void WindowServerData::OnCreated() {
  Window::OnCreated();
  serverView.Attach();
  localView.Attach();
  serverView.OnClick = [this] { Choose(Message::ServerClick); };
  localView.OnClick = [this] { Choose(Message::LocalClick); };
}

void WindowServerData::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  serverView.Set(parameters.Get<Json>(0));
  localView.Set(parameters.Get<Json>(1));
}

void WindowServerData::Choose(Message choice) {
  Hub::Send(choice);
  Close();
}

}  // namespace Qavo::Shooter
