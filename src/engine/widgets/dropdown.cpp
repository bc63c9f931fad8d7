/*
 * Keeps a chosen index and its label in step, and shows the options as toggles copied from a
 * template while the list is open. A click leads through Open, which builds the rows, to
 * PlaceList, which sizes the list and picks its side. Choosing a row, Escape, new options or being
 * disabled all end in Close. The list object's active flag is what tells open from closed, and
 * Modal is told of both changes.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/modal.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace Engine {

void Dropdown::Describe(Fields<Dropdown>& fields) {
  fields.Base<Control>()
      .Optional("options", &Dropdown::options)
      .Optional("value", &Dropdown::value)
      .Required("label", &Dropdown::label)
      .Required("list", &Dropdown::list)
      .Required("item", &Dropdown::item)
      .Optional("maxListHeight", &Dropdown::maxListHeight)
      .Optional("onValueChanged", &Dropdown::onValueChanged)
      .Operation("CloseList", &Dropdown::Close);
}

void Dropdown::OnCreated() {
  Control::OnCreated();
  // Passing the loaded options back through brings a loaded index into range, fills the label and
  // closes the list.
  SetOptions(options);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  // With three options an index of 5 becomes 2; with none it becomes 0, and the label is emptied.
  value = std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  label->text = options.empty() ? "" : options[value];
  Close();
}

void Dropdown::SetValueWithoutNotify(int index) {
  if (index < 0 || index >= static_cast<int>(options.size())) return;
  value = index;
  label->text = options[value];
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  // The open list is tested first, so a click on an already open control announces nothing.
  if (!list->Owner()->ActiveSelf() && AcceptClick()) Open();
}

void Dropdown::Open() {
  Close();
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    SceneObject& row = *Instantiate(item->Owner(), item->Owner()->Parent());
    row.name = "Option";
    row.SetActive(true);
    if (Text* text = row.GetComponentInChildren<Text>()) text->text = options[index];
    Toggle& toggle = *row.GetComponent<Toggle>();
    // Set before the listener is added, so that marking the current row cannot count as a choice.
    toggle.SetOn(index == value);
    toggle.onValueChanged.Add(this, [this, index](bool) {
      // Closing first lets handlers of onValueChanged find the list shut. Choosing the current row
      // again just closes it.
      Close();
      SetValue(index);
    });
    rows.emplace_back(&row);
  }
  if (rows.empty()) return;
  list->Owner()->SetActive(true);
  Modal::Opened(this);
  PlaceList();
}

void Dropdown::PlaceList() {
  // The new rows need their layout before their parent's height can be read below.
  Layout::Flush();
  const Area box = GetRect().ScreenArea();
  const float unitsPerPixel = GetRect().Height() / std::max(box.h, 1.f);
  const float roomBelow = box.y * unitsPerPixel,
              roomAbove = (Screen::Size().y - box.y - box.h) * unitsPerPixel;
  ScrollView* scroll = list->Owner()->GetComponentInChildren<ScrollView>();
  const float rim = scroll ? list->Height() - scroll->GetRect().Height() : 0;
  const float wanted = std::min(item->GetRect().ParentRect()->Height() + rim, maxListHeight);

  // It opens upwards just when it does not fit below and there is more room above: wanting 620
  // with 200 below and 500 above, it goes above, cut to 500.
  const bool above = wanted > roomBelow && roomAbove > roomBelow;
  const float edge = above ? 1 : 0;
  list->SetAnchors({0, edge}, {1, edge});
  list->SetPivot({0.5f, 1 - edge});
  list->SetSizeDelta({0, std::min(wanted, above ? roomAbove : roomBelow)});
  // Position 1 shows the first row and 0 the last: the second of five gives 0.75. A single row
  // would divide by zero.
  if (scroll && rows.size() > 1)
    scroll->SetVerticalPosition(1 - static_cast<float>(value) / static_cast<float>(rows.size() - 1));
}

void Dropdown::Close() {
  // Must come before the list is switched off, or Modal would not hear that it closed.
  if (list->Owner()->ActiveSelf()) Modal::Closed(this);
  list->Owner()->SetActive(false);
  for (SceneObject* row : rows) {
    if (!row) continue;
    row->SetActive(false);
    Destroy(row);
  }
  rows.clear();
}

void Dropdown::OnFrame() {
  Control::OnFrame();
  if (!rows.empty() && Input::KeyDown("Escape") && !Modal::KeepsCancelFrom(this)) Close();
}

void Dropdown::OnDisabled() {
  Control::OnDisabled();
  if (list) Close();
}

}  // namespace Engine
