#pragma once

#include "core/references/dictionary_form.h"
#include "games/merge/data/data_unit.h"

namespace Qavo::Merge {

// A part of the main screen that opens at some unit level.
class ReferenceFeature : public Reference {
 public:
  static void Describe(Fields<ReferenceFeature>& fields);

  Shared<RequirementUnitLevel> requirement = std::make_shared<RequirementUnitLevel>();
};

class ReferenceFeatures : public ReferenceCollectionOf<ReferenceFeature, ReferenceType::Features> {};

class DataFeature : public FieldForm<DataFeature, DataOf<ReferenceFeature>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataFeature>& fields);
  bool Opened(IPayer* payer) const { return Reference()->requirement->Check(payer); }
  // From here on, until it has been shown, it passes on the changes of the unit that opens it.
  void Subscribe();
  void SetShow();

  bool show = false;  // the player has been told of it

 private:
  void OnChangedUnit();
};

class DataFeatures : public DataCollectionOf<DataFeature, ReferenceType::Features> {};

}  // namespace Qavo::Merge
