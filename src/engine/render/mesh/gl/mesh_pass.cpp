#include "engine/render/mesh/gl/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/animation/rig.h"
#include "engine/platform/display.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine::Gl {
namespace {

// Fewer boneless figures than this are each posed at their exact time; more share baked frames.
constexpr size_t kCrowd = 32;
constexpr float kBakedFramesPerSecond = 30;

// A mesh drawn small loses the detail finer than this many pixels; the software driver pays for every
// triangle. A posed figure is skinned anew for every frame and seldom holds still, so it gives up twice as
// much.
constexpr float kDetailPixels = 2.5f;
constexpr float kFigureDetailPixels = 2 * kDetailPixels;

const SkinnedMeshRenderer& AsSkinned(const MeshRenderer* renderer) {
  return static_cast<const SkinnedMeshRenderer&>(*renderer);
}

// The mesh with as much detail as shows at its distance, for a renderer whose mesh space is stretched this
// much in the world. Its nearest side counts, so that a long wall or the ground keeps all its detail.
const Mesh& Shown(const Mesh& mesh, const BoundingSphere& bounds, float stretch, const View& view) {
  if (view.orthographic) return mesh;
  const float pixels = view.PixelsPerUnit(bounds.center - view.forward * bounds.radius);
  const float detail = mesh.IsSkinned() ? kFigureDetailPixels : kDetailPixels;
  return mesh.Coarse(detail / (pixels * std::max(stretch, 1e-6f)));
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
    const MeshRenderer::Placement& placed = renderer->Placed();
    const bool isSkinned = renderer->mesh->IsSkinned();
    const BoundingSphere bounds = isSkinned ? renderer->WorldBounds() : placed.bounds;
    if (!(bounds.radius > 0) || !view.Sees(bounds)) continue;
    const auto* skinned = isSkinned ? dynamic_cast<const SkinnedMeshRenderer*>(renderer) : nullptr;
    std::vector<Seen>& list = !skinned ? rigid : skinned->Bones().empty() ? boneless : boned;
    list.push_back({renderer, bounds, placed.stretch, placed.mirrored});
  }
  return !rigid.empty() || !boned.empty() || !boneless.empty();
}

void MeshPass::Gather(const View& view) {
  gathered = true;
  if (!devices || devices->context != Display::ContextNumber()) {
    devices = std::make_unique<Devices>();
    devices->context = Display::ContextNumber();
  }
  GeometryCache& cache = devices->cache;
  cache.NextView();

  for (const Seen& item : rigid) {
    const Mesh& mesh = Shown(*item.renderer->mesh, item.bounds, item.stretch, view);
    Queue(item, mesh, cache.Of({&mesh}), item.renderer->Owner()->WorldMatrix(), view);
  }
  rigidBatches = solid.size();
  for (const Seen& item : boned) {
    const Mesh& mesh = Shown(*item.renderer->mesh, item.bounds, 1, view);
    const std::vector<Mat4> palette = AsSkinned(item.renderer).Palette();
    if (Merge(item, mesh, palette, view)) continue;
    mesh.Skin(palette, scratch);
    Queue(item, mesh, cache.Passing(scratch, mesh.indices), Mat4(1), view);
  }
  QueueMerged();
  const bool useImpostors = BeginImpostors(view);
  for (const Seen& item : boneless) QueueBoneless(item, view, useImpostors);
  StreamPlaced();
  drawsImpostors = useImpostors;
}

void MeshPass::Draw(const View& view) {
  if (!std::exchange(gathered, false)) Gather(view);
  if (drawsImpostors) {
    devices->impostors->Draw(devices->meshes, devices->cache);
  } else if (devices->impostors) {
    devices->impostors->WarmUp(devices->meshes);
  }
  devices->meshes.Begin(view, Lighting::Current());
  if (!FrameRenderer::MayCompile()) {
    const auto textured =
        std::ranges::find_if(solid, [](const auto* entry) { return entry->first.surface.texture; });
    devices->meshes.Foresee(
        textured == solid.end() ? nullptr : (*textured)->first.surface.texture,
        std::ranges::any_of(blended, [](const BlendedCopy& copy) { return !copy.call.surface.texture; }));
  }
  const Call* faded = FadedToWarm();
  const std::optional<Call> toWarm = faded ? std::optional(*faded) : std::nullopt;
  DrawSolid();
  if (toWarm) WarmFaded(*toWarm);
  glBindVertexArray(0);
}

