#pragma once

#include <string>
#include <vector>

#include "engine/widgets/control.h"

namespace Engine {

class Text;
class Toggle;

// One choice from a list that opens below it, or above when there is no room. The open list has the cancel
// key (Escape) to itself: a press closes the list alone and leaves the screen under it as it was.
class Dropdown : public Control, public IClickHandler {
 public:
  static void Describe(Fields<Dropdown>& fields);
  Dropdown() { pressScale = 1; }

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> newOptions);  // keeps the index within them, without an event

  int Value() const { return value; }
  void SetValue(int index);  // ignores an index outside the list; `onValueChanged` fires on a real change
  void SetValueWithoutNotify(int index);

  void Open();
  void Close();

  BoundEvent<int> onValueChanged;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;
  void PlaceList();

  std::vector<std::string> options;
  int value = 0;
  Handle<Text> label;
  Handle<Rect> list;    // inactive while closed
  Handle<Toggle> item;  // inactive; copied beside itself for each option
  float maxListHeight = 620;
  std::vector<Handle<SceneObject>> rows;
};

}  // namespace Engine
