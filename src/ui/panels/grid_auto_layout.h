#pragma once

#include "engine/prelude.h"
#include "engine/widgets/layout_groups.h"

namespace Qavo {

// Gives a grid with a set number of columns square cells that suit its width, a frame after it starts.
class GridAutoLayout : public Component {
 public:
  static void Describe(Fields<GridAutoLayout>& fields) {
    fields.Required("gridLayout", &GridAutoLayout::gridLayout);
  }

  Handle<Grid> gridLayout;

 private:
  void Start() override;
};

}  // namespace Qavo
