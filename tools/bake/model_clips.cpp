/*
 * Turns each track of a clip into evenly spaced samples, one channel per node and property.
 * MakeClip runs a track once, or twice when its name holds "{side}"; AddTrack finds the node,
 * evaluates the keys through Keys and lets Pose combine each value with the node's rest pose. The
 * samples are therefore complete poses, not offsets, and `nodes` must be final, with the root
 * first.
 */
#include "model_clips.h"

#include <fmt/core.h>

#include <algorithm>

namespace Bake {
namespace {
using glm::vec3;
using Property = ModelData::Property;

constexpr float kSamplesPerSecond = 30;

// A value that changes over the fraction of a clip that has played.
class Keys {
 public:
  Keys(const ModelRecipe& recipe, bool loop, bool linear) : linear(linear) {
    if (!recipe.is_structured() || recipe.empty()) throw std::runtime_error("expected a list of keys");
    // A looping list leaves out the return to its start: 4 keys fall at 0, 0.25, 0.5 and 0.75.
    // Without a loop the last key falls at 1. The lower bound keeps a single key from dividing by
    // zero.
    const float spans = std::max(1.f, static_cast<float>(recipe.size() - (loop ? 0 : 1)));
    for (const auto& item : recipe.items()) {
      const float at = recipe.is_array() ? static_cast<float>(keys.size()) / spans : std::stof(item.key());
      keys.push_back({at, ToVec3(item.value())});
    }
    std::ranges::sort(keys, {}, &Key::at);
    // Keys that already cover the whole round need no copies, which would land on the same times
    // and leave spans of zero.
    if (loop && keys.back().at - keys.front().at < 1) {
      // The neighbouring rounds give the ends their slopes.
      const std::vector<Key> round = keys;
      for (Key key : round) {
        keys.push_back({key.at - 1, key.value});
        keys.push_back({key.at + 1, key.value});
      }
      std::ranges::sort(keys, {}, &Key::at);
    }
  }

  vec3 At(float at) const {
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys, at, {}, &Key::at) - keys.begin());
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const Key &a = keys[next - 1], &b = keys[next];
    const float span = b.at - a.at, t = (at - a.at) / span, rest = 1 - t;
    if (linear) return glm::mix(a.value, b.value, t);
    // A cubic Hermite curve: with level slopes, a step from 0 to 1 passes 0.156 at t = 0.25.
    return glm::mix(a.value, b.value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * Slope(next - 1) - t * Slope(next));
  }

 private:
  struct Key {
    float at;
    vec3 value;
  };

  // Level at a turning point or a hold, so that the curve does not swing past its keys.
  vec3 Slope(size_t i) const {
    if (i == 0 || i + 1 == keys.size()) return vec3(0);
    const vec3 before = keys[i].value - keys[i - 1].value, after = keys[i + 1].value - keys[i].value;
    // Worked out per coordinate: 0, 1, 3 at times 0, 0.5, 1 give slope 3 in the middle, and 0, 1,
    // 0 give 0.
    return vec3(glm::greaterThan(before * after, vec3(0))) * (before + after) /
           (keys[i + 1].at - keys[i - 1].at);
  }

  std::vector<Key> keys;
  bool linear;
};

glm::vec4 Pose(const ModelData::Node& rest, Property property, vec3 value, bool mirrored) {
  const float side = mirrored ? -1 : 1;
  if (property == Property::Position) return {rest.position + value * vec3(side, 1, 1), 0};
  if (property == Property::Scale) return {rest.scale * value, 0};
  // Mirroring in x keeps turns about x and reverses those about y and z: [10, 20, 30] becomes [10,
  // -20, -30].
  const glm::quat rotation = rest.rotation * FromEuler(value * vec3(1, side, side));
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void AddTrack(ModelData::Clip& clip, const std::vector<ModelData::Node>& nodes, const std::string& name,
              const ModelRecipe& track, bool mirrored) {
  CheckKeys(track, "move turn scale phase leftPhase linear");
  // The search starts after the root, so a track cannot move the root.
  const auto node = std::ranges::find(nodes.begin() + 1, nodes.end(), name, &ModelData::Node::name);
  if (node == nodes.end()) throw std::runtime_error(fmt::format("no node is called \"{}\"", name));
  const int index = static_cast<int>(node - nodes.begin());
  const float phase = track.value("phase", 0.f) + (mirrored ? track.value("leftPhase", 0.f) : 0);
  // A multiple of 4, so that the quarter points of the clip fall on samples: 1 second gives 32
  // steps, 0.1 seconds gives 4.
  const int steps = std::max(4, 4 * static_cast<int>(std::ceil(clip.length * kSamplesPerSecond / 4)));

  for (auto [key, property] :
       {std::pair{"move", Property::Position}, {"turn", Property::Rotation}, {"scale", Property::Scale}}) {
    if (!track.contains(key)) continue;
    const Keys keys(track[key], clip.loop, track.value("linear", false));
    ModelData::Channel channel{index, property, {}};
    for (int step = 0; step <= steps; ++step) {
      float at = static_cast<float>(step) / static_cast<float>(steps) + phase;
      // Exactly 1 is not wrapped, so a key given at 1 is still reached.
      if (clip.loop && (at < 0 || at > 1)) at -= std::floor(at);
      channel.samples.push_back(Pose(*node, property, keys.At(at), mirrored));
    }
    // A later track replaces an earlier one, so "ArmLeft" after "Arm{side}" changes just the left
    // arm.
    std::erase_if(clip.channels, [&](const auto& old) {
      return old.node == channel.node && old.property == channel.property;
    });
    clip.channels.push_back(std::move(channel));
  }
}

}  // namespace

ModelData::Clip MakeClip(const std::string& name, const ModelRecipe& recipe,
                         const std::vector<ModelData::Node>& nodes) try {
  CheckKeys(recipe, "length loop tracks events");
  ModelData::Clip clip{name, recipe.value("length", 1.f), recipe.value("loop", true), {}, {}};
  if (clip.length <= 0) throw std::runtime_error("its length must be above 0");
  for (const auto& [node, track] : recipe.at("tracks").items()) {
    const std::string right = Replaced(node, "{side}", "Right");
    AddTrack(clip, nodes, right, track, false);
    if (right != node) AddTrack(clip, nodes, Replaced(node, "{side}", "Left"), track, true);
  }
  if (clip.channels.empty()) throw std::runtime_error("it moves nothing");
  const ModelRecipe events = recipe.value("events", ModelRecipe::object());
  // Event keys are fractions of the clip: "0.5" in a clip of 2 seconds is stored at 1 second.
  for (const auto& [at, event] : events.items()) clip.events.emplace(std::stof(at) * clip.length, event);
  return clip;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("clip \"{}\": {}", name, error.what()));
}

}  // namespace Bake
