/*
 * Keeps a register of spawn points by team and picks from it, either at random with a check for
 * nearby units or by distance from a position. A point enters the register in its own Start and
 * leaves it when destroyed, so a query made earlier does not see it. The controller can also lay a
 * grid of points itself, and these register along the same path.
 */
#include "battle/spawns/respawn_controller.h"

#include "core/helpers/random_helpers.h"
#include "engine/physics3d/physics.h"

namespace Qavo {
namespace {

void ReportMissing(int team) { Log::Error("Dictionary is not contain {0}", team); }

}  // namespace

void Spawn::Describe(Fields<Spawn>& fields) { fields.Optional("team", &Spawn::team); }

void Spawn::Start() {
  if (auto* controller = Instance<IRespawnController>()) controller->Register(this);
}

void Spawn::OnDestroyed() {
  if (auto* controller = Instance<IRespawnController>()) controller->UnRegister(this);
}

void RespawnController::Describe(Fields<RespawnController>& fields) {
  fields.Optional("initOnStart", &RespawnController::initOnStart)
      .Optional("step", &RespawnController::step)
      .Optional("startCorner", &RespawnController::startCorner)
      .Optional("endCorner", &RespawnController::endCorner)
      .Optional("spawnsRoot", &RespawnController::spawnsRoot);
}

void RespawnController::Start() {
  if (initOnStart) Init();
}

void RespawnController::Register(Spawn* spawn) { dictionary[spawn->team].emplace_back(spawn); }

// A list emptied here stays in the dictionary. GetPoint reports such a team as missing, while
// GetNear returns nothing without an error.
void RespawnController::UnRegister(Spawn* spawn) {
  // In every list, since its team may have been changed meanwhile.
  for (auto& [team, points] : dictionary)
    std::erase_if(points, [spawn](Spawn* point) { return point == spawn; });
}

SceneObject* RespawnController::GetPoint(int team, float checkDistance) {
  const auto found = dictionary.find(team);
  if (found == dictionary.end() || found->second.empty()) {
    ReportMissing(team);
    return nullptr;
  }
  constexpr int kTries = 100;
  const LayerMask units = LayerMask::Of({"Player", "Neutral", "Unit"});
  // Draws may repeat, so a free point can be missed: with 1 free point in 10, all 100 draws miss
  // it about 3 times in 100,000. The bound keeps the loop from running forever when every point is
  // taken.
  for (int i = 0; i < kTries; ++i) {
    SceneObject* point = RandomElement(found->second)->Owner();
    if (!Physics::CheckSphere(point->Position(), checkDistance, units)) return point;
  }
  return RandomElement(found->second)->Owner();
}

std::vector<Handle<SceneObject>> RespawnController::GetNear(int team, Vec3 position, float radius,
                                                            int count) {
  const auto found = dictionary.find(team);
  if (found == dictionary.end()) {
    ReportMissing(team);
    return {};
  }
  std::vector<Handle<SceneObject>> near;
  for (const Spawn* point : found->second) {
    // Measures from the position stored when the point was created, whereas GetPoint uses where
    // its object is now. A point exactly at the radius is left out.
    if (glm::distance(position, point->position) < radius) near.emplace_back(point->Owner());
    if (std::ssize(near) >= count) break;
  }
  return near;
}

void RespawnController::Init() {
  if (!startCorner) startCorner = Owner()->Find("Root/StartCorner");
  if (!endCorner) endCorner = Owner()->Find("Root/EndCorner");
  // A step of zero or less is refused here because the loops below divide by it.
  if (!startCorner || !endCorner || step <= 0) return Log::Error("{}: no grid to fill", Description());
  if (!spawnsRoot) spawnsRoot = Owner()->Find("Root/Spawns");
  if (!spawnsRoot) spawnsRoot = SceneObject::Create("Spawns");
  spawnsRoot->SetParent(Owner());
  // The children are copied first, so that destroying them cannot disturb the loop.
  for (SceneObject* old : std::vector(spawnsRoot->Children())) DestroyNow(old);

  const Vec3 start = startCorner->Position();
  const Vec3 span = endCorner->Position() - start;
  // Both ends count: with a span of -25 and a step of 10, i runs from 0 to 2 and the cells lie at
  // 0, -10 and -20 from the start corner.
  for (int i = 0; i <= static_cast<int>(std::abs(span.x / step)); ++i) {
    for (int j = 0; j <= static_cast<int>(std::abs(span.z / step)); ++j) {
      // The sign follows the span, so the end corner may lie on either side of the start. Height
      // stays that of the start corner.
      const Vec3 cell(span.x < 0 ? -i : i, 0, span.z < 0 ? -j : j);
      AddGridPoint(start + cell * step, fmt::format("Spawn_{}_{}", i, j));
    }
  }
}

void RespawnController::AddGridPoint(Vec3 cell, std::string name) {
  // The ray starts 10 above the cell and reaches 10 below it. A roof 3 above the cell is hit first
  // and fails the height test, which allows a difference of 1.
  const auto ground = Physics::Raycast({cell + kUp * 10.f, -kUp}, 20);
  // The sphere's lowest point is 0.2 above the cell, so level ground does not count as an
  // obstacle.
  if (!ground || std::abs(ground->point.y - cell.y) > 1 || Physics::CheckSphere(cell + kUp * 2.2f, 2)) return;
  SceneObject* point = SceneObject::Create(std::move(name), spawnsRoot);
  point->SetPosition(ground->point + kUp * 0.1f);
  // Added after the object is moved, because Spawn stores its position on creation. The team is
  // set explicitly since the default, 0, would offer the point to team 0.
  point->AddComponent<Spawn>([](Spawn& spawn) { spawn.team = -1; });
}

}  // namespace Qavo
