#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

// A state machine for an Animator, from an ".animator" file (see docs/3d.md). Names are resolved to indices.
class AnimatorController : public SharedObject {
 public:
  static constexpr int kNone = -1;

  struct Parameter {
    std::string name;
    bool trigger = false;
    double initial = 0;  // a bool is 0 or 1
  };

  enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  struct Condition {
    bool Holds(double actual) const;

    int parameter = 0;
    Comparison comparison = Comparison::NotEqual;
    double value = 0;
  };

  struct Transition {
    std::vector<int> from;  // empty for any state
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  // laps of the state that must have been played
    float fade = 0;                 // seconds
  };

  struct Motion {
    Shared<AnimationClip> clip;
    Vec2 at{0};  // the values of the blend parameters at which it plays alone
  };

  struct State {
    std::string name;
    std::vector<Motion> motions;  // none lets the layers below show; several are blended, in step
    std::vector<int> blend;       // the one or two parameters that choose among them
    float speed = 1;
    int speedParameter = kNone;  // multiplies `speed`
    bool loop = true;
    std::vector<ClipEvent> events;  // besides those of its clips
  };

  struct Layer {
    int FindState(std::string_view stateName) const;

    std::string name;
    float weight = 1;
    std::vector<std::string> mask;
    std::vector<State> states;            // it starts in the first
    std::vector<Transition> transitions;  // the first that applies is taken
  };

  static constexpr std::array<std::string_view, 1> kExtensions{".animator"};
  static Shared<AnimatorController> FromFile(const ResourceFile& file);

  // From the written form, which may also stand in place of a path.
  void ReadContent(const Json& json, Reader& reader);

  int FindParameter(std::string_view name) const;

  // Among the clips that its states play.
  Shared<AnimationClip> FindClip(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
};

}  // namespace Engine
