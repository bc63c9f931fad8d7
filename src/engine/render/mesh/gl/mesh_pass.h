#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/frame_renderer.h"
#include "engine/render/mesh/gl/impostors.h"
#include "engine/render/mesh/gl/shadow_batch.h"

namespace Engine {

class SkinnedMeshRenderer;

namespace Gl {

// Draws what a camera sees of the mesh renderers: the solid ones in as few calls as can be; then the blob
// shadows, then the blended ones from far to near.
class MeshPass : public ScenePass {
 public:
  bool Prepare(const View& view) override;
  void Gather(const View& view) override;
  void Draw(const View& view) override;
  void DrawBlended(const View& view) override;

 private:
  struct Seen {
    const MeshRenderer* renderer;
    BoundingSphere bounds;
    float stretch;  // of its object's world matrix
    bool mirrored;  // by that matrix
  };

  // What the copies in a draw call share.
  struct Call {
    bool operator==(const Call&) const = default;

    const Geometry* geometry;
    const Mesh::Part* part;
    MeshSurface surface;
  };

  struct CallHash {
    size_t operator()(const Call& call) const;
  };

  struct SolidBatch {
    float radius;  // of its first copy
    std::vector<MeshInstance> instances;
  };
  using SolidBatches = std::unordered_map<Call, SolidBatch, CallHash>;

  // What makes a solid copy's call, for the one queued last.
  struct Queued {
    bool operator==(const Queued&) const = default;

    const Geometry* geometry = nullptr;
    const Mesh::Part* part = nullptr;
    const Material* material = nullptr;
    bool mirrored = false;
  };

  struct BlendedCopy {
    Call call;
    float depth;
    MeshInstance instance;
  };

  // All that dies with the context.
  struct Devices {
    unsigned context;
    MeshDevice meshes;
    GeometryCache cache;
    ShadowBatch shadows;
    std::unique_ptr<Impostors> impostors;  // made for the first crowd
  };

  // Posed figures whose solid parts share a surface, skinned into one mesh in the world so that they make one
  // draw call.
  struct Merged {
    MeshSurface surface;
    float radius;  // of the first figure
    bool faceted;  // every part merged into it is
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
  };

  // Figures posed at their exact times, whose solid parts of one surface and kind are placed vertex by vertex
  // in one geometry, so that they make one draw call: the same pixels as a call for each.
  struct Placed {
    MeshSurface surface;
    bool faceted;
    Geometry* geometry;
    Mesh::Part* part;
    std::vector<PlacedVertex> vertices;
    std::vector<uint32_t> indices;
  };

  bool BeginImpostors(const View& view);
  void QueueBoneless(const Seen& item, const View& view, bool useImpostors);
  void Queue(const Seen& item, const Mesh& mesh, const Geometry& geometry, const Mat4& matrix,
             const View& view);
  // Skins the figure's corners straight into the meshes of its surfaces; false when it must be drawn alone.
  bool Merge(const Seen& item, const Mesh& mesh, std::span<const Mat4> palette, const View& view);
  void QueueMerged();
  // Adds the figure whose posed vertices `scratch` holds; false when it must be drawn alone.
  bool Place(const Seen& item, const Mesh& mesh, const Mat4& matrix);
  void StreamPlaced();
  void AddSolid(const Call& call, float radius, const Mat4& matrix, const Color& color);
  void DrawSolid();
  void DrawBlendedCopies();
  const Call* FadedToWarm() const;
  void WarmFaded(const Call& call);

  std::unique_ptr<Devices> devices;
  std::vector<Seen> rigid, boned, boneless;
  std::vector<SolidBatches::value_type*> solid;  // this frame's batches, in the order of their first copies
  size_t rigidBatches = 0;                       // the first of them, which rigid meshes started
  SolidBatches solidByCall;
  SolidBatches::value_type* lastSolid = nullptr;  // the batch last added to
  Queued lastQueued;                              // by Queue, when it was that batch's
  std::vector<BlendedCopy> blended;
  std::vector<Merged> merged;
  bool gathered = false;  // for the Draw to come
  bool drawsImpostors = false;
  size_t mergedUsed = 0;
  std::deque<Mesh::Part> mergedParts;
  std::vector<Placed> placed;
  size_t placedUsed = 0;
  std::deque<Mesh::Part> placedParts;
  std::vector<uint32_t> remap;
  std::vector<MeshVertex> scratch;
};

}  // namespace Gl
}  // namespace Engine
