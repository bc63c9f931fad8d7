#include "engine/render/mesh/gl/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/platform/display.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine::Gl {
namespace {

// Fewer boneless figures than this are each posed at their exact time; more share baked frames.
constexpr size_t kCrowd = 32;
constexpr float kBakedFramesPerSecond = 30;

const SkinnedMeshRenderer& AsSkinned(const MeshRenderer* renderer) {
  return static_cast<const SkinnedMeshRenderer&>(*renderer);
}

}  // namespace

size_t MeshPass::CallHash::operator()(const Call& call) const {
  const std::hash<const void*> hash;
  return hash(call.geometry) * 31 + hash(call.part) * 7 + hash(call.surface.texture);
}

bool MeshPass::Prepare(const View& view) {
  for (auto* list : {&rigid, &boned, &boneless}) list->clear();
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    if (!renderer->mesh || renderer->mesh->indices.empty() || !view.SeesLayer(renderer->Owner()->Layer()))
      continue;
    const BoundingSphere bounds = renderer->WorldBounds();
    if (!(bounds.radius > 0) || !view.Sees(bounds)) continue;
    const auto* skinned =
        renderer->mesh->IsSkinned() ? dynamic_cast<const SkinnedMeshRenderer*>(renderer) : nullptr;
    (!skinned ? rigid : skinned->Bones().empty() ? boneless : boned).push_back({renderer, bounds});
  }
  return !rigid.empty() || !boned.empty() || !boneless.empty();
}

void MeshPass::Draw(const View& view) {
  if (!devices || devices->context != Display::ContextNumber()) {
    devices = std::make_unique<Devices>();
    devices->context = Display::ContextNumber();
  }
  GeometryCache& cache = devices->cache;
  cache.NextView();

  for (const Seen& item : rigid) {
    Queue(item, cache.Of({item.renderer->mesh.get()}), item.renderer->Owner()->WorldMatrix(), view);
  }
  for (const Seen& item : boned) {
    item.renderer->mesh->Skin(AsSkinned(item.renderer).Palette(), scratch);
    Queue(item, cache.Passing(scratch, item.renderer->mesh->indices), Mat4(1), view);
  }
  const bool useImpostors = BeginImpostors(view);
  for (const Seen& item : boneless) QueueBoneless(item, view, useImpostors);
  if (useImpostors) devices->impostors->Draw(devices->meshes, cache);

  devices->meshes.Begin(view, Lighting::Current());
  DrawSolid();
  devices->shadows.Draw(view);
  devices->meshes.Begin(view, Lighting::Current());
  DrawBlended();
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

bool MeshPass::BeginImpostors(const View& view) {
  if (boneless.empty() || !view.orthographic) return false;
  // Made for the first figure, not the first crowd: it takes several frames' time, which would show in play.
  if (!devices->impostors) devices->impostors = std::make_unique<Impostors>();
  return boneless.size() >= kCrowd && devices->impostors->Begin(view, Lighting::Current());
}

void MeshPass::QueueBoneless(const Seen& item, const View& view, bool useImpostors) {
  const Mesh& mesh = *item.renderer->mesh;
  const Mat4& matrix = item.renderer->Owner()->WorldMatrix();
  const ClipSample* sample = AsSkinned(item.renderer).SharedPose();
  if (useImpostors && devices->impostors->Add(*item.renderer, sample)) return;
  if (sample && boneless.size() < kCrowd) {
    BakedPose{&mesh, sample->clip.get(), sample->time}.Vertices(scratch);
    Queue(item, devices->cache.Passing(scratch, mesh.indices), matrix, view);
  } else {
    Queue(item, devices->cache.Of(BakedPose::Nearest(mesh, sample, kBakedFramesPerSecond)), matrix, view);
  }
}

void MeshPass::Queue(const Seen& item, const Geometry& geometry, const Mat4& matrix, const View& view) {
  const MeshRenderer& renderer = *item.renderer;
  const bool mirrored = glm::determinant(glm::mat3(renderer.Owner()->WorldMatrix())) < 0;
  for (size_t slot = 0; slot < renderer.mesh->parts.size(); ++slot) {
    const Color color = renderer.SlotColor(slot);
    if (color.a <= 0) continue;
    const Call call{
        &geometry, &renderer.mesh->parts[slot], {*renderer.SharedMaterial(slot), color.a, mirrored}};
    if (call.surface.blending != Blending::Opaque) {
      blended.push_back({call, view.DepthOf(item.bounds.center), {matrix, color}});
      continue;
    }
    const auto [found, isNew] = solidByCall.try_emplace(call, solid.size());
    if (isNew) solid.push_back({call, item.bounds.radius, {}});
    solid[found->second].instances.emplace_back(matrix, color);
  }
}

void MeshPass::DrawSolid() {
  // Small things stand in front of large ones, the ground above all, whose hidden pixels are then not shaded.
  std::ranges::stable_sort(solid, {}, &SolidBatch::radius);
  for (const auto& [call, radius, instances] : solid) {
    devices->meshes.Draw(*call.geometry, *call.part, call.surface, instances);
  }
  solid.clear();
  solidByCall.clear();
}

void MeshPass::DrawBlended() {
  std::ranges::stable_sort(blended, std::greater(), &BlendedCopy::depth);
  std::vector<MeshInstance> run;
  for (size_t i = 0; i < blended.size(); ++i) {
    const Call& call = blended[i].call;
    run.push_back(blended[i].instance);
    if (i + 1 < blended.size() && blended[i + 1].call == call) continue;
    devices->meshes.Draw(*call.geometry, *call.part, call.surface, run);
    run.clear();
  }
  blended.clear();
}

}  // namespace Engine::Gl
