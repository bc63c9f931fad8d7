/*
 * Lists the fields a material can be loaded with, and makes copies whose values change apart from
 * the original's, though both still point to one texture.
 */
#include "engine/render/mesh/material.h"

#include "engine/content/fields.h"
#include "engine/render/texture.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
  fields.Optional("name", &Material::name)
      .Optional("color", &Material::color)
      .Optional("glow", &Material::glow)
      .Optional("texture", &Material::texture)
      .Optional("textureScale", &Material::textureScale)
      .Optional("textureOffset", &Material::textureOffset)
      .Optional("blending", &Material::blending)
      .Optional("unlit", &Material::unlit)
      .Optional("doubleSided", &Material::doubleSided);
}

Shared<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(*this);
  // The copy constructor brings the owner along; the new material starts with none.
  copy->owner = {};
  copy->SetAssetPath("");
  return copy;
}

}  // namespace Engine
