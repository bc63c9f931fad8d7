/*
 * Keeps the enabled lights in the order of their enabling, so that disabling the newest brings
 * back the one before it.
 */
#include "engine/render/mesh/lighting.h"

#include <vector>

#include "engine/content/fields.h"

namespace Engine {
namespace {

std::vector<const Lighting*> enabledLights;

}  // namespace

void Lighting::Describe(Fields<Lighting>& fields) {
  fields.Optional("sunDirection", &Lighting::sunDirection)
      .Optional("sun", &Lighting::sun)
      .Optional("sky", &Lighting::sky)
      .Optional("ground", &Lighting::ground)
      .Optional("fog", &Lighting::fog)
      .Optional("fogStart", &Lighting::fogStart)
      .Optional("fogEnd", &Lighting::fogEnd);
}

const Light& Lighting::Current() {
  // Static because the reference returned must outlive the call.
  static const Light kDefault;
  return enabledLights.empty() ? kDefault : *enabledLights.back();
}

void Lighting::OnEnabled() { enabledLights.push_back(this); }

// Taken out wherever it stands: of A, B and C, disabling B leaves C current.
void Lighting::OnDisabled() { std::erase(enabledLights, this); }

}  // namespace Engine
