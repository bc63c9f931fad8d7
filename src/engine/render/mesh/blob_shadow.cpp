/*
 * Registers the shadow's size, opacity, shape and ground height as optional fields, to be set by
 * name.
 */
#include "engine/render/mesh/blob_shadow.h"

#include "engine/content/fields.h"

namespace Engine {

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
  fields.Optional("size", &BlobShadow::size)
      .Optional("opacity", &BlobShadow::opacity)
      .Optional("boxy", &BlobShadow::boxy)
      .Optional("groundHeight", &BlobShadow::groundHeight);
}

}  // namespace Engine
