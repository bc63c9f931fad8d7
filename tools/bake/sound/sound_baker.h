#pragma once

namespace Bake {

struct Job;

// Synthesises a WAV file; docs/sounds.md describes the recipes.
void BakeSound(Job& job);

}  // namespace Bake
