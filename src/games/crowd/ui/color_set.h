#pragma once

#include "engine/prelude.h"
#include "engine/widgets/image.h"

namespace Qavo::Crowd {

// The colours of a card that shows an object of one kind.
struct ColorSet {
  static void Describe(Fields<ColorSet>& fields) {
    fields.Optional("type", &ColorSet::type)
        .Required("gradient", &ColorSet::gradient)
        .Required("back", &ColorSet::back);
  }

  std::string type;
  Color gradient, back;
};

// With the last set of that kind, or else the first of all.
inline void Tint(const std::vector<ColorSet>& sets, std::string_view kind, Image* back, Image* gradient) {
  if (sets.empty()) return;
  const auto match =
      std::find_if(sets.rbegin(), sets.rend(), [&](const auto& set) { return set.type == kind; });
  const ColorSet& set = match == sets.rend() ? sets.front() : *match;
  if (back) back->color = set.back;
  if (gradient) gradient->color = set.gradient;
}

}  // namespace Qavo::Crowd
