/*
 * Gathers the public 2D physics headers and declares their registration.
 */
#pragma once

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_listener_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace Engine {

void RegisterPhysics2D();

}  // namespace Engine
