#pragma once

namespace Qavo {
class ITweenAnimation;
}

namespace Qavo::Farm {

class PlantPair;
class ReferencePlant;

// Starts the endless loops of the plant's kind of motion on one picture. They end with the picture.
void StartPlantMotion(ITweenAnimation& tweens, PlantPair& pair, const ReferencePlant& plant, int index);

}  // namespace Qavo::Farm
