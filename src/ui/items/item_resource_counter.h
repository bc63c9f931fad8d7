#pragma once

#include "ui/items/ui_item.h"

namespace Qavo {

class DataResource;

// The plain entry of the resources bar: icon and amount. It pops when the amount grows, and leads to the
// resource's page if it has one.
class ItemResourceCounter : public UIItem {
 public:
  static void Describe(Fields<ItemResourceCounter>& fields);

  void Init() override;
  // [DataResource, index in the bar]
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> value;
  Handle<Button> button;
  Handle<SceneObject> plus;  // shown when there is a page

 private:
  void Refresh();

  Handle<DataResource> resource;
  double shown = 0;
};

}  // namespace Qavo
