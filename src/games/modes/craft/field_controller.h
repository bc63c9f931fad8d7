#pragma once

#include <deque>

#include "core/registry/static_behaviour.h"
#include "core/types/button_key.h"
#include "games/modes/craft/data/cubes.h"

namespace Qavo::Craft {

// Places and takes away cubes where the camera reports a hit. Its own height is that of the stage being
// built, and only that stage can be changed.
class FieldController : public StaticBehaviour {
 public:
  using Cubes = std::vector<Handle<SceneObject>>;

  static void Describe(Fields<FieldController>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Places a cube of the kind in hand, or empties the place if it is taken.
  void CreateBlock(Vec3 point);
  void PutIntoPull(SceneObject* cube);
  // The least corner of the grid place. An exact negative whole number lands one place further down.
  Vec3 GetPosition(Vec3 point) const;
  // The placed cube at that corner, or null.
  SceneObject* CubeAt(Vec3 position) const;
  // What a hit would change: the least corner of its place and the cube that it would take away, if any.
  struct Target {
    Vec3 corner;
    SceneObject* cube = nullptr;
  };
  std::optional<Target> Aim(Vec3 point, SceneObject* object) const;

  float size = 1;             // the grid's step
  Handle<SceneObject> plane;  // what taps land on; the Tab key shows and hides it
  int stage = 0;
  bool transparent = true;  // whether the cubes of other stages are faded
  int placeSoundId = -1, takeSoundId = -1, takeEffectId = -1;
  Cubes field;  // every placed cube, in placing order

 private:
  void Start() override;
  void ChangeStage(int steps);
  void OnKey(ButtonKey key);
  bool OnStage(float height) const { return std::abs(height - Owner()->Position().y) < 1; }
  SceneObject* GetBlock(const std::string& path);

  Handle<DataCubes> dataCubes;
  std::map<std::string, std::deque<Handle<SceneObject>>> pull;  // by template path, which is also their name
  std::map<int, Cubes> cubesByStages;
};

}  // namespace Qavo::Craft
