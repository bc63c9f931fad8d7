#pragma once

#include "ui/window.h"

namespace Qavo::Crowd {

// Closes itself after the seconds that an int among the parameters gives. A second request replaces what it
// shows and starts the time again.
class Banner : public Window {
 public:
  static void Describe(Fields<Banner>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  int showTimeByDefault = 2;

 protected:
  virtual void Fill(const Parameters& parameters) = 0;

 private:
  void AfterShow(const Parameters& parameters) override;
  // Escape is not for banners.
  void OnFrame() override {}
};

// [victim, killer] as crowds, or else [top text, bottom text, the bottom's Color, whether to show the icon].
class WindowInformer : public Banner {
 public:
  static void Describe(Fields<WindowInformer>& fields);

  Handle<Image> informerIcon;
  Handle<Text> informerTopText, informerBottomText;

 private:
  void Fill(const Parameters& parameters) override;
};

// [text, Color]
class WindowTimeInformer : public Banner {
 public:
  static void Describe(Fields<WindowTimeInformer>& fields);

  Handle<Text> informerText;

 private:
  void Fill(const Parameters& parameters) override;
};

// Shows [IRank] and its first reward.
class WindowRankUp : public Window {
 public:
  static void Describe(Fields<WindowRankUp>& fields);

  Handle<Image> rankIcon, rewardIcon;
  Handle<Text> rewardAmountText;

 private:
  void AfterShow(const Parameters& parameters) override;
};

// Shows [IPrice], a reward that has been received, and moves on by itself.
class WindowsCongratulationReward : public Window {
 public:
  static void Describe(Fields<WindowsCongratulationReward>& fields);

  void Init() override;

  Handle<Button> okButton;
  Handle<Text> rewardCaptionText;
  Handle<Image> rewardIcon;
  int timeCount = 3;  // seconds

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Crowd
