#pragma once

#include "engine/prelude.h"
#include "engine/widgets/text.h"

namespace Qavo::Shooter {

// Shows the key's text, and follows a change of language. Does nothing for an absent label.
inline void SetKey(Text* label, std::string key) {
  if (label) label->SetKey(std::move(key));
}

}  // namespace Qavo::Shooter
