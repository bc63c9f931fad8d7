/*
 * Turns weighted clip samples into writes on the objects of a tree. Apply links each clip's tracks
 * to channels, one for each object and property, sums the weighted values there, and folds the sum
 * into the channel's value whenever a layer ends. Objects are written only after the last layer. A
 * channel's rest is the value found when clips took it: relative tracks build on it, mixing starts
 * from it, and it is written back once nothing drives the channel. Samples of one layer must be
 * adjacent, since a change of layer number is what closes a layer.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Engine {
namespace {

Color* ColorOf(const SceneObject& object) {
  if (auto* graphic = object.GetComponent<Graphic>()) return &graphic->color;
  if (auto* sprite = object.GetComponent<SpriteRenderer>()) return &sprite->color;
  if (auto* mesh = object.GetComponent<MeshRenderer>()) return &mesh->color;
  return nullptr;
}

// A CanvasGroup wins over a colour, so on an object with both only the group's alpha is animated.
float* AlphaOf(const SceneObject& object) {
  if (auto* group = object.GetComponent<CanvasGroup>()) return &group->alpha;
  Color* color = ColorOf(object);
  return color ? &color->a : nullptr;
}

Shared<Sprite>* SpriteOf(const SceneObject& object) {
  if (auto* image = object.GetComponent<Image>()) return &image->sprite;
  if (auto* renderer = object.GetComponent<SpriteRenderer>()) return &renderer->sprite;
  return nullptr;
}

Vec4 ReadProperty(const SceneObject& object, TrackProperty property) {
  switch (property) {
    case TrackProperty::Position: {
      const Rect* rect = object.GetComponent<Rect>();
      return {rect ? rect->AnchoredPosition() : Vec2(object.LocalPosition()), object.LocalPosition().z, 0};
    }
    case TrackProperty::Rotation: return ToTrackValue(object.LocalRotation());
    case TrackProperty::Scale: return {object.LocalScale(), 0};
    case TrackProperty::Color: {
      const Color* color = ColorOf(object);
      return color ? Vec4(color->r, color->g, color->b, color->a) : Vec4(1);
    }
    case TrackProperty::Alpha: return Vec4(AlphaOf(object) ? *AlphaOf(object) : 1);
    case TrackProperty::Active: return Vec4(object.ActiveSelf() ? 1 : 0);
    // A sprite does not fit in a Vec4; Accumulate fetches it through SpriteOf instead.
    case TrackProperty::Sprite: break;
  }
  return {};
}

void WriteProperty(SceneObject& object, TrackProperty property, Vec4 value, const Shared<Sprite>& sprite) {
  switch (property) {
    case TrackProperty::Position:
      if (Rect* rect = object.GetComponent<Rect>()) return rect->SetAnchoredPosition(value);
      return object.SetLocalPosition(value);
    case TrackProperty::Rotation: return object.SetLocalRotation(ToRotation(value));
    case TrackProperty::Scale: return object.SetLocalScale(Vec3(value));
    case TrackProperty::Color:
      if (Color* color = ColorOf(object)) *color = {value.r, value.g, value.b, value.a};
      return;
    case TrackProperty::Alpha:
      if (float* alpha = AlphaOf(object)) *alpha = value.x;
      return;
    // Active is mixed as a number like the rest: an active object (1) under a clip that says 0 at
    // weight 0.6 ends at 0.4, and is switched off.
    case TrackProperty::Active: return object.SetActive(value.x >= 0.5f);
    case TrackProperty::Sprite:
      if (Shared<Sprite>* shown = SpriteOf(object)) *shown = sprite;
      return;
  }
}

// Offsets add, turns apply in the rest's own axes, and all else multiplies: a rest scale of 2
// under a track value of 1.5 gives 3.
Vec4 RelativeTo(Vec4 rest, Vec4 value, TrackProperty property) {
  if (property == TrackProperty::Position) return rest + value;
  if (property == TrackProperty::Rotation) return ToTrackValue(ToRotation(rest) * ToRotation(value));
  return rest * value;
}

// A quaternion and its negative are the same turn, but only the nearer of the two mixes well.
Vec4 Aligned(Vec4 value, Vec4 other, TrackProperty property) {
  return property == TrackProperty::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

// Climbs from the object up to and including the root; stopping at the root's parent keeps names
// further up from counting. An empty mask matches no name and so falls through to true.
bool IsInMask(const SceneObject* object, const SceneObject& root, std::span<const std::string> mask) {
  for (; object && object != root.Parent(); object = object->Parent()) {
    if (std::ranges::count(mask, object->name) > 0) return true;
  }
  return mask.empty();
}

SceneObject* FindTarget(SceneObject& root, const std::string& target) {
  if (target.empty()) return &root;
  SceneObject* found = root.Find(target);
  return found ? found : root.FindDeep(target);
}

}  // namespace

void Rig::Apply(SceneObject& root, std::span<const ClipSample> samples) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const ClipSample& sample = samples[i];
    for (const Link& link : Bind(root, sample).links) {
      Accumulate(channels[link.channel], sample.clip->tracks[link.track], sample);
    }
    // The weight of the layer is taken from its last sample.
    if (i + 1 == samples.size() || samples[i + 1].layer != sample.layer) FinishLayer(sample.layerWeight);
  }

  // By index: activating an object runs hooks.
  for (size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[i];
    // A channel dropped since the last Apply still needs one more write. Nothing was added to it,
    // so its value is the rest, and that write restores the object.
    const bool changes = channel.driven || channel.wasDriven;
    channel.wasDriven = std::exchange(channel.driven, false);
    if (!changes || !channel.object) continue;
    // The exchanges run before the call, so the next Apply mixes from the rest again and not from
    // this pose, and the channel is not touched after a hook may have run.
    WriteProperty(*channel.object, channel.property, std::exchange(channel.value, channel.rest),
                  std::exchange(channel.sprite, channel.restSprite));
  }
}

// Looks up targets once for each clip and layer; the layer is part of the key because the same
// clip may be masked differently on another. The root and the mask are read only when a binding is
// made, so a change to either shows after Forget. The reference holds until another binding is
// added or they are cleared.
const Rig::Binding& Rig::Bind(SceneObject& root, const ClipSample& sample) {
  for (const Binding& binding : bindings) {
    if (binding.clipSerial == sample.clip->Serial() && binding.layer == sample.layer) return binding;
  }
  Binding binding{sample.clip->Serial(), sample.layer, {}};
  for (int i = 0; i < std::ssize(sample.clip->tracks); ++i) {
    const Track& track = sample.clip->tracks[i];
    SceneObject* object = FindTarget(root, track.target);
    if (object && IsInMask(object, root, sample.mask))
      binding.links.push_back({i, ChannelOf(*object, track.property)});
  }
  return bindings.emplace_back(std::move(binding));
}

// Links store indices because the vector may move its channels as it grows. Forget leaves the
// channels in place, so rest values survive a new binding.
int Rig::ChannelOf(SceneObject& object, TrackProperty property) {
  for (int i = 0; i < std::ssize(channels); ++i) {
    if (channels[i].object == &object && channels[i].property == property) return i;
  }
  channels.push_back({.object = &object, .property = property});
  return static_cast<int>(channels.size()) - 1;
}

void Rig::Accumulate(Channel& channel, const Track& track, const ClipSample& sample) {
  if (!channel.object) return;
  // Reads the rest only when clips take the channel afresh. If it was driven in the last Apply,
  // the object still shows an animated value, which must not become the rest.
  if (!channel.driven && !channel.wasDriven) {
    channel.value = channel.rest = ReadProperty(*channel.object, channel.property);
    const Shared<Sprite>* shown = track.sprites.empty() ? nullptr : SpriteOf(*channel.object);
    channel.sprite = channel.restSprite = shown ? *shown : nullptr;
  }
  channel.driven = true;

  Vec4 value = track.Sample(sample.time);
  if (track.relative) value = RelativeTo(channel.rest, value, track.property);
  // Sprites cannot be mixed, so one needs a combined weight of at least half to show, and a later
  // sample that has it replaces an earlier one. Weight 0.8 in a layer of 0.5 gives 0.4 and changes
  // nothing.
  if (track.property == TrackProperty::Sprite && sample.weight * sample.layerWeight >= 0.5f) {
    channel.sprite = track.sprites[static_cast<size_t>(value.x)];
  }
  channel.sum += Aligned(value, channel.sum, track.property) * sample.weight;
  channel.weight += sample.weight;
}

// Lays the layer's weighted mean over what lies below. With 1 below and samples of 0 and 0.5 at
// weight 0.25 each, the mean is 0.25 and the total weight 0.5, so the value becomes 0.625. Totals
// above 1 are capped, and the division has already evened them out.
void Rig::FinishLayer(float layerWeight) {
  for (Channel& channel : channels) {
    // Skips channels this layer did not touch, and avoids dividing by zero.
    if (channel.weight <= 0) continue;
    const Vec4 mean = Aligned(channel.sum / channel.weight, channel.value, channel.property);
    channel.value = glm::mix(channel.value, mean, std::min(channel.weight, 1.0f) * layerWeight);
    channel.sum = Vec4(0);
    channel.weight = 0;
  }
}

}  // namespace Engine
