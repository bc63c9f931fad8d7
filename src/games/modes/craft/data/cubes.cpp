#include "games/modes/craft/data/cubes.h"

#include "core/extract.h"

namespace Qavo::Craft {

void DataCube::SetUse(bool use) {
  used = use;
  Send();
}

void DataCube::InitNew() { used = Reference() && Reference()->isDefault; }

Json DataCube::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("used", used);
  return dictionary;
}

void DataCube::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  used = Extract<bool>(dictionary, "used");
}

ReferenceCube* DataCubes::Current() const {
  const std::vector<DataCube*> kinds = Records();
  if (kinds.empty()) return nullptr;
  const auto chosen = std::ranges::find_if(kinds, &DataCube::used);
  return (chosen == kinds.end() ? kinds.front() : *chosen)->Reference();
}

}  // namespace Qavo::Craft
