/*
 * Turns layer rules into a matrix with one row of bits a layer, and keeps one shared instance.
 * Current loads it when there is none, and the Reset phase drops it, so that the next call loads
 * again. AfterLoad expands the names in each rule through LayersNamed and writes the pairs through
 * SetMeet.
 */
#include "engine/physics/physics_settings.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

Shared<PhysicsSettings> current;

// A name that ends in '*' stands for every layer that begins so.
std::vector<int> LayersNamed(std::string_view name) {
  std::vector<int> layers;
  if (name.ends_with('*')) {
    for (int layer = 0; layer < Layers::kCount; ++layer) {
      // A lone '*' leaves an empty prefix, which begins every name.
      if (Layers::Name(layer).starts_with(name.substr(0, name.size() - 1))) layers.push_back(layer);
    }
  } else if (const int layer = Layers::Index(name); layer >= 0) {
    layers.push_back(layer);
  }
  if (layers.empty()) Log::Fault("Physics.json: there is no layer '{}'", name);
  return layers;
}

}  // namespace

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
  fields.Optional("gravity", &PhysicsSettings::gravity)
      .Optional("only", &PhysicsSettings::only)
      .Optional("ignore", &PhysicsSettings::ignore);
}

void PhysicsSettings::AfterLoad() {
  auto apply = [&](const std::string& name, const std::vector<std::string>& others, bool meet) {
    for (int a : LayersNamed(name)) {
      for (const std::string& other : others) {
        for (int b : LayersNamed(other)) {
          // A family paired with itself means each member with the other members.
          if (a != b || other != name || !name.ends_with('*')) SetMeet(a, b, meet);
        }
      }
    }
  };
  // The order matters. Every `only` layer is cut off before any pair is restored, or a later rule
  // would cut a pair that an earlier one had just made. `ignore` comes last and so wins over
  // `only`.
  for (const auto& [name, others] : only) apply(name, {"*"}, false);
  for (const auto& [name, others] : only) apply(name, others, true);
  for (const auto& [name, others] : ignore) apply(name, others, false);
}

PhysicsSettings& PhysicsSettings::Current() {
  if (!current) current = Resources::Load<PhysicsSettings>("Physics");
  if (!current) current = std::make_shared<PhysicsSettings>();
  return *current;
}

void PhysicsSettings::SetMeet(int a, int b, bool meet) {
  if (std::min(a, b) < 0 || std::max(a, b) >= Layers::kCount) return;
  // Both rows change together, so Meet(a, b) and Meet(b, a) agree.
  matrix[a] = (matrix[a] & ~(1u << b)) | uint32_t{meet} << b;
  matrix[b] = (matrix[b] & ~(1u << a)) | uint32_t{meet} << a;
}

void RegisterPhysicsSettings() {
  Types::Register<PhysicsSettings>();
  Scene::AddSystem(Phase::Reset, [] { current.reset(); });
}

}  // namespace Engine
