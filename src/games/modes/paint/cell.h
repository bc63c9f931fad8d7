#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh/material.h"

namespace Qavo::Paint {

class CellDaubry;

NAMED_ENUM(CellDaubryType, None = 0, Key = 1);

struct CellNeightBour {
  static void Describe(Fields<CellNeightBour>& fields);

  std::string direction;  // "up", "down", "left" or "right", as on the screen
  Handle<CellDaubry> cell;
};

// A square of floor. Every key cell must be painted to finish the level.
class CellDaubry : public Component {
 public:
  static void Describe(Fields<CellDaubry>& fields);

  // Paints an unpainted key cell, and says whether it did.
  bool SetReady(const Shared<Material>& paint);
  void SetMarked();
  // Null at a wall. Of two links in one direction, the later.
  CellDaubry* Neighbour(std::string_view direction) const;

  Signal<CellDaubry*> OnChange;  // it has been painted
  CellDaubryType type = CellDaubryType::None;
  std::vector<CellNeightBour> neightbours;
  bool isStart = false;
  bool marked = false;
};

}  // namespace Qavo::Paint
