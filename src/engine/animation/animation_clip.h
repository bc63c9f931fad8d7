#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/content/resources.h"

namespace Engine {

class Sprite;

// The position of a UI object is its anchored position.
NAMED_ENUM(TrackProperty, Position, Rotation, Scale, Color, Alpha, Sprite, Active);

// How a value travels from one key to the next.
NAMED_ENUM(TrackEase, Linear, Step, Smooth, In, Out);

// One property of one object over time.
struct Track {
  // A rotation comes as a quaternion's x, y, z, w; a sprite as its index in `sprites`.
  Vec4 Sample(float time) const;

  std::string target;  // a path or name below the player's object; empty for that object
  TrackProperty property = TrackProperty::Position;
  TrackEase ease = TrackEase::Linear;
  bool relative = false;     // added to (position), or multiplied into, the value the object had
  bool eulerKeys = false;    // rotation keys are degrees, so a pair of them can make a full turn
  std::vector<float> times;  // seconds, rising; never empty
  std::vector<Vec4> values;
  std::vector<Shared<Sprite>> sprites;
};

// Runs the operation `call` on the components of the player's object as the clip passes `time`.
struct ClipEvent {
  static void Describe(Fields<ClipEvent>& fields);

  float time = 0;  // seconds
  std::string call;
  Json argument;  // if the operation takes one
};

// As an asset: a hand-written ".clip" file (see docs/3d.md), or "Models/Person#walk".
class AnimationClip : public SharedObject {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions{".clip"};
  static Shared<AnimationClip> FromFile(const ResourceFile& file);

  AnimationClip();

  // From the hand-written form, which may also stand in place of a path.
  void ReadContent(const Json& json, Reader& reader);

  // Never the same for two clips.
  uint32_t Serial() const { return serial; }

  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // by time

 private:
  uint32_t serial;
};

template <>
Shared<AnimationClip> Resources::Load<AnimationClip>(std::string_view path);

// A time brought into a clip: wrapped if it loops, else held at its ends.
float WithinClip(float time, float length, bool loop);

// Between a rotation and the form it has in a track.
inline Vec4 ToTrackValue(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToRotation(const Vec4& value) { return glm::normalize(Quat(value.w, value.x, value.y, value.z)); }

}  // namespace Engine
