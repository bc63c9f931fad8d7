/*
 * Keeps the menu in step with the saved records: UpdateData runs after each showing, and Watch
 * ties it to the record of the bonus counter. The nickname button opens the name page directly
 * through its click, or by way of a scale tween whose callback ends in the same handler.
 */
#include "games/crowd/ui/window_main_menu.h"

#include "core/data/payer.h"
#include "games/crowd/data/counters.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Crowd {

void RateUsHelperTarvik::Describe(Fields<RateUsHelperTarvik>& fields) {
  fields.Base<RateUsHelperBase>().Optional("dataWinDailyId", &RateUsHelperTarvik::dataWinDailyId);
}

void RateUsHelperTarvik::Init(IPayer* payer) {
  Log::Info("Init in Tarvik");
  // With a count of 0 the base is not initialised at all; from 1 on it is.
  if (Counters::Get(dataWinDailyId) > 0) RateUsHelperBase::Init(payer);
}

void WindowMainMenu::Describe(Fields<WindowMainMenu>& fields) {
  fields.Base<Window>()
      .Optional("peoplesBonusPlacer", &WindowMainMenu::peoplesBonusPlacer)
      .Required("editUserNicknameButton", &WindowMainMenu::editUserNicknameButton)
      .Required("rateUsHelper", &WindowMainMenu::rateUsHelper)
      .Optional("instagramButton", &WindowMainMenu::instagramButton)
      .Optional("dataPeoplesBonusId", &WindowMainMenu::dataPeoplesBonusId)
      .Optional("instagramOpenId", &WindowMainMenu::instagramOpenId)
      .Operation("OnTweenEditUsername", &WindowMainMenu::OnTweenEditUsername);
}

void WindowMainMenu::Init() {
  Window::Init();
  editUserNicknameButton->onClick.Add(this, &WindowMainMenu::OnEditUserNameClick);
}

void WindowMainMenu::Initialize() {
  Window::Initialize();
  Watch(Counters::Find(dataPeoplesBonusId), &WindowMainMenu::UpdateData);
}

void WindowMainMenu::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  UpdateData();
}

void WindowMainMenu::OnEditUserNameClick() { Event(Message::SetPage, {Page::EditUserName, Page::Base}); }

void WindowMainMenu::OnTweenEditUsername() {
  TweenExtensions::TweenScale(editUserNicknameButton->Owner(), {this, [this] { OnEditUserNameClick(); }});
}

void WindowMainMenu::UpdateData() {
  // A count of 0 shows the offer, 1 or more hides it.
  SetVisible(peoplesBonusPlacer, Counters::Get(dataPeoplesBonusId) == 0);
  // Repeated on each update, so that a win counted since the last one can let the base initialise.
  rateUsHelper.Init(payer);
  // Without a record the button keeps the visibility it had.
  if (const auto* opened = GetData<DataBool>(ReferenceType::Bools, instagramOpenId))
    SetVisible(instagramButton, !opened->value);
}

}  // namespace Qavo::Crowd
