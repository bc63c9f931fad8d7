/*
 * Collects the renderers below an object, and from them the materials, on first demand and then
 * reuses both lists. Texture maps and variants are the other half: they write their textures into
 * a material given to them, such as one from these lists.
 */
#include "battle/models/materials.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace Qavo {

void MaterialsContainer::Describe(Fields<MaterialsContainer>& fields) {
  fields.Optional("ignoreTag", &MaterialsContainer::ignoreTag)
      .Optional("renderers", &MaterialsContainer::renderers);
}

const std::vector<Handle<MeshRenderer>>& MaterialsContainer::Renderers() {
  // A list filled in by content is taken as it is, with none of the filters below. A search that
  // finds nothing leaves the list empty, so the next call searches again.
  if (!renderers.empty()) return renderers;
  for (auto* renderer : Owner()->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    const SceneObject& object = *renderer->Owner();
    // Leaving out the first letter matches both "Shadow" and "shadow".
    const bool shadow = object.name.find("hadow") != std::string::npos;
    if (!shadow && object.tag != ignoreTag && !object.GetComponent<ParticleSystem>())
      renderers.emplace_back(renderer);
  }
  return renderers;
}

const std::vector<Shared<Material>>& MaterialsContainer::Materials() {
  // The optional tells "not gathered yet" from "gathered, and there are none", so even an empty
  // result is kept. Renderers added after the first call are not picked up.
  if (materials) return *materials;
  materials.emplace();
  for (MeshRenderer* renderer : Renderers()) {
    // A handle in the list may be null, for which the slot loop does not run at all. A renderer
    // with three slots adds three entries, so indexes here do not match those of Renderers().
    for (size_t slot = 0; renderer && slot < renderer->SlotCount(); ++slot)
      materials->push_back(renderer->OwnMaterial(slot));
  }
  return *materials;
}

std::vector<std::pair<MeshRenderer*, Shared<Material>>> MaterialsContainer::MaterialsDict() {
  // Built anew on each call, unlike the two lists above.
  std::vector<std::pair<MeshRenderer*, Shared<Material>>> pairs;
  for (MeshRenderer* renderer : Renderers())
    if (renderer) pairs.emplace_back(renderer, renderer->OwnMaterial());
  return pairs;
}

void TextureMap::Describe(Fields<TextureMap>& fields) { fields.Required("texture", &TextureMap::texture); }

void TextureMap::Apply(Material& material) const { material.texture = texture; }

void TextureVariant::Describe(Fields<TextureVariant>& fields) {
  fields.Required("textures", &TextureVariant::textures);
}

void TextureVariant::Apply(Material& material) const {
  // Each map sets the same single texture of the material, so with several maps the last one
  // stays.
  for (const TextureMap& map : textures) map.Apply(material);
}

}  // namespace Qavo
