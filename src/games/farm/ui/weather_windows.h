#pragma once

#include "games/farm/ui/window_farm.h"

// The sun and the rain. A TimeBonusChecker for each must be in the scene, or their end goes unnoticed.
namespace Qavo::Farm {

// The sun in the sky. While its bonus runs, all tweens hurry and collected coins fly to it.
class WindowSun : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowSun>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> btnSun;
  Handle<Image> sunIcon;
  Handle<Text> timeLeft;
  int soundActivated = -1, soundDeactivated = -1;

 private:
  void OnFrame() override;
  void UpdateSunBonus();
  Routine LookAround();
  void CoinAnimation(Image* coin);

  bool bonusActiveSun = false;  // it has seen the start and not yet the end
  RoutineHandle looking;
};

// Offers a time bonus for an ad. Only a watched ad activates it, and the button is off while there is none.
class WindowAdBonus : public WindowFarm {
 public:
  static void Describe(Fields<WindowAdBonus>& fields);
  void Init() override;

  Handle<Button> btnAction;
  Handle<Text> period;
  Handle<Text> cooldown;  // the wait for the next ad

 protected:
  void OnFrame() override;
  virtual Handle<DataTimeBonus> Bonus() const = 0;
  virtual void Activated() = 0;

 private:
  void OnAdsComplete(bool watched);
};

class WindowBonusSun : public WindowAdBonus {
  Handle<DataTimeBonus> Bonus() const override { return Player::BonusSun(); }
  void AfterShow(const Parameters& parameters) override;
  void Activated() override;
};

// Starts the rain, or makes it last longer.
class WindowBonusCloud : public WindowAdBonus {
 public:
  static void Describe(Fields<WindowBonusCloud>& fields);

  Handle<Text> description, title, buttonText;

 private:
  Handle<DataTimeBonus> Bonus() const override { return Player::BonusRain(); }
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  void Activated() override { Hub::RequestPage(Page::Base); }
  void UpdateCloudBonus();
};

// The gold earned under the sun.
class WindowSunResult : public WindowCounting {
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Farm
