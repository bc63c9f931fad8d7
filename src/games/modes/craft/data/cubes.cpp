/*
 * Keeps which kind of cube is in hand as a flag on each kind's record, from which Current picks.
 */
#include "games/modes/craft/data/cubes.h"

#include "core/files/extract.h"
#include "engine/content/fields.h"

namespace Qavo::Craft {

void DataCube::SetUse(bool use) {
  // Other records keep their flags: with two set, Current takes the earlier in Records().
  used = use;
  Send();
}

void DataCube::InitNew() { used = Reference() && Reference()->isDefault; }

void DataCube::Describe(Fields<DataCube>& fields) { fields.Optional("used", &DataCube::used); }

ReferenceCube* DataCubes::Current() const {
  const std::vector<DataCube*> kinds = Records();
  if (kinds.empty()) return nullptr;
  const auto chosen = std::ranges::find_if(kinds, &DataCube::used);
  return (chosen == kinds.end() ? kinds.front() : *chosen)->Reference();
}

}  // namespace Qavo::Craft
