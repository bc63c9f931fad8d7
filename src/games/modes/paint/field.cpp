/*
 * Links the cells of a level into a grid, tracks the key cells still to be painted and ends the
 * level when the last one is. Each key cell signals OnChangeCell, which takes it off the list.
 * EndGame records the result in the level progress and then tells the game controller. The path
 * queries follow the links made by Init or listed in the template.
 */
#include "games/modes/paint/field.h"

#include "games/modes/paint/data/levels.h"
#include "games/modes/paint/game_controller.h"

namespace Qavo::Paint {
namespace {

// How far, in world units, a cell may stray from the line and still count as in it.
constexpr float kInLine = 0.1f;

// Null for cells that share neither a row nor a column.
const char* DirectionOf(Vec3 offset) {
  // An offset of (0, 0, -1) is "up". Two cells in one place have a zero offset, so each is "down"
  // of the other.
  if (std::abs(offset.x) < kInLine) return offset.z < 0 ? "up" : "down";
  if (std::abs(offset.z) < kInLine) return offset.x < 0 ? "right" : "left";
  return nullptr;
}

}  // namespace

void FieldDaubry::Describe(Fields<FieldDaubry>& fields) {
  fields.Required("keyMaterial", &FieldDaubry::keyMaterial)
      .Optional("cells", &FieldDaubry::cells)
      .Optional("size", &FieldDaubry::size);
}

void FieldDaubry::OnCreated() {
  if (cells.empty()) Init();
  StartGame();
}

void FieldDaubry::Init() {
  const std::vector<CellDaubry*> found = Owner()->GetComponentsInChildren<CellDaubry>();
  cells.assign(found.begin(), found.end());
  for (CellDaubry* cell : found) {
    cell->neightbours.clear();
    for (CellDaubry* other : found) {
      const Vec3 offset = other->Owner()->Position() - cell->Owner()->Position();
      // With the default size of 1.01, a cell 1 unit away is linked, while a diagonal one at about
      // 1.41 is not.
      if (other == cell || glm::length(offset) > size) continue;
      if (const char* direction = DirectionOf(offset)) cell->neightbours.push_back({direction, other});
    }
  }
}

void FieldDaubry::StartGame() {
  keyCells.clear();
  for (const auto& cell : cells) {
    if (cell->type != CellDaubryType::Key) continue;
    keyCells.push_back(cell);
    cell->OnChange.AddOnce(this, &FieldDaubry::OnChangeCell);
  }
  // The controller takes a count of 0 to mean that play has not begun, and then restarts the
  // level's clock.
  if (DataLong* moves = MoveCounter()) moves->Set(0);
  if (DataLevelsDaubry* levels = LevelProgress()) levels->StartLevel();
}

void FieldDaubry::OnChangeCell(CellDaubry* cell) {
  std::erase_if(keyCells, [cell](const auto& key) { return key.Get() == cell; });
  cell->OnChange.Remove(this);
  if (keyCells.empty()) EndGame();
}

void FieldDaubry::EndGame() {
  // The last cell and a skip can both arrive here. A second pass would move the progress on by
  // another level.
  if (std::exchange(ended, true)) return;
  const DataLong* moves = MoveCounter();
  if (DataLevelsDaubry* levels = LevelProgress()) levels->EndLevel(false, moves ? moves->value : 0);
  if (gameController) gameController->EndGame();
}

CellDaubry* FieldDaubry::GetStart() const {
  const auto start = std::ranges::find_if(cells, [](const auto& cell) { return cell->isStart; });
  return start == cells.end() ? nullptr : start->Get();
}

CellDaubry* FieldDaubry::GetNear(Vec3 position) const {
  const auto distance = [position](const auto& cell) {
    return glm::distance(cell->Owner()->Position(), position);
  };
  // Among cells equally near, the first in the list wins.
  return cells.empty() ? nullptr : std::ranges::min_element(cells, {}, distance)->Get();
}

CellPath FieldDaubry::GetPath(const CellDaubry* cell, std::string_view direction) const {
  CellPath path;
  // Two cells in one place would lead to each other for ever.
  while (cell && path.size() < cells.size()) {
    // In a row A, B, C, the path from A towards C is B, C. The starting cell is left out, and a
    // null one gives an empty path.
    CellDaubry* next = cell->Neighbour(direction);
    if (next) path.emplace_back(next);
    cell = next;
  }
  return path;
}

}  // namespace Qavo::Paint