void MeshPass::DrawBlended(const View& view) {
  devices->shadows.Draw(view);
  devices->meshes.Begin(view, Lighting::Current());
  DrawBlendedCopies();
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
  const Mat4& matrix = item.renderer->Owner()->WorldMatrix();
  const Mesh& mesh = Shown(*item.renderer->mesh, item.bounds, item.stretch, view);
  const ClipSample* sample = AsSkinned(item.renderer).SharedPose();
  if (useImpostors && devices->impostors->Add(*item.renderer, sample)) return;
  if (sample && boneless.size() < kCrowd) {
    BakedPose{&mesh, sample->clip.get(), sample->time}.Vertices(scratch);
    if (!Place(item, mesh, matrix))
      Queue(item, mesh, devices->cache.Passing(scratch, mesh.indices), matrix, view);
  } else {
    Queue(item, mesh, devices->cache.Of(BakedPose::Nearest(mesh, sample, kBakedFramesPerSecond)), matrix,
          view);
  }
}

void MeshPass::Queue(const Seen& item, const Mesh& mesh, const Geometry& geometry, const Mat4& matrix,
                     const View& view) {
  const MeshRenderer& renderer = *item.renderer;
  const bool mirrored = item.mirrored;
  for (size_t slot = 0; slot < mesh.parts.size(); ++slot) {
    const Material& material = *renderer.SharedMaterial(slot);
    const Color color = renderer.SlotColor(slot, material);
    if (color.a <= 0) continue;
    // A full-strength copy of the same part in the same material as the last one goes where that went.
    const Queued queued{&geometry, &mesh.parts[slot], &material, mirrored};
    if (color.a >= 1 && queued == lastQueued) {
      lastSolid->second.instances.emplace_back(matrix, color);
      continue;
    }
    const Call call{&geometry, &mesh.parts[slot], {material, color.a, mirrored}};
    if (call.surface.blending != Blending::Opaque) {
      blended.push_back({call, view.DepthOf(item.bounds.center), {matrix, color}});
      continue;
    }
    AddSolid(call, item.bounds.radius, matrix, color);
    if (color.a >= 1) lastQueued = queued;
  }
}

