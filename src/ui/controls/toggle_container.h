#pragma once

#include <optional>

#include "core/files/save_key.h"
#include "engine/widgets/toggle.h"
#include "ui/ui_base.h"

namespace Qavo {

class SaveParameter;

// A one-of-many choice among toggles, kept in the settings store and announced to the hub.
class ToggleContainer : public UIBase, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<ToggleContainer>& fields);

  void Reaction(Message, const Parameters& = {}) override {}

  // For a screen that makes its toggles at run time: collects those below it, unless it has some, and loads.
  void ReInit();
  void Select(int index);
  // Announces the choice.
  virtual void SelectToggle(int index);
  virtual void Load();
  virtual void Save();

  std::vector<Handle<Toggle>> toggles;
  std::optional<Message> message;  // sent with the chosen index
  SaveKey saveKey = SaveKey::None;
  int current = 0;

 protected:
  void Start() override;
  // Where the choice is stored, with that index as its value.
  virtual SaveParameter Stored(int index) const;

 private:
  int LastIndex() const { return static_cast<int>(toggles.size()) - 1; }
};

// Tells the container when its toggle is switched on. The container adds one to each toggle that has none.
class ToggleReactor : public UIBase {
 public:
  static void Describe(Fields<ToggleReactor>& fields);

  void Init() override;
  void Select();

  int index = 0;
  Handle<ToggleContainer> container;
  Handle<Toggle> toggle;  // the one on its own object unless set
};

}  // namespace Qavo
