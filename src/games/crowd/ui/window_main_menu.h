#pragma once

#include "ui/window.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Crowd {

// Asks for a rating only on a day on which the player has won.
struct RateUsHelperTarvik : RateUsHelperBase {
  static void Describe(Fields<RateUsHelperTarvik>& fields);

  void Init(IPayer* payer) override;

  std::string dataWinDailyId = "longs.wins.daily";
};

class WindowMainMenu : public Window {
 public:
  static void Describe(Fields<WindowMainMenu>& fields);

  void Init() override;
  void OnEditUserNameClick();
  void OnTweenEditUsername();

  Handle<SceneObject> peoplesBonusPlacer;  // the offer of a bigger start, until it is taken
  Handle<Button> editUserNicknameButton;
  RateUsHelperTarvik rateUsHelper;
  Handle<SceneObject> instagramButton;
  std::string dataPeoplesBonusId = "longs.peoples.bonus";
  std::string instagramOpenId = "bools.instagramOpen";

 private:
  void Initialize() override;
  void AfterShow(const Parameters& parameters) override;
  void UpdateData();
};

}  // namespace Qavo::Crowd