bool MeshPass::Merge(const Seen& item, const Mesh& mesh, std::span<const Mat4> palette, const View& view) {
  const MeshRenderer& renderer = *item.renderer;
  const bool mirrored = item.mirrored;
  // The colour goes into the corners, which cannot hold more than full strength, and a blended part keeps
  // its place among the other blended ones.
  for (size_t slot = 0; slot < mesh.parts.size(); ++slot) {
    const Material& material = *renderer.SharedMaterial(slot);
    const Color color = renderer.SlotColor(slot, material);
    if (color.a > 0 && (std::max({color.r, color.g, color.b}) > 1 ||
                        MeshSurface(material, color.a, mirrored).blending != Blending::Opaque))
      return false;
  }
  for (size_t slot = 0; slot < mesh.parts.size(); ++slot) {
    const Material& material = *renderer.SharedMaterial(slot);
    const Color color = renderer.SlotColor(slot, material);
    if (color.a <= 0) continue;
    const MeshSurface surface(material, color.a, mirrored);
    auto group = std::find_if(merged.begin(), merged.begin() + static_cast<long>(mergedUsed),
                              [&](const Merged& other) { return other.surface == surface; });
    if (group == merged.begin() + static_cast<long>(mergedUsed)) {
      // Last frame's groups lend their memory.
      if (mergedUsed == merged.size()) merged.push_back({surface, item.bounds.radius, true, {}, {}});
      group = merged.begin() + static_cast<long>(mergedUsed++);
      group->surface = surface;
      group->radius = item.bounds.radius;
      group->faceted = true;
      group->vertices.clear();
      group->indices.clear();
    }
    const Mesh::Part& part = mesh.parts[slot];
    group->faceted = group->faceted && part.faceted;
    // The tint in 256ths, rounded as it is applied.
    const std::array<uint32_t, 3> tint{static_cast<uint32_t>(std::max(color.r, 0.f) * 256 + 0.5f),
                                       static_cast<uint32_t>(std::max(color.g, 0.f) * 256 + 0.5f),
                                       static_cast<uint32_t>(std::max(color.b, 0.f) * 256 + 0.5f)};
    const bool tinted = tint != std::array<uint32_t, 3>{256, 256, 256};
    remap.assign(mesh.vertices.size(), ~0u);
    const auto place = [&](uint32_t source) {
      uint32_t& index = remap[source];
      if (index == ~0u) {
        index = static_cast<uint32_t>(group->vertices.size());
        MeshVertex& vertex = group->vertices.emplace_back(mesh.Skinned(source, palette));
        for (int k = 0; k < 3 && tinted; ++k)
          vertex.color[k] = static_cast<uint8_t>((vertex.color[k] * tint[k] + 128) >> 8);
      }
      return index;
    };
    // The driver would set up and then drop the triangles that face away; it is told only of the others.
    const bool culls = !surface.doubleSided;
    const float side = surface.mirrored ? -1.f : 1.f;
    const uint32_t end = part.firstIndex + part.indexCount;
    for (uint32_t i = part.firstIndex; i + 2 < end; i += 3) {
      const uint32_t a = place(mesh.indices[i]), b = place(mesh.indices[i + 1]),
                     c = place(mesh.indices[i + 2]);
      if (culls) {
        const Vec3 &pa = group->vertices[a].position, &pb = group->vertices[b].position,
                   &pc = group->vertices[c].position;
        const Vec3 front = glm::cross(pb - pa, pc - pa);
        const Vec3 toEye = view.orthographic ? -view.forward : view.position - pa;
        const float facing = side * glm::dot(front, toEye);
        // Only those that face clearly away, not those seen edge on.
        if (facing < 0 && facing * facing > 1e-8f * glm::dot(front, front) * glm::dot(toEye, toEye)) continue;
      }
      group->indices.insert(group->indices.end(), {a, b, c});
    }
  }
  return true;
}

void MeshPass::QueueMerged() {
  for (size_t i = 0; i < mergedUsed; ++i) {
    const Merged& group = merged[i];
    if (group.indices.empty()) continue;
    if (mergedParts.size() <= i) mergedParts.resize(i + 1);
    mergedParts[i] = {0, static_cast<uint32_t>(group.indices.size()), nullptr, group.faceted};
    const Call call{&devices->cache.Passing(group.vertices, group.indices), &mergedParts[i], group.surface};
    AddSolid(call, group.radius, Mat4(1), Color{1, 1, 1, 1});
  }
  mergedUsed = 0;
}

bool MeshPass::Place(const Seen& item, const Mesh& mesh, const Mat4& matrix) {
  const MeshRenderer& renderer = *item.renderer;
  for (size_t slot = 0; slot < mesh.parts.size(); ++slot) {
    const Material& material = *renderer.SharedMaterial(slot);
    const float opacity = renderer.SlotColor(slot, material).a;
    if (opacity > 0 && MeshSurface(material, opacity, item.mirrored).blending != Blending::Opaque)
      return false;
  }
  for (size_t slot = 0; slot < mesh.parts.size(); ++slot) {
    const Material& material = *renderer.SharedMaterial(slot);
    const Color color = renderer.SlotColor(slot, material);
    const Mesh::Part& part = mesh.parts[slot];
    const std::span<const uint32_t> indices(mesh.indices.data() + part.firstIndex, part.indexCount);
    if (color.a <= 0 || indices.empty()) continue;
    const MeshSurface surface(material, color.a, item.mirrored);
    const auto used = placed.begin() + static_cast<long>(placedUsed);
    auto group = std::find_if(placed.begin(), used, [&](const Placed& other) {
      return other.surface == surface && other.faceted == part.faceted;
    });
    const auto [lowest, highest] = std::ranges::minmax(indices);
    if (group == used) {
      // Last frame's groups lend their memory, and a group has room for as many figures as are posed so,
      // taken at once. Its call takes its place among the others where its first figure's would have.
      if (placedUsed == placed.size()) placed.push_back({surface, false, nullptr, nullptr, {}, {}});
      if (placedParts.size() == placedUsed) placedParts.emplace_back();
      group = placed.begin() + static_cast<long>(placedUsed);
      group->surface = surface;
      group->faceted = part.faceted;
      group->geometry = &devices->cache.Placed();
      group->part = &placedParts[placedUsed++];
      group->vertices.clear();
      group->indices.clear();
      group->vertices.reserve(kCrowd * (highest - lowest + 1));
      group->indices.reserve(kCrowd * indices.size());
      AddSolid({group->geometry, group->part, surface}, item.bounds.radius, Mat4(1), Color{1, 1, 1, 1});
    }
    // The corners from the first that the part uses to the last: a part mostly has a run of its own.
    const auto start = static_cast<uint32_t>(group->vertices.size());
    group->vertices.resize(start + (highest - lowest + 1), {scratch[lowest], MeshInstance(matrix, color)});
    for (uint32_t corner = lowest; corner <= highest; ++corner)
      group->vertices[start + corner - lowest].vertex = scratch[corner];
    const size_t first = group->indices.size();
    group->indices.resize(first + indices.size());
    for (size_t i = 0; i < indices.size(); ++i) group->indices[first + i] = indices[i] - lowest + start;
  }
  return true;
}

