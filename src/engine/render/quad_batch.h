#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Pixel color;  // see Premultiply
};

// Gathers textured quads and draws them in the order given, in as few calls as their textures allow. Both
// faces are drawn. Textures must live until the next flush.
class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();

  // Maps later positions by `viewProjection` into `viewport` (screen pixels); earlier quads keep theirs. With
  // `depthTest` quads hide behind what is in the depth buffer; they never write to it. Lifted ones are tested
  // as if a little nearer, so that they can lie on a surface without fighting it.
  void Begin(const Mat4& viewProjection, const Area& viewport, bool depthTest = false, bool lifted = false);

  // Whether the quads added since the last Begin hide behind what is in the depth buffer.
  void TestDepth(bool on);

  // Begins with positions in screen pixels from the bottom left, z ignored.
  void BeginScreen();

  // `area` lies in the z = 0 plane of `transform`.
  void Add(const TextureRegion& region, const Mat4& transform, const Area& area, Pixel color);
  void Add(const TextureRegion& region, const Area& area, Pixel color);

  // Any four corners in order around the quad. Repeat the last one for a triangle.
  void Add(const Texture& texture, const QuadVertex (&corners)[4], bool opaque = false);

  // Cuts later quads to `area` (screen pixels) within the clips already pushed. Each change costs a draw
  // call.
  void PushClip(const Area& area);
  // Cuts later quads to `area` within the viewport alone, as if no clip had been pushed.
  void PushOuterClip(const Area& area);
  void PopClip();

  // Hands the driver the pixels written since into the textures gathered so far. Done before a frame's first
  // draw, it keeps the flush from writing into a texture that the frame has drawn with already, which a
  // software driver can do only once it has finished all it was given.
  void Upload() const;

  // Draws what was gathered, however many quads. Needs an open display. Leaves blending, depth test and
  // scissor off.
  void Flush();

  // Has the driver compile now the programs that Flush will draw the quads with, each drawing one quad into
  // an empty scissor box: the frame can then wait for its pictures while the driver compiles. Textures are
  // handed the pixels that they have so far. No pixel changes.
  void CompileAhead();

 private:
  struct Device;

  struct ViewSetting {
    Mat4 viewProjection;
    Area viewport;
    bool depthTest, lifted;
  };

  // Consecutive quads that share all drawing state.
  struct Run {
    const Texture* texture;  // null for flat colour
    const Texture* page;     // that the corners' coordinates point into, white for flat colour
    Area clip;
    bool blended;
    bool even;  // every quad has one colour at all its corners
    int firstQuad;
    int quadCount;
    size_t view;  // in `views`
  };

  bool IsLarge(const QuadVertex (&corners)[4]) const;

  // What a run is drawn with: the texture sampled, blending, whether its colours are even and whether it is
  // tested against depth.
  struct Drawing {
    const Texture* texture;
    bool blended, even, depth;
  };
  Drawing DrawingOf(const Run& run) const;
  void SendVertices();

  std::vector<QuadVertex> vertices;
  std::vector<Run> runs;
  std::vector<Area> clips;
  bool clipChanged = false;
  std::vector<ViewSetting> views;  // of the runs gathered
  bool viewChanged = true;
  Mat4 viewProjection{1};
  Area viewport;
  bool depthTest = false;
  bool lifted = false;
  std::unique_ptr<Device> device;
};

}  // namespace Engine
