#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// Shows a player record's icon and amount, and follows its changes.
class ItemReferenceUniversalDrawer : public UIBase {
 public:
  static void Describe(Fields<ItemReferenceUniversalDrawer>& fields);

  ReferenceType referenceType = ReferenceType::Resources;
  std::string referenceId = "resources.money";
  Handle<Image> icon;
  Handle<Text> text;

 private:
  void Start() override;
  void Refresh();

  Handle<Data> data;
};

}  // namespace Qavo
