#pragma once

#include "engine/widgets/slider.h"
#include "ui/window.h"

namespace Qavo {

class DataBool;

// Shows the profile's loading progress, then leads to the start page, by way of the privacy page on a first
// run.
class WindowLoadingScreen : public Window {
 public:
  static void Describe(Fields<WindowLoadingScreen>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  virtual void LoadingProgress(float progress);
  virtual void ToNext();

  Handle<Slider> loadingProgressSlider;
  Handle<Text> percentText;
  std::string percentFormat = "{0}";
  std::string dataPrivacyBoolId = "bools.privacyPolicy";
  Page startPage = Page::Base;

 protected:
  // Null in a game that asks for no consent.
  DataBool* PrivacyRecord() const;
};

}  // namespace Qavo
