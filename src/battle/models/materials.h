#pragma once

#include "engine/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Qavo {

// Gathers a model's renderers and materials, but for its shadows.
class MaterialsContainer : public Component {
 public:
  static void Describe(Fields<MaterialsContainer>& fields);

  const std::vector<Handle<MeshRenderer>>& Renderers();
  // Copies that belong to the renderers, and so are safe to change.
  const std::vector<Shared<Material>>& Materials();
  // Each renderer with the first of them.
  std::vector<std::pair<MeshRenderer*, Shared<Material>>> MaterialsDict();

  std::string ignoreTag = "IgnoreMaterials";
  std::vector<Handle<MeshRenderer>> renderers;

 private:
  std::optional<std::vector<Shared<Material>>> materials;
};

// A material has one texture here, so that is the one which a map replaces.
struct TextureMap {
  static void Describe(Fields<TextureMap>& fields);
  void Apply(Material& material) const;

  Shared<Texture> texture;
};

struct TextureVariant {
  static void Describe(Fields<TextureVariant>& fields);
  void Apply(Material& material) const;

  std::vector<TextureMap> textures;
};

}  // namespace Qavo
