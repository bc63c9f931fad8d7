#pragma once

#include "engine/base/enum.h"

namespace Engine {

NAMED_ENUM(QualityLevel, Low, Medium, High);

// How much drawing the player is willing to pay for. It changes looks only.
namespace Quality {

QualityLevel Level();
void SetLevel(QualityLevel level);
// The most particles that one effect draws.
size_t ParticleLimit();

}  // namespace Quality
}  // namespace Engine
