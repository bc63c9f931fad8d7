#pragma once

#include "engine/base/enum.h"
#include "engine/base/object.h"

namespace Engine {

class Mesh;

// Each is centred on its origin and one unit across; the capsule is two high. Round ones stand along y. The
// plane faces up and the quad faces -z, towards a camera that is not turned.
NAMED_ENUM(Primitive, Cube, Sphere, Cylinder, Capsule, Cone, Plane, Quad);

// The shared mesh, also found as the asset "Primitives/<name>".
Shared<Mesh> PrimitiveMesh(Primitive primitive);

}  // namespace Engine
