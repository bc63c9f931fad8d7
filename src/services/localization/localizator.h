#pragma once

#include <string>
#include <vector>

#include "core/messages/bus.h"

namespace Engine {
class Text;
}

// Groups of labels translated from outside. A single Text needs neither: give it a "key".
namespace Qavo {

struct LocalizationLabel {
  static void Describe(Fields<LocalizationLabel>& fields);

  void Localize() const;

  std::string key;
  Handle<Text> text;
};

// Translates its labels once, when it starts.
class Localizator : public Component {
 public:
  static void Describe(Fields<Localizator>& fields);

  std::vector<LocalizationLabel> labels;

 protected:
  void Start() override { LocalizeAll(); }
  void LocalizeAll() const;
};

// Also follows every change of language.
class LocalizatorScribbet : public Localizator, public virtual ISubscriber {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void Start() override;
};

}  // namespace Qavo
