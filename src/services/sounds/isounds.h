#pragma once

#include "core/registry/static_type.h"
#include "engine/prelude.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Qavo {

// Plays the catalogue's short sounds by id.
class ISounds {
 public:
  static constexpr StaticType kKey = StaticType::Sounds;
  virtual ~ISounds() = default;

  // Parameters, all optional: a Vec3 (where), an AudioSource* (to play on, instead of a pooled one) and a
  // bool (true keeps the source out of the pool afterwards). Gives the source, or null when nothing was
  // played; -1 is "no sound".
  virtual AudioSource* Play(int id, const Parameters& parameters = {}) = 0;
  // Null for an id that is not in the catalogue.
  virtual Shared<AudioClip> GetClip(int id) = 0;
};

}  // namespace Qavo
