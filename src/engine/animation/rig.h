#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

class SceneObject;

// A moment of a clip, and its say in the pose.
struct ClipSample {
  Shared<const AnimationClip> clip;
  float time = 0;    // seconds, within the clip
  float weight = 1;  // among the samples of its layer; what they lack of 1 lets the layers below show
  int layer = 0;
  float layerWeight = 1;
  std::span<const std::string> mask;  // it moves only objects at or below one of these names; all when empty
};

// Mixes clips onto a tree of objects. A property that no clip drives any more goes back to the value it had
// when a clip took it, and is then left alone.
class Rig {
 public:
  // `samples` are in the order of their layers.
  void Apply(SceneObject& root, std::span<const ClipSample> samples);

  // Makes the next Apply look for the objects again.
  void Forget() { bindings.clear(); }

 private:
  // One property of one object.
  struct Channel {
    Handle<SceneObject> object;
    TrackProperty property{};
    Vec4 rest{0};
    Shared<Sprite> restSprite;

    Vec4 value{0};  // of the layers mixed so far
    Shared<Sprite> sprite;
    Vec4 sum{0};  // of the layer in hand
    float weight = 0;
    bool driven = false;
    bool wasDriven = false;
  };

  struct Link {
    int track;
    int channel;
  };

  struct Binding {
    uint32_t clipSerial;
    int layer;
    std::vector<Link> links;
  };

  const Binding& Bind(SceneObject& root, const ClipSample& sample);
  int ChannelOf(SceneObject& object, TrackProperty property);
  static void Accumulate(Channel& channel, const Track& track, const ClipSample& sample);
  void FinishLayer(float layerWeight);

  std::vector<Channel> channels;
  std::vector<Binding> bindings;
};

}  // namespace Engine
