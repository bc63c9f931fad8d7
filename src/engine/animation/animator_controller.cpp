/*
 * Turns the JSON form of a controller into the indexed form that an Animator runs. The Written
 * types first take in the JSON as it stands, with names still as text. Linker then resolves those
 * names to indices, parameters before layers and a layer's states before its transitions, since
 * each step looks up what the earlier ones added. Faults go to the Reader, and most drop only the
 * piece concerned. The rest is what serves at run time: lookups by name and the test of a
 * condition.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <sstream>

#include "engine/content/fields.h"
#include "engine/render/mesh/model_file.h"

namespace Engine {
namespace {

using Controller = AnimatorController;

struct WrittenMotion {
  static void Describe(Fields<WrittenMotion>& fields) {
    fields.Required("clip", &WrittenMotion::clip).Required("at", &WrittenMotion::at);
  }

  // Kept as JSON because it may be the name of a clip in the model or something for the clip codec
  // to read; AddMotion decides.
  Json clip;
  std::vector<float> at;
};

struct WrittenState {
  static void Describe(Fields<WrittenState>& fields) {
    fields.Required("name", &WrittenState::name)
        .Optional("clip", &WrittenState::clip)
        .Optional("blend", &WrittenState::blend)
        .Optional("clips", &WrittenState::clips)
        .Optional("speed", &WrittenState::speed)
        .Optional("speedParameter", &WrittenState::speedParameter)
        .Optional("loop", &WrittenState::loop)
        .Optional("events", &WrittenState::events);
  }

  std::string name;
  Json clip;
  std::vector<std::string> blend;
  std::vector<WrittenMotion> clips;
  float speed = 1;
  std::string speedParameter;
  // Left empty when not written, so that LinkState can tell that from a written false and ask the
  // clip instead.
  std::optional<bool> loop;
  std::vector<ClipEvent> events;
};

struct WrittenTransition {
  static void Describe(Fields<WrittenTransition>& fields) {
    fields.Optional("from", &WrittenTransition::from)
        .Required("to", &WrittenTransition::to)
        .Optional("when", &WrittenTransition::when)
        .Optional("exitTime", &WrittenTransition::exitTime)
        .Optional("fade", &WrittenTransition::fade);
  }

  std::vector<std::string> from;
  std::string to;
  std::vector<std::string> when;
  std::optional<float> exitTime;
  // A written transition without a fade gets this, not the 0 of Controller::Transition.
  float fade = 0.15f;
};

struct WrittenLayer {
  static void Describe(Fields<WrittenLayer>& fields) {
    fields.Optional("name", &WrittenLayer::name)
        .Optional("weight", &WrittenLayer::weight)
        .Optional("mask", &WrittenLayer::mask)
        .Required("states", &WrittenLayer::states)
        .Optional("transitions", &WrittenLayer::transitions);
  }

  std::string name;
  float weight = 1;
  std::vector<std::string> mask;
  std::vector<WrittenState> states;
  std::vector<WrittenTransition> transitions;
};

struct WrittenController {
  static void Describe(Fields<WrittenController>& fields) {
    fields.Optional("model", &WrittenController::model)
        .Optional("parameters", &WrittenController::parameters)
        .Required("layers", &WrittenController::layers);
  }

  Shared<ModelFile> model;
  // The map hands these over sorted by name, so parameter indices follow that order and not the
  // written one.
  std::map<std::string, Json> parameters;
  std::vector<WrittenLayer> layers;
};

// A linear search; of several items with the same name the first is found.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? Controller::kNone : static_cast<int>(found - list.begin());
}

// Resolves the names in a written controller. What is at fault is reported and left out.
class Linker {
 public:
  Linker(Controller& controller, Reader& reader) : controller(controller), reader(reader) {}

  void Link(const WrittenController& written) {
    model = written.model;
    for (const auto& [name, initial] : written.parameters) {
      const bool trigger = initial.AsString() == "trigger";
      // A value of another kind is reported, but the parameter is still added, so names that refer
      // to it do not cause further faults.
      if (!trigger && !initial.IsNumber() && !initial.IsBool())
        reader.Expected("a number, a bool or \"trigger\"", initial);
      controller.parameters.push_back(
          {name, trigger, initial.IsBool() ? initial.AsBool() : initial.AsDouble()});
    }
    // The steps tell the reader where it is, so a fault is reported with its place. They last
    // until the end of their scope.
    const Reader::Step inLayers(reader, "layers");
    for (size_t i = 0; i < written.layers.size(); ++i) {
      const Reader::Step inLayer(reader, i);
      AddLayer(written.layers[i]);
    }
  }

 private:
  // Reports an unknown name together with the known ones. The caller still gets kNone and must
  // deal with it, as it is no valid index.
  template <class Named>
  int Resolve(const std::vector<Named>& list, std::string_view what, std::string_view name) {
    const int index = IndexOf(list, name);
    if (index == Controller::kNone) {
      std::vector<std::string> known;
      for (const Named& item : list) known.push_back(item.name);
      reader.Unknown(what, name, known);
    }
    return index;
  }

  int Parameter(std::string_view name) { return Resolve(controller.parameters, "parameter", name); }

  void AddLayer(const WrittenLayer& written) {
    // An Animator enters state 0 of each layer unasked, so an empty layer must not get in. Layers
    // after a refused one move down by one index.
    if (written.states.empty()) return reader.Fault("a layer needs a state");
    Controller::Layer layer{written.name, written.weight, written.mask};
    // All states come before any transition, so a transition may lead to a state written further
    // down.
    for (const WrittenState& state : written.states) layer.states.push_back(LinkState(state));
    for (const WrittenTransition& transition : written.transitions) AddTransition(layer, transition);
    controller.layers.push_back(std::move(layer));
  }

  Controller::State LinkState(const WrittenState& written) {
    const Reader::Step inState(reader, written.name);
    Controller::State state{.name = written.name, .speed = written.speed, .events = written.events};
    // Events with equal times keep the order in which they were written.
    std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
    if (!written.speedParameter.empty()) state.speedParameter = Parameter(written.speedParameter);
    for (const std::string& name : written.blend) {
      // Parameters past the second are dropped, though their names are still checked. The blend
      // must be complete before the clips below, whose "at" is measured against it.
      if (const int index = Parameter(name); index != Controller::kNone && state.blend.size() < 2) {
        state.blend.push_back(index);
      }
    }
    // A single clip needs no position; alone in its state it gets the full weight wherever the
    // point is.
    if (!written.clip.IsNull()) AddMotion(state, written.clip, {});
    for (const WrittenMotion& motion : written.clips) {
      // The count is that of the parameters which resolved: with one of two names unknown, an "at"
      // of two values is refused.
      if (motion.at.empty() || motion.at.size() != state.blend.size()) {
        reader.Fault("\"at\" needs a value for each of the one or two \"blend\" parameters");
      } else {
        // With one parameter the second coordinate is 0 for all motions, so it has no part in the
        // weights.
        AddMotion(state, motion.clip, {motion.at[0], motion.at.size() > 1 ? motion.at[1] : 0});
      }
    }
    // Unless written, the first motion's clip decides. A state left without motions does not loop.
    state.loop = written.loop.value_or(!state.motions.empty() && state.motions[0].clip->loop);
    return state;
  }

  void AddMotion(Controller::State& state, const Json& written, Vec2 at) {
    // The model's own clips come first, so a name found there is never treated as a path.
    Shared<AnimationClip> clip = model ? model->FindClip(written.AsString()) : nullptr;
    // With a model, text without a slash can only have meant one of its clips, so the fault lists
    // those. Anything else goes on to the codec.
    if (!clip && model && written.IsString() && written.AsString().find('/') == std::string::npos) {
      return reader.Unknown("clip", written.AsString(), model->ClipNames());
    }
    if (!clip) Codec<Shared<AnimationClip>>::Read(clip, written, reader);
    if (!clip) return;
    // A nameless clip takes the state's name, so FindClip can find it. Where states share the
    // clip, the first one linked names it.
    if (clip->name.empty()) clip->name = state.name;
    state.motions.push_back({clip, at});
  }

  void AddTransition(Controller::Layer& layer, const WrittenTransition& written) {
    Controller::Transition transition{.exitTime = written.exitTime, .fade = written.fade};
    transition.to = Resolve(layer.states, "state", written.to);
    if (transition.to == Controller::kNone) return;
    // An unknown name is kept as kNone, which matches no state. Leaving it out could empty the
    // list, and an empty list means any state.
    for (const std::string& name : written.from)
      transition.from.push_back(Resolve(layer.states, "state", name));
    for (const std::string& text : written.when) {
      const std::optional<Controller::Condition> condition = ParseCondition(text);
      // One bad condition drops the whole transition; without that condition it would apply more
      // often than was written.
      if (!condition) return;
      transition.conditions.push_back(*condition);
    }
    // With neither condition nor exit time it would be taken at once, so it waits for one full
    // lap.
    if (written.when.empty() && !written.exitTime) transition.exitTime = 1;
    layer.transitions.push_back(std::move(transition));
  }

  // "Name", "!Name" or "Name >= 1".
  std::optional<Controller::Condition> ParseCondition(const std::string& text) {
    // In the order of Comparison.
    constexpr std::array<std::string_view, 6> kSigns{"==", "!=", "<", "<=", ">", ">="};
    // The defaults already say "not equal to 0", which is what a bare name means; "!Name" only
    // changes the comparison.
    Controller::Condition condition;
    // Words are split at spaces, so "Speed>0.1" is read as a single name and reported as an
    // unknown parameter.
    std::istringstream words(text);
    std::string name, sign;
    words >> name;
    if (name.starts_with('!')) {
      name.erase(0, 1);
      condition.comparison = Controller::Comparison::Equal;
    } else if (words >> sign) {
      const auto* found = std::ranges::find(kSigns, sign);
      if (found == kSigns.end() || !(words >> condition.value)) {
        reader.Expected("a condition such as \"Speed > 0.1\"", text);
        return std::nullopt;
      }
      // The position in kSigns is the enum's value: ">=" is at 5, as GreaterOrEqual is. The two
      // lists must change together.
      condition.comparison = static_cast<Controller::Comparison>(found - kSigns.begin());
    }
    condition.parameter = Parameter(name);
    return condition.parameter == Controller::kNone ? std::nullopt : std::optional(condition);
  }

  Controller& controller;
  Reader& reader;
  Shared<ModelFile> model;
};

}  // namespace

bool AnimatorController::Condition::Holds(double actual) const {
  // Floats are widened on their way in, so 0.1f must still equal a written 0.1.
  const int order = static_cast<float>(actual) == static_cast<float>(value) ? 0 : actual < value ? -1 : 1;
  switch (comparison) {
    case Comparison::Equal: return order == 0;
    case Comparison::NotEqual: return order != 0;
    case Comparison::Less: return order < 0;
    case Comparison::LessOrEqual: return order <= 0;
    case Comparison::Greater: return order > 0;
    case Comparison::GreaterOrEqual: return order >= 0;
  }
  return false;
}

int AnimatorController::Layer::FindState(std::string_view stateName) const {
  return IndexOf(states, stateName);
}

void AnimatorController::ReadContent(const Json& json, Reader& reader) {
  WrittenController written;
  Codec<WrittenController>::Read(written, json, reader);
  // Link appends to the parameters and layers, so this expects a controller that has none yet.
  Linker(*this, reader).Link(written);
}

Shared<AnimatorController> AnimatorController::FromFile(const ResourceFile& file) {
  auto controller = std::make_shared<AnimatorController>();
  Reader reader(file.origin);
  controller->ReadContent(Json::Parse(file.bytes), reader);
  return controller;
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

Shared<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  for (const Layer& layer : layers) {
    for (const State& state : layer.states) {
      for (const Motion& motion : state.motions) {
        // The clip is never null here, as AddMotion adds no motion without one.
        if (motion.clip->name == name) return motion.clip;
      }
    }
  }
  return nullptr;
}

}  // namespace Engine
