#pragma once

#include "engine/prelude.h"

namespace Qavo::Paint {

// The rig that each level puts where its whole board is seen.
class CameraSystemDaubry : public Component {
 public:
  void SetPosition(Vec3 position) { Owner()->SetPosition(position); }
};

}  // namespace Qavo::Paint
