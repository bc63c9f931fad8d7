#pragma once

#include "engine/audio/audio_source.h"
#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

class PlantPair;

// The field behind the garden, with the silo, the cart and the sounds of the weather. While it shows, the
// farm counts as being played.
class WindowBackground : public WindowMainScreen {
 public:
  static void Describe(Fields<WindowBackground>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> cartParent, tractor;
  Handle<Button> btnSilo;
  Handle<Image> siloMoneyIcon, siloIcon;
  Handle<AudioSource> sourceRain, sourceMain;  // looping
  int cartReached = -1, cartDeparture = -1, cartArrival = -1;
  int soundRain = -1, soundAmbient = -1;
  int soundSiloFall = -1, soundSiloBounce = -1, soundSiloBoxOpen = -1;

 private:
  void OnFrame() override;
  void UpdateSiloIcon();
  void UpdateMoneyIcon();
  void SiloClicked();
  void DropSilo();
  void CheckRainBonus();
  void HarvestAnimation(PlantPair* plant);

  int harvestedSlots = 0;
};

// Of the silo's pictures.
inline float SiloScale(int64_t grade) { return static_cast<float>(grade) / 25 + 0.6f; }

}  // namespace Qavo::Farm