void MeshPass::StreamPlaced() {
  for (size_t i = 0; i < placedUsed; ++i) {
    Placed& group = placed[i];
    *group.part = {0, static_cast<uint32_t>(group.indices.size()), nullptr, group.faceted};
    group.geometry->Stream(group.vertices, group.indices,
                           {group.vertices.capacity(), group.indices.capacity()});
  }
  placedUsed = 0;
}

void MeshPass::AddSolid(const Call& call, float radius, const Mat4& matrix, const Color& color) {
  lastQueued = {};
  // Copies of one thing mostly come one after another.
  if (!lastSolid || !(lastSolid->first == call)) lastSolid = &*solidByCall.try_emplace(call).first;
  SolidBatch& batch = lastSolid->second;
  if (batch.instances.empty()) {
    batch.radius = radius;
    solid.push_back(lastSolid);
  }
  batch.instances.emplace_back(matrix, color);
}

void MeshPass::DrawSolid() {
  // Small things stand in front of large ones, the ground above all, whose hidden pixels are then not shaded.
  std::ranges::stable_sort(solid, {}, [](const auto* entry) { return entry->second.radius; });
  for (const auto* entry : solid) {
    const Call& call = entry->first;
    devices->meshes.Draw(*call.geometry, *call.part, call.surface, entry->second.instances);
  }
  // A batch keeps its memory for the next frame, and goes once a frame has passed without it.
  lastSolid = nullptr;
  lastQueued = {};
  std::erase_if(solidByCall, [](const auto& entry) { return entry.second.instances.empty(); });
  for (auto* entry : solid) entry->second.instances.clear();
  solid.clear();
}

// A house or tree that comes between the camera and the player's crowd is faded, and the driver would
// finish the blended program of its surface in the frame where it first fades (5 ms on a software driver,
// 75 with a cold cache). So in frames with figures in view but no crowd, as in a round's menu, one solid
// surface of the rigid meshes a frame whose blended program is not yet compiled is drawn with it too, once,
// into an empty scissor box: no pixel changes. Not in a launch's first page, which compiles only its own.
const MeshPass::Call* MeshPass::FadedToWarm() const {
  if (!devices->impostors || drawsImpostors || !FrameRenderer::MayCompile()) return nullptr;
  for (size_t index = 0; index < std::min(rigidBatches, solid.size()); ++index) {
    const Call& call = solid[index]->first;
    MeshSurface surface = call.surface;
    surface.blending = Blending::Alpha;
    if (!devices->meshes.Compiled(surface, call.part->faceted)) return &call;
  }
  return nullptr;
}

void MeshPass::WarmFaded(const Call& call) {
  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  const bool scissors = glIsEnabled(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  MeshSurface surface = call.surface;
  surface.blending = Blending::Alpha;
  const MeshInstance instance(Mat4(1), Color{1, 1, 1, 0.5f});
  devices->meshes.Draw(*call.geometry, *call.part, surface, {&instance, 1});
  glDepthMask(GL_TRUE);
  glScissor(box[0], box[1], box[2], box[3]);
  if (!scissors) glDisable(GL_SCISSOR_TEST);
}

void MeshPass::DrawBlendedCopies() {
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
