#pragma once

#include "battle/combat/collider_info.h"
#include "games/crowd/data/data_objects.h"

namespace Engine {
class MeshRenderer;
}

namespace Qavo::Crowd {

class PlayerCrowd;

// A statuette of a skin, lying in the town. Collecting enough of them unlocks the skin.
class UnitGift : public Component, public ICrowdGift {
 public:
  static void Describe(Fields<UnitGift>& fields);

  void Init(const DataUnitGift& gift);
  // Hides it, whoever takes it; only the player's take counts.
  void Get(bool isMine, PlayerCrowd& taker);

  std::vector<Handle<SceneObject>> variants;  // without a renderer, one of these is shown
  Handle<MeshRenderer> renderer;
  int getEffect = -1;

 private:
  Handle<DataLong> dataLong;
};

}  // namespace Qavo::Crowd
