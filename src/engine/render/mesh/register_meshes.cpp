/*
 * Registers the mesh types, a template format for each model extension, and the pass that draws
 * meshes.
 */
#include "engine/render/mesh/blob_shadow.h"
#include "engine/render/mesh/gl/mesh_pass.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"

namespace Engine {

void RegisterMeshes() {
  Types::Register<ModelFile, Material, MeshRenderer, SkinnedMeshRenderer, BlobShadow, Lighting>();
  for (const std::string_view extension : ModelFile::kExtensions) {
    Resources::AddTemplateFormat(extension, [](const ResourceFile& file) {
      // A model that does not load gives an empty template.
      const Shared<ModelFile> model = Resources::Load<ModelFile>(file.path);
      return model ? model->AsTemplate() : Json::Object();
    });
  }
  FrameRenderer::AddPass(std::make_unique<Gl::MeshPass>());
}

}  // namespace Engine
