#pragma once

#include "core/registry/registry.h"

namespace Qavo {

// Writes down what a service sends, as "Message value value".
class Recorder : public Object, public ISubscriber {
 public:
  explicit Recorder(StaticType service) { Registry::AddSubscriber(service, this); }

  void Reaction(Message message, const Parameters& parameters = {}) override {
    std::string line = fmt::format("{}", message);
    for (const Value& value : parameters) {
      if (!value.AsObject()) line += " " + value.ToString();
    }
    lines.push_back(line);
  }

  std::vector<std::string> lines;
};

}  // namespace Qavo
