/*
 * Holds the painted state of a floor square and its links to the squares around it. SetReady
 * paints key cells and goes through SetMarked, whose signal tells the field that one fewer is
 * left.
 */
#include "games/modes/paint/cell.h"

#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo::Paint {

void CellNeightBour::Describe(Fields<CellNeightBour>& fields) {
  fields.Required("direction", &CellNeightBour::direction).Required("cell", &CellNeightBour::cell);
}

void CellDaubry::Describe(Fields<CellDaubry>& fields) {
  fields.Optional("type", &CellDaubry::type)
      .Optional("neightbours", &CellDaubry::neightbours)
      .Optional("isStart", &CellDaubry::isStart);
}

bool CellDaubry::SetReady(const Shared<Material>& paint) {
  if (type != CellDaubryType::Key || marked) return false;
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetMaterial(paint);
  SetMarked();
  return true;
}

void CellDaubry::SetMarked() {
  // Set before the signal, so a listener already sees the cell as painted and a second SetReady
  // returns false.
  marked = true;
  OnChange(this);
}

CellDaubry* CellDaubry::Neighbour(std::string_view direction) const {
  // Walks from the back, so the later of two links is met first.
  const auto link =
      std::ranges::find(neightbours.rbegin(), neightbours.rend(), direction, &CellNeightBour::direction);
  return link == neightbours.rend() ? nullptr : link->cell.Get();
}

}  // namespace Qavo::Paint
