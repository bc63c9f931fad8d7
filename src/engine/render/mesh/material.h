#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Engine {

class MeshRenderer;
class Texture;
struct ResourceFile;
template <class T>
class Fields;

// An opaque surface whose colour is given an alpha below 1 is drawn as Alpha.
NAMED_ENUM(Blending, Opaque, Alpha, Additive);

// The look of a surface. Loaded materials are shared; MeshRenderer::OwnMaterial gives one that is safe to
// change.
class Material : public SharedObject {
 public:
  static void Describe(Fields<Material>& fields);

  Shared<Material> Copy() const;

  std::string name;
  Color color{1, 1, 1, 1};  // multiplies the vertex colours and the texture
  Color glow{0, 0, 0, 1};   // added after lighting: a hit flash, a lit window
  Shared<Texture> texture;
  Vec2 textureScale{1};
  Vec2 textureOffset{0};
  Blending blending = Blending::Opaque;
  bool unlit = false;
  bool doubleSided = false;

 private:
  friend class MeshRenderer;
  Handle<MeshRenderer> owner;  // of a per-renderer copy
};

}  // namespace Engine
