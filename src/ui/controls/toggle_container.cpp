/*
 * Keeps one toggle of a group chosen, stored and announced. ReInit puts the toggles in one group
 * and gives each a reactor that knows its index; Load then restores the stored choice. A toggle
 * switched on calls its reactor, which calls Select on the container to save the index and send
 * the message.
 */
#include "ui/controls/toggle_container.h"

#include "core/files/saves.h"

namespace Qavo {

void ToggleContainer::Describe(Fields<ToggleContainer>& fields) {
  fields.Base<UIBase>()
      .Optional("toggles", &ToggleContainer::toggles)
      .Optional("message", &ToggleContainer::message)
      .Optional("saveKey", &ToggleContainer::saveKey);
}

void ToggleContainer::Start() {
  Hub::Connect(this);
  ReInit();
}

void ToggleContainer::ReInit() {
  // Dead entries go before the emptiness test, so a list left with none is collected again from
  // the children.
  std::erase_if(toggles, [](const Handle<Toggle>& toggle) { return !toggle || toggle->Owner()->Doomed(); });
  if (toggles.empty()) {
    for (Toggle* toggle : Owner()->GetComponentsInChildren<Toggle>()) toggles.emplace_back(toggle);
  }
  auto* group = Owner()->GetOrAddComponent<ToggleGroup>();
  for (int i = 0; Toggle * toggle : toggles) {
    toggle->SetGroup(group);
    auto* reactor = toggle->Owner()->GetOrAddComponent<ToggleReactor>();
    reactor->container = this;
    reactor->index = i++;
  }
  // Comes last, because switching a toggle on here needs its reactor's container and index.
  Load();
}

void ToggleContainer::Load() {
  if (toggles.empty()) return;
  // A stored 7 with three toggles becomes 2.
  current = std::clamp(Stored(current).Load<int>(), 0, LastIndex());
  // A toggle that is already on goes straight to Select; otherwise its reactor makes the call.
  if (toggles[current]->IsOn()) return Select(current);
  toggles[current]->SetOn(true);
}

void ToggleContainer::Select(int index) {
  if (toggles.empty()) return ColoredDebug::Log(Owner()->name + " [set toggles to array]", RichColor::Red);
  index = std::clamp(index, 0, LastIndex());
  // An index whose toggle is off keeps the old choice, which is saved and announced again.
  if (toggles[index]->IsOn()) current = index;
  Save();
  SelectToggle(current);
}

void ToggleContainer::SelectToggle(int index) {
  if (message) Event(*message, {index});
}

void ToggleContainer::Save() { Stored(current).Save(); }

SaveParameter ToggleContainer::Stored(int index) const { return SaveInt(saveKey, index); }

void ToggleReactor::Describe(Fields<ToggleReactor>& fields) {
  fields.Base<UIBase>().Optional("toggle", &ToggleReactor::toggle);
}

void ToggleReactor::Init() {
  UIBase::Init();
  if (!toggle) toggle = GetComponent<Toggle>();
  if (toggle) toggle->onValueChanged.AddOnce(this, &ToggleReactor::Select);
}

void ToggleReactor::Select() {
  if (container && toggle->IsOn()) container->Select(index);
}

}  // namespace Qavo
