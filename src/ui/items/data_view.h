#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// A clickable row of texts, as a member of a component.
class DataView : public Object {
 public:
  static void Describe(Fields<DataView>& fields);

  // From here on a click on the button plays the press tween and then runs `OnClick`.
  void Attach();
  // Gives the texts the values of a JSON object, in order.
  void Set(const Json& values) const;

  std::function<void()> OnClick;
  std::vector<Handle<Text>> dataTexts;
  Handle<Button> button;
};

}  // namespace Qavo
