#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"
#include "core/types/page.h"
#include "core/types/ui_item_type.h"

// The plain records: each names a value that the player holds and gives its starting point.
namespace Qavo {

class ReferenceBool : public FieldForm<ReferenceBool, ReferenceBase> {
 public:
  static void Describe(Fields<ReferenceBool>& fields);

  bool defaultValue = false;
};

class ReferenceLong : public FieldForm<ReferenceLong, ReferenceBase> {
 public:
  static void Describe(Fields<ReferenceLong>& fields);

  int64_t defaultValue = 0;
  std::string description;  // localization key; {0} is the value, {1} is `maxValue`
  int64_t maxValue = -1;    // shown only, never enforced
  // The form is the default alone, so that an update from it leaves the text and range as they are.
  static constexpr std::tuple kLeftOut{&ReferenceLong::description, &ReferenceLong::maxValue};
};

class ReferenceString : public FieldForm<ReferenceString, ReferenceBase> {
 public:
  static void Describe(Fields<ReferenceString>& fields);

  std::string defaultValue;
};

class ReferenceMember : public ReferenceBase {};

class ReferenceResource : public FieldForm<ReferenceResource, Reference> {
 public:
  static void Describe(Fields<ReferenceResource>& fields);

  int64_t defaultValue = 0;
  bool isVisible = true;
  Page pageOnClick = Page::None;
  UIItemType itemType = UIItemType::ItemResource;
};

// Base of skins and other things of which the player wears one.
class ReferenceSelectableObject : public FieldForm<ReferenceSelectableObject, Reference> {
 public:
  static void Describe(Fields<ReferenceSelectableObject>& fields);

  bool isDefault = false;
};

class ReferenceBools : public ReferenceCollectionOf<ReferenceBool, ReferenceType::Bools> {};
class ReferenceLongs : public ReferenceCollectionOf<ReferenceLong, ReferenceType::Longs> {};
class ReferenceStrings : public ReferenceCollectionOf<ReferenceString, ReferenceType::Strings> {};
class ReferenceMembers : public ReferenceCollectionOf<ReferenceMember, ReferenceType::Members> {};

class ReferenceResources : public ReferenceCollectionOf<ReferenceResource, ReferenceType::Resources> {
 public:
  static void Describe(Fields<ReferenceResources>& fields);

  std::vector<std::string> defaultFilter;  // ids that the player panel shows
  std::vector<std::string> filterShops;    // ids shown in the headers of shops
};

}  // namespace Qavo
