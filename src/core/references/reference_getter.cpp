/*
 * Resolves the authored type and id to a design record on first use.
 */
#include "core/references/reference_getter.h"

#include "engine/content/fields.h"

namespace Qavo {

void ReferenceGetter::Describe(Fields<ReferenceGetter>& fields) {
  fields.Optional("referenceType", &ReferenceGetter::referenceType)
      .Optional("referenceId", &ReferenceGetter::referenceId);
}

ReferenceBase* ReferenceGetter::Reference() const {
  // A null result is not kept as an answer, so the next call looks again.
  if (!reference) reference = Qavo::GetRef(referenceType, referenceId);
  return reference;
}

}  // namespace Qavo
