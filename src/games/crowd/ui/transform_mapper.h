#pragma once

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "games/crowd/ui/top_items.h"

namespace Qavo::Crowd {

// One tournament's part of the tournament window: an invitation until the player has entered, then the table.
class TransformMapper : public Object {
 public:
  static void Describe(Fields<TransformMapper>& fields);

  // The vertical scroll position (1 is the top) that brings a row into view.
  static float ScrollPosition(int row, int rows);

  // At each showing of the window.
  void Init();

  std::string refId = "tops.earnings";
  Handle<SceneObject> parent, enterTab, topTab, loading;
  Handle<Button> button;
  Handle<ScrollView> scroll;
  Handle<Toggle> toggle;  // switching it on scrolls to the player's row

  Handle<DataTop> dataTop;

 private:
  void Update();
  void OnClick();
  void OnChangeTops();
  void OnEnable(bool enable);
  Routine SetNormalized(float position);

  ItemList<ItemTop> items;
  int myRow = -1;
};

}  // namespace Qavo::Crowd
