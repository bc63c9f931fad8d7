/*
 * Reads animation clips from their hand-written JSON form and samples their tracks at a given
 * time. The JSON is first read into the Written types, which group keys by object; MoveInto then
 * splits each group into one track per property. Each key value is packed into a Vec4, whatever
 * the property, so Sample can treat them alike except for rotations. Loading by path either parses
 * a clip file or, when the path has a '#', takes the clip out of a model.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

// Turns progress t between two keys, from 0 to 1, into a blend weight. At 0.5, Smooth gives 0.5,
// In 0.25 and Out 0.75.
float Eased(TrackEase ease, float t) {
  switch (ease) {
    // The earlier key holds until the next one is reached.
    case TrackEase::Step: return 0;
    case TrackEase::Smooth: return t * t * (3 - 2 * t);
    case TrackEase::In: return t * t;
    case TrackEase::Out: return t * (2 - t);
    case TrackEase::Linear: break;
  }
  return t;
}

template <class T>
T ReadAs(const Json& json, Reader& reader) {
  T value{};
  Codec<T>::Read(value, json, reader);
  return value;
}

Vec4 ReadKeyValue(Track& track, const Json& json, Reader& reader) {
  switch (track.property) {
    case TrackProperty::Rotation:
      // A lone number is a turn about z, so 90 becomes (0, 0, 90) degrees.
      return json.IsNumber() ? Vec4(0, 0, json.AsDouble(), 0) : Vec4(ReadAs<Vec3>(json, reader), 0);
    case TrackProperty::Position: return {ReadAs<Vec3>(json, reader), 0};
    case TrackProperty::Scale:
      // Two numbers scale x and y and leave z at 1.
      return json.Items().size() == 2 ? Vec4(ReadAs<Vec2>(json, reader), 1, 0)
                                      : Vec4(ReadAs<Vec3>(json, reader), 0);
    case TrackProperty::Color: {
      const auto color = ReadAs<Color>(json, reader);
      return {color.r, color.g, color.b, color.a};
    }
    case TrackProperty::Alpha: return Vec4(ReadAs<float>(json, reader));
    case TrackProperty::Active: return Vec4(ReadAs<bool>(json, reader) ? 1 : 0);
    case TrackProperty::Sprite:
      // The key holds the sprite's index in the track's list, so the first sprite gives 0.
      track.sprites.push_back(ReadAs<Shared<Sprite>>(json, reader));
      return Vec4(static_cast<float>(track.sprites.size() - 1));
  }
  return {};
}

// The keys of one property: [[seconds, value], ...].
template <TrackProperty kProperty>
struct Keys {
  void ReadContent(const Json& json, Reader& reader) {
    track.property = kProperty;
    if (json.Items().empty()) return reader.Expected("a list of [seconds, value]", json);
    for (const Json& key : json.Items()) {
      if (key.Items().size() != 2) return reader.Expected("[seconds, value]", key);
      const auto time = ReadAs<float>(key.Items()[0], reader);
      // Equal times are accepted and make a jump: at that time Sample returns the later of the two
      // keys.
      if (!track.times.empty() && time < track.times.back()) return reader.Expected("a later time", key);
      track.times.push_back(time);
      track.values.push_back(ReadKeyValue(track, key.Items()[1], reader));
    }
  }

  Track track;
};

// What a clip file says of one object.
struct WrittenTracks {
  static void Describe(Fields<WrittenTracks>& fields) {
    fields.Optional("target", &WrittenTracks::target)
        .Optional("ease", &WrittenTracks::ease)
        .Optional("relative", &WrittenTracks::relative)
        .Optional("position", &WrittenTracks::position)
        .Optional("rotation", &WrittenTracks::rotation)
        .Optional("scale", &WrittenTracks::scale)
        .Optional("color", &WrittenTracks::color)
        .Optional("alpha", &WrittenTracks::alpha)
        .Optional("sprite", &WrittenTracks::sprite)
        .Optional("active", &WrittenTracks::active);
  }

  void MoveInto(std::vector<Track>& tracks) {
    for (Track* track : {&position.track, &rotation.track, &scale.track, &color.track, &alpha.track,
                         &sprite.track, &active.track}) {
      // A property the file leaves out has no keys. Skipping it keeps the rule that a track's
      // times are never empty, on which Sample and the clip's length rely.
      if (track->times.empty()) continue;
      // A blend of two sprite indices or of on and off has no meaning, so these tracks ignore the
      // group's ease and relative.
      const bool discrete = track == &sprite.track || track == &active.track;
      track->target = target;
      track->ease = discrete ? TrackEase::Step : ease;
      track->relative = relative && !discrete;
      track->eulerKeys = track == &rotation.track;
      tracks.push_back(std::move(*track));
    }
  }

  std::string target;
  TrackEase ease = TrackEase::Linear;
  bool relative = false;
  Keys<TrackProperty::Position> position;
  Keys<TrackProperty::Rotation> rotation;
  Keys<TrackProperty::Scale> scale;
  Keys<TrackProperty::Color> color;
  Keys<TrackProperty::Alpha> alpha;
  Keys<TrackProperty::Sprite> sprite;
  Keys<TrackProperty::Active> active;
};

struct WrittenClip {
  static void Describe(Fields<WrittenClip>& fields) {
    fields.Optional("name", &WrittenClip::name)
        .Optional("length", &WrittenClip::length)
        .Optional("loop", &WrittenClip::loop)
        .Optional("tracks", &WrittenClip::tracks)
        .Optional("events", &WrittenClip::events);
  }

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<WrittenTracks> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace

// Before the first key this gives the first value, and from the last key on the last one. With
// linear keys of 10 at 0 s and 20 at 2 s, time 0.5 gives t = 0.25 and a value of 12.5.
Vec4 Track::Sample(float time) const {
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  const size_t previous = std::max<size_t>(next, 1) - 1;
  Vec4 value = values[previous];
  if (next > 0 && next < times.size()) {
    // The divisor is above zero even with equal key times, since upper_bound puts time at or after
    // the previous key and strictly before the next.
    const float t = Eased(ease, (time - times[previous]) / (times[next] - times[previous]));
    if (property == TrackProperty::Rotation && !eulerKeys) {
      return ToTrackValue(Slerp(ToRotation(value), ToRotation(values[next]), t));
    }
    value = glm::mix(value, values[next], t);
  }
  // Degrees are blended first and converted last. Keys of 0 and 360 thus pass through 180, while
  // as quaternions both would be the same rotation and nothing would turn.
  return eulerKeys ? ToTrackValue(Euler(Vec3(value))) : value;
}

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
  fields.Required("time", &ClipEvent::time)
      .Required("call", &ClipEvent::call)
      .Optional("argument", &ClipEvent::argument);
}

AnimationClip::AnimationClip() {
  static uint32_t count = 0;
  serial = ++count;
}

void AnimationClip::ReadContent(const Json& json, Reader& reader) {
  auto written = ReadAs<WrittenClip>(json, reader);
  if (!written.name.empty()) name = written.name;
  loop = written.loop;
  // Tracks are added to those the clip already has, whereas events are replaced.
  for (WrittenTracks& group : written.tracks) group.MoveInto(tracks);
  events = std::move(written.events);
  // A stable sort keeps events of the same time in their written order.
  std::ranges::stable_sort(events, {}, &ClipEvent::time);

  // The written length is a minimum: with a length of 1 and a last key at 1.5, the clip lasts 1.5
  // seconds. The last event is the latest only because of the sort above.
  length = std::max(written.length, events.empty() ? 0 : events.back().time);
  for (const Track& track : tracks) length = std::max(length, track.times.back());
}

Shared<AnimationClip> AnimationClip::FromFile(const ResourceFile& file) {
  auto clip = std::make_shared<AnimationClip>();
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name. A
  // name written in the file replaces it.
  clip->name = file.path.substr(file.path.rfind('/') + 1);
  Reader reader(file.origin);
  clip->ReadContent(Json::Parse(file.bytes), reader);
  return clip;
}

template <>
Shared<AnimationClip> Resources::Load<AnimationClip>(std::string_view path) {
  // "Models/Person#walk" loads the model "Models/Person" and looks up its clip "walk". The result
  // is null if the model does not load.
  if (const size_t mark = path.find('#'); mark != path.npos) {
    const Shared<ModelFile> model = Load<ModelFile>(path.substr(0, mark));
    return model ? model->FindClip(path.substr(mark + 1)) : nullptr;
  }
  const auto load = [](const ResourceFile& file) -> Shared<SharedObject> {
    return AnimationClip::FromFile(file);
  };
  return std::static_pointer_cast<AnimationClip>(
      Detail::LoadFileAsset(path, AnimationClip::kExtensions, typeid(AnimationClip), load));
}

// For a length of 2, time 5 becomes 1 in a looping clip and 2 in any other. A length of zero skips
// the wrapping and gives 0.
float WithinClip(float time, float length, bool loop) {
  return loop && length > 0 ? Repeat(time, length) : std::clamp(time, 0.0f, length);
}

}  // namespace Engine
