#pragma once

#include "core/data/profile_base.h"
#include "core/references/dictionary_form.h"
#include "core/references/references_container.h"

namespace Qavo::Craft {

// A kind of cube; its `prefab` is what gets placed.
class ReferenceCube : public FieldForm<ReferenceCube, Reference> {
 public:
  static void Describe(Fields<ReferenceCube>& fields) {
    fields.Base<Reference>().Optional("isDefault", &ReferenceCube::isDefault);
  }

  bool isDefault = false;
};

class ReferenceCubes : public EditableCollectionOf<ReferenceCube, ReferenceType::Cubes> {};

class DataCube : public FieldForm<DataCube, DataOf<ReferenceCube>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataCube>& fields);
  void SetUse(bool use);

  void InitNew() override;

  bool used = false;  // it is the kind in hand
};

class DataCubes : public DataCollectionOf<DataCube, ReferenceType::Cubes> {
 public:
  // The first kind that is used, or else the first of all.
  ReferenceCube* Current() const;
};

class ProfileCraft : public ProfileBase {
 public:
  DataCubes* const cubes = Keep<DataCubes>("cubes");
};

class ReferencesContainerCraft : public ReferencesContainerBase {};

}  // namespace Qavo::Craft
