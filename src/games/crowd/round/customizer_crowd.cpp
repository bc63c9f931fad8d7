/*
 * Creates units from a skin's template and dresses their models. CreateUnit passes the skin and
 * material to SetData, which stores them and then applies both through SetMaterial and SetQuality.
 * The stored skin and quality flag let either one change later without the other being given
 * again. AttachEffect starts effects on a parent object, the crown among them.
 */
#include "games/crowd/round/customizer_crowd.h"

#include "core/registry/registry.h"
#include "core/registry/scene_helpers.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "services/effects/ieffects.h"

namespace Qavo::Crowd {

void CustomizerCrowd::Describe(Fields<CustomizerCrowd>& fields) {
  fields.Required("renderer", &CustomizerCrowd::renderer)
      .Required("crownRoot", &CustomizerCrowd::crownRoot)
      .Optional("effectCrownId", &CustomizerCrowd::effectCrownId);
}

void CustomizerCrowd::SetData(DataUnitCrowd* skin, Shared<Material> newMaterial) {
  dataUnit = skin;
  material = std::move(newMaterial);
  SetMaterial(material);
  SetQuality(hq);
}

void CustomizerCrowd::SetQuality(bool high) {
  hq = high;
  const ReferenceUnitCrowd* design = dataUnit ? dataUnit->Reference() : nullptr;
  // A skin without a finer mesh shows its ordinary one. With no skin the mesh stays as it is, and
  // hq waits for the next SetData.
  if (design) renderer->mesh = hq && design->meshHQ ? design->meshHQ : design->mesh;
}

void CustomizerCrowd::SetMaterial(Shared<Material> shown) { renderer->SetMaterial(std::move(shown)); }

void CustomizerCrowd::EnableCrown(bool enable) {
  // If no effect could be made, the handle stays empty and the next call that enables the crown
  // tries again.
  if (enable && !effectCrown) effectCrown = AttachEffect(effectCrownId, crownRoot);
  if (effectCrown) effectCrown->SetActive(enable);
}

ColliderInfo* CreateUnit(DataUnitCrowd& skin, Shared<Material> material, Vec3 position, Quat rotation) {
  const std::string& path = skin.Reference()->prefab;
  const SceneObject* source = Resources::LoadTemplate(path);
  // Checked on the template, before anything is instantiated, so a failure leaves no stray object
  // in the scene.
  if (!source || !source->GetComponent<ColliderInfo>()) {
    Log::Error("Prefab '{0}' was not found!", path);
    return nullptr;
  }
  auto* unit = Instantiate(source, position, rotation)->GetComponent<ColliderInfo>();
  if (CustomizerCrowd* customizer = CustomizerCrowd::Of(*unit))
    customizer->SetData(&skin, std::move(material));
  return unit;
}

SceneObject* AttachEffect(int effectId, SceneObject* parent) {
  auto* effects = Instance<IEffects>();
  SceneObject* effect = effects && parent ? effects->Play(effectId, parent->Position()) : nullptr;
  if (effect) SetParentEmpty(effect, parent);
  return effect;
}

}  // namespace Qavo::Crowd
