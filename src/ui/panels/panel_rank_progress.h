#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// The player's rank, and how far it is to the next.
class PanelRankProgress : public UIBase {
 public:
  static void Describe(Fields<PanelRankProgress>& fields);

  Handle<Image> icon, fill;
  Handle<Text> title, progress;

 private:
  void OnFrame() override;
};

}  // namespace Qavo
