#pragma once

#include "engine/render/mesh/mesh_renderer.h"
#include "games/modes/craft/fixed_camera.h"

namespace Qavo::Craft {

// Fades the pieces of scenery under its object that stand between the camera and the plot (the point the rig
// turns round and the plot's corners), as the castle does when the camera is turned to look past it from low
// down, and brings them back eased.
class SceneryFade : public Component {
 public:
  static void Describe(Fields<SceneryFade>& fields);

  float alpha = 0.3f;  // of a piece in the way
  float speed = 4;     // of the fade, in alpha a second
  float plot = 6;      // half the side of the plot, round the world's origin

  // Whether the piece's bounds come between the camera and a point, or right up to the camera.
  static bool InTheWay(const MeshRenderer& piece, Vec3 camera, Vec3 point);

 private:
  static constexpr float kNear = 4;  // metres from the camera within which a piece looms over the view

  void OnFrame() override;

  Handle<FixedCamera> rig;
};

}  // namespace Qavo::Craft
