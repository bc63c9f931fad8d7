/*
 * Watches the team of the unit above it frame by frame and recolours the paintable renderers below
 * when that team changes. Until a player is found among its parents, the colour given on creation
 * stays.
 */
#include "battle/models/team_paint.h"

#include "battle/combat/highlighters.h"
#include "battle/control/net_player.h"
#include "battle/match/match_services.h"
#include "core/registry/registry.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

void TeamPaint::Describe(Fields<TeamPaint>& fields) { fields.Optional("colors", &TeamPaint::colors); }

void TeamPaint::OnFrame() {
  if (!player) player = GetComponentInParents<INetPlayer>();
  if (!player) return;
  // Where all fight all, the side that a unit is shown on is not its team.
  if (!side) side = GetComponentInParents<IHighlightable>();
  const int team = side ? side->Team() : player->TeamID();
  // Stores the new team and compares the old one in a single step. The optional is empty at first
  // and equals no number, so the first known team is painted even if it is 0.
  if (std::exchange(paintedTeam, team) == team) return;
  if (const auto* manager = Instance<ITeamManager>()) return Paint(manager->GetColor(team));
  // Negative teams count as 0, and larger ones wrap: with three colours, team 4 gets index 1. The
  // check for an empty list also keeps the remainder from dividing by zero.
  if (!colors.empty()) Paint(colors[std::max(team, 0) % colors.size()]);
}

void TeamPaint::Paint(Color color) {
  for (auto* renderer : Owner()->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
    if (!renderer->paintable.empty()) renderer->color = color;
}

}  // namespace Qavo
