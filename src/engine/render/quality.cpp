/*
 * Keeps one quality level for the whole program, High until set, where High leaves particles
 * unlimited through SIZE_MAX.
 */
#include "engine/render/quality.h"

namespace Engine::Quality {
namespace {

QualityLevel current = QualityLevel::High;

}  // namespace

QualityLevel Level() { return current; }

void SetLevel(QualityLevel level) { current = level; }

size_t ParticleLimit() {
  return current == QualityLevel::Low ? 12 : current == QualityLevel::Medium ? 48 : SIZE_MAX;
}

}  // namespace Engine::Quality
