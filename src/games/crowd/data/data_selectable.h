#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/reference_values.h"
#include "engine/prelude.h"

namespace Qavo::Crowd {

// A record that can be the chosen one of its collection.
class DataSelectableObject : public FieldForm<DataSelectableObject, DataOf<ReferenceSelectableObject>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataSelectableObject>& fields);
  // Tells the listeners of a real change.
  void SetCurrent(bool value);

  void InitNew() override;

  bool isCurrent = false;
};

class DataSelectableObjects : public DataCollectionOf<DataSelectableObject, ReferenceType::Selectable> {
 public:
  // The first that is current; null when none is.
  DataSelectableObject* Current() const;
  // Leaves it the only current one. The collection's listeners hear even when nothing changed.
  void Select(const DataSelectableObject* chosen);
  // Drawn evenly from the records that are not excluded; null when there are none.
  DataSelectableObject* GetRandom(const std::vector<const Data*>& excluded = {}) const;
};

}  // namespace Qavo::Crowd
