#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"

namespace Engine {

class ModelFile;

// Plays clips by name. Clips of one layer share it by weight, and higher layers cover lower ones. A clip that
// does not loop holds its last pose, unless another one is playing at or below its layer: then it gives way.
// The calls return false, and do nothing, for a name it lacks.
class ClipPlayer : public AnimationPlayer {
 public:
  static void Describe(Fields<ClipPlayer>& fields);

  // Stops the other clips of its layer. A clip that is playing already goes on from where it is.
  bool Play(std::string_view name) { return CrossFade(name, 0); }

  // The same, over `seconds`.
  bool CrossFade(std::string_view name, float seconds = 0.3f);

  // Takes one clip to `weight` over `seconds`, leaving the others as they are.
  bool Blend(std::string_view name, float weight = 1, float seconds = 0.3f);

  bool Stop(std::string_view name) { return Blend(name, 0, 0); }
  void StopAll();

  bool SetLayer(std::string_view name, int layer);
  bool SetSpeed(std::string_view name, float factor);

  // False once it has reached its end or is fading out.
  bool IsPlaying(std::string_view name) const;

  Shared<AnimationClip> FindClip(std::string_view name) const;

  Shared<ModelFile> model;                   // all of its clips can be played
  std::vector<Shared<AnimationClip>> clips;  // and these, which win over the model's
  std::string play;                          // the clip to start whenever it is enabled

 private:
  struct State {
    bool Ended() const { return !clip->loop && time >= clip->length; }
    void FadeTo(float newTarget, float seconds);

    Shared<const AnimationClip> clip;
    int layer = 0;
    float speed = 1;
    float time = 0;
    float weight = 0;
    float target = 0;
    float fadeRate = 0;  // weight a second
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void Advance(float seconds) override;

  State* StateOf(std::string_view name);
  void SortStates();
  bool HasSuccessor(const State& state) const;

  std::vector<State> states;  // of the clips used so far, by layer
};

}  // namespace Engine
