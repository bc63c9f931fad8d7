#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh/lighting.h"
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"

namespace Engine::Gl {

struct PlacedVertex;

// A mesh's vertices and indices in the driver. It may outlive the context it was made in.
class Geometry {
 public:
  Geometry();
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;
  ~Geometry();

  void Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
  // For a mesh written anew every frame, whose size changes a little as figures come and go. Each buffer
  // keeps its memory while what it holds is between half of it and all of it, and grows by a quarter more
  // than it needs: new memory for a large buffer comes from the system, which fills every page of it with
  // zeros at its first touch, in the frame that writes it.
  void Stream(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
  // The same for copies of meshes whose vertices each carry where their copy stands and its tint, drawn in
  // one call; the buffers hold room for as many vertices and indices as given at least, so that copies that
  // come one at a time take no new memory. A geometry holds vertices of one kind or the other for all its
  // life.
  void Stream(std::span<const PlacedVertex> vertices, std::span<const uint32_t> indices,
              std::array<size_t, 2> room = {});

 private:
  friend class MeshDevice;
  void StreamBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
                   std::array<size_t, 2> least);  // bytes

  std::array<unsigned, 2> buffers{};
  std::array<size_t, 2> held{};  // bytes that Stream gave each buffer
  unsigned context;
  bool placed = false;  // its vertices are PlacedVertex
  // A vertex array for each device's buffer of copies, pointed once at both. Mesa stops merging the
  // attributes of a vertex array whose pointers change often, and its software renderer then compiles each
  // program again for the new layout, a compile that its cache on disk does not find at the next launch.
  struct Array {
    uint64_t device;
    unsigned name;
  };
  mutable std::vector<Array> arrays;  // the latest last
};

// What differs between the copies in one draw call.
struct MeshInstance {
  MeshInstance(const Mat4& matrix, const Color& tint);

  std::array<Vec4, 3> rows;  // of the matrix
  Vec4 color;
};

// A vertex of a copy, with what would otherwise be given for the whole copy: the vertex shader sees the same
// values either way, so copies of different meshes or poses draw the same pixels in one call as in one each.
struct PlacedVertex {
  MeshVertex vertex;
  MeshInstance copy;
};

// What they have in common.
struct MeshSurface {
  MeshSurface(const Material& material, float opacity, bool isMirrored);
  bool operator==(const MeshSurface&) const = default;

  const Texture* texture;
  Vec4 uvTransform;  // scale, then offset
  Vec3 glow;
  Blending blending;
  bool unlit;
  bool doubleSided;
  bool mirrored;
};

// Draws lit meshes. Light is worked out for each vertex and the fragment shaders do next to nothing, since
// the driver may be a software one. Belongs to one context.
class MeshDevice {
 public:
  MeshDevice();
  MeshDevice(const MeshDevice&) = delete;
  MeshDevice& operator=(const MeshDevice&) = delete;
  ~MeshDevice();

  // Holds for the draws that follow. Opaque surfaces write an alpha of 1, unless `alpha` asks for the
  // tint's.
  void Begin(const View& newView, const Light& newLight, bool alpha = false);
  // A geometry of placed vertices is drawn once, whatever the copies given.
  void Draw(const Geometry& geometry, const Mesh::Part& part, const MeshSurface& surface,
            std::span<const MeshInstance> instances);

  // Draws with the program of each part as given, compiled in any frame: for a device that draws nothing
  // but to have the driver compile its programs ahead.
  bool warmingUp = false;

  // Whether the driver has compiled the program that would draw a part of this kind on the surface, in the
  // light of the latest Begin.
  bool Compiled(const MeshSurface& surface, bool faceted) { return FindProgram(surface, faceted).drawn; }

  // What the frame's surfaces will be drawn with besides the untextured opaque ones, which while a launch's
  // first page is drawn may then stand in with it: a texture of the first textured opaque surface, and
  // whether there is an untextured blended one. Holds until the next Begin.
  void Foresee(const Texture* textured, bool blended);

 private:
  // What the light of each vertex is made of.
  struct Terms {
    Vec3 base, up, toward;
  };
  static constexpr Terms kUnlit{.base = Vec3(1), .up = Vec3(0), .toward = Vec3(0)};

  struct Program {
    unsigned name = 0;
    int uvTransform = -1, glow = -1;
    int viewProjection = -1, toSun = -1, base = -1, up = -1, toward = -1, fogPlane = -1, fog = -1;
    bool knowsView = false;
    bool drawn = false;              // the driver has compiled it
    const Terms* lightOf = nullptr;  // what its light terms hold, if they are this pass's
    std::optional<Vec4> uvTransformSet;
    std::optional<Vec3> glowSet;
  };

  Program& FindProgram(const MeshSurface& surface, bool faceted, bool standsIn = false);  // made at first use
  Program& Use(const MeshSurface& surface, bool faceted, bool standsIn = false);
  void BindArray(const Geometry& geometry) const;

  // By the bits: textured, blended, foggy, faceted, alpha kept, added, the texture's kind, and blended for
  // an opaque surface (see Foresee), whose vertex stage is that of blended surfaces. A software
  // driver compiles a program again for each blending and kind of texture that it is drawn with, and each
  // compile after a program's first misses the driver's cache on disk at the next launch as well: so each
  // pairing has a program of its own, which the cache keeps.
  std::map<unsigned, Program> programs;
  static inline uint64_t made = 0;
  uint64_t serial = ++made;  // tells this device from all others, even one that gets the same buffer names
  unsigned context;
  unsigned instanceBuffer = 0;
  View view;
  Light light;
  Terms lit;
  bool keepsAlpha = false;
  const Texture* foreseenTexture = nullptr;
  bool foreseenBlended = false;
};

}  // namespace Engine::Gl
