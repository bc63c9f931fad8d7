#pragma once

namespace Bake {

struct Job;

// Writes the recipe's pictures as SVG files beside the job's output, which lists them. See docs/art.md.
void BakeArt(Job& job);

}  // namespace Bake
