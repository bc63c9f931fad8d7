#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/reference_values.h"

namespace Qavo::Paint {

// A look of the rolling unit. The default one is owned and worn from the start.
class ReferenceUnitDaubry : public FieldForm<ReferenceUnitDaubry, ReferenceSelectableObject> {
 public:
  static void Describe(Fields<ReferenceUnitDaubry>& fields);

  void Derive() override;
  void Deserealize(const Json& dictionary) override;

  Shared<ReferencePriceResource> price;
  static constexpr std::tuple kNested{Nested(&ReferenceUnitDaubry::price)};
};

class ReferenceUnitsDaubry : public EditableCollectionOf<ReferenceUnitDaubry, ReferenceType::Units> {
 public:
  Shared<ReferenceBase> CreateItem(const Json& dictionary) const override;
  void Save(const ReferenceList& list) override;
};

class DataUnitDaubry : public FieldForm<DataUnitDaubry, DataOf<ReferenceUnitDaubry>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataUnitDaubry>& fields);
  void InitNew() override;

  bool isCurrent = false;
  bool isOwn = false;
};

class DataUnitsDaubry : public DataCollectionOf<DataUnitDaubry, ReferenceType::Units> {
 public:
  // The first that is worn, or null.
  DataUnitDaubry* Current() const;
  void SetCurrent(const DataUnitDaubry* worn);
};

}  // namespace Qavo::Paint
