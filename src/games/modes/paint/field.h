#pragma once

#include "games/modes/paint/cell.h"

namespace Qavo::Paint {

class GameControllerDaubry;

using CellPath = std::vector<Handle<CellDaubry>>;

// The root of a level. The level begins when it is created.
class FieldDaubry : public Component {
 public:
  static void Describe(Fields<FieldDaubry>& fields);

  // Collects the cells and links each to those beside it. The camera looks along -z, so "up" is the smaller z
  // and "right" the smaller x.
  void Init();
  void StartGame();
  // Ends the level as completed. Only the first call counts.
  void EndGame();

  CellDaubry* GetStart() const;
  CellDaubry* GetNear(Vec3 position) const;
  // The cells from the next one on, up to the wall.
  CellPath GetPath(const CellDaubry* cell, std::string_view direction) const;
  CellPath GetPath(Vec3 position, std::string_view direction) const {
    return GetPath(GetNear(position), direction);
  }
  SceneObject* CameraPosition() const { return Owner()->Find("Camera Position"); }

  Shared<Material> keyMaterial;
  std::vector<Handle<CellDaubry>> cells;  // a template that lists none gets them, and their links, from Init
  float size = 1.01f;                     // the greatest distance between neighbours
  std::vector<Handle<CellDaubry>> keyCells;  // those not painted yet
  Handle<GameControllerDaubry> gameController;

 private:
  void OnCreated() override;
  void OnChangeCell(CellDaubry* cell);

  bool ended = false;
};

}  // namespace Qavo::Paint
