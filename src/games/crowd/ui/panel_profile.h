#pragma once

#include "ui/ui_base.h"

namespace Qavo::Crowd {

// The player's name and rank, and the way to the next rank.
class PanelProfile : public UIBase {
 public:
  static void Describe(Fields<PanelProfile>& fields);

  Handle<Text> nickText, rankText;
  Handle<Image> rankIcon, progress;

 private:
  // Both change only on other pages.
  void OnEnabled() override;
};

}  // namespace Qavo::Crowd
