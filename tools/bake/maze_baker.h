#pragma once

#include "baker.h"

namespace Bake {

// Turns a file of text grids (see docs/modes.md) into the paint game's levels: beside the job's output, a
// template Level_NN.json and its walls Maze_NN.glb for each grid, and Catalogue.json, the design data that
// lists them.
void BakeMazes(Job& job);

}  // namespace Bake
