/*
 * Keeps one record of a collection marked as current and reports changes. The mark is a flag
 * inside each record, so Select alone keeps it unique, by setting it on the chosen record and
 * clearing it on the others.
 */
#include "games/crowd/data/data_selectable.h"

#include "core/files/extract.h"
#include "core/helpers/random_helpers.h"
#include "engine/content/fields.h"

namespace Qavo::Crowd {

void DataSelectableObject::SetCurrent(bool value) {
  if (std::exchange(isCurrent, value) != value) Send();
}

void DataSelectableObject::InitNew() { isCurrent = Reference() && Reference()->isDefault; }

void DataSelectableObject::Describe(Fields<DataSelectableObject>& fields) {
  fields.Optional("value", &DataSelectableObject::isCurrent);
}

DataSelectableObject* DataSelectableObjects::Current() const {
  for (DataSelectableObject* record : Records()) {
    if (record->isCurrent) return record;
  }
  return nullptr;
}

void DataSelectableObjects::Select(const DataSelectableObject* chosen) {
  // A null `chosen` matches no record and so leaves none current. SetCurrent reports only the
  // records whose flag really flips.
  for (DataSelectableObject* record : Records()) record->SetCurrent(record == chosen);
  Send();
}

DataSelectableObject* DataSelectableObjects::GetRandom(const std::vector<const Data*>& excluded) const {
  std::vector<DataSelectableObject*> allowed = Records();
  // Works on a copy of the list, so the collection itself loses nothing.
  std::erase_if(allowed, [&](const Data* record) { return std::ranges::count(excluded, record) > 0; });
  return RandomElement(allowed);
}

}  // namespace Qavo::Crowd
