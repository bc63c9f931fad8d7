/*
 * Links a player record to its design record, converts it to and from its saved form and marks it
 * for saving. Reference resolves the stored type and id through the reference collections and
 * keeps the result in a handle for later calls.
 */
#include "core/data/data.h"

#include "core/data/profile_base.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "engine/base/excerpt.h"
#include "engine/base/log.h"

namespace Qavo {

ReferenceBase* Data::Reference() const {
  // The kept handle serves while its id still matches; a changed referenceId or a destroyed
  // reference leads to a new lookup.
  if (reference && reference->id == referenceId) return reference;
  const ReferenceCollection* references = GetRefs(referenceType);
  if (!references) {
    Log::Error("Reference collection '{0}' was not found!", referenceType);
    return nullptr;
  }
  const auto found = references->ItemsDict().find(referenceId);
  reference = found == references->ItemsDict().end() ? nullptr : found->second;
  if (!reference) Log::Error("{0} with id '{1}' was not found!", referenceType, Excerpt(referenceId));
  return reference;
}

// Written by hand: the reference's id is stored as "refId", and read under its older name too.
Json Data::Serialize() const {
  return Json::Object({{"id", id}, {"refId", referenceId}, {"type", EnumNumber(referenceType)}});
}

void Data::Deserealize(const Json& dictionary) {
  id = Extract<std::string>(dictionary, "id");
  referenceId = Extract<std::string>(dictionary, dictionary.Find("refId") ? "refId" : "referenceId");
  referenceType = ExtractEnumNumber<ReferenceType>(dictionary, "type");
}

int64_t SaturatedSum(int64_t left, int64_t right) {
  int64_t sum = 0;
  // The builtin returns true on overflow, which needs two operands of one sign, so the sign of
  // `right` picks the limit: INT64_MAX + 1 gives INT64_MAX.
  if (!__builtin_add_overflow(left, right, &sum)) return sum;
  return right > 0 ? INT64_MAX : INT64_MIN;
}

void Data::MarkUnsaved() {
  if (collection) collection->changed = true;
  if (auto* profile = Instance<IProfileCommon>()) profile->Save();
}

}  // namespace Qavo
