#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace Engine::Sim3D {

// The algebra is the same in a left-handed world, so nothing is mirrored on the way to Bullet.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace Engine::Sim3D
