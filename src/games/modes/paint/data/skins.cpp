/*
 * Completes skin records with paths and names built from their ids, and keeps which skin is owned
 * and which is worn. Ownership and wear live in DataUnitDaubry, apart from the shared reference.
 */
#include "games/modes/paint/data/skins.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo::Paint {

void ReferenceUnitDaubry::Describe(Fields<ReferenceUnitDaubry>& fields) {
  fields.Base<ReferenceSelectableObject>().Optional("price", &ReferenceUnitDaubry::price);
}

void ReferenceUnitDaubry::Derive() {
  // The id "units.Bison" gives "Prefabs/Units/units.Bison", "units.Bison.name" and
  // "units.Bison.icon", each only where the data left it empty. The price's id is set regardless.
  if (prefab.empty()) prefab = "Prefabs/Units/" + id;
  if (name.empty()) name = id + ".name";
  if (icon.empty()) icon = id + ".icon";
  if (price) price->id = id + ".price";
}

void ReferenceUnitDaubry::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  Derive();
}

Shared<ReferenceBase> ReferenceUnitsDaubry::CreateItem(const Json& dictionary) const {
  auto skin = FromDictionary<ReferenceUnitDaubry>(dictionary);
  skin->order = std::ssize(items);
  return skin;
}

// Records that were read together all got the same order from CreateItem.
void ReferenceUnitsDaubry::Save(const ReferenceList& list) {
  // Records already held keep their order; the new ones carry on from it.
  for (int64_t i = std::ssize(items); i < std::ssize(list); ++i) list[i]->order = i;
  EditableCollectionOf::Save(list);
}

// A record without a reference is neither owned nor worn.
void DataUnitDaubry::InitNew() { isCurrent = isOwn = Reference() && Reference()->isDefault; }

void DataUnitDaubry::Describe(Fields<DataUnitDaubry>& fields) {
  fields.Optional("isCurrent", &DataUnitDaubry::isCurrent).Optional("isOwn", &DataUnitDaubry::isOwn);
}

DataUnitDaubry* DataUnitsDaubry::Current() const {
  for (DataUnitDaubry* skin : Records()) {
    if (skin->isCurrent) return skin;
  }
  return nullptr;
}

void DataUnitsDaubry::SetCurrent(const DataUnitDaubry* worn) {
  // Clears the mark on the others in the same pass, so at most one skin is worn. Null leaves none
  // worn.
  for (DataUnitDaubry* skin : Records()) skin->isCurrent = skin == worn;
  Send();
}

}  // namespace Qavo::Paint
