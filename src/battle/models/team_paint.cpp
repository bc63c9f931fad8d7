#include "battle/models/team_paint.h"

#include "battle/control/net_player.h"
#include "battle/match/match_services.h"
#include "core/registry.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

void TeamPaint::Describe(Fields<TeamPaint>& fields) { fields.Optional("colors", &TeamPaint::colors); }

void TeamPaint::OnFrame() {
  if (!player) player = GetComponentInParents<INetPlayer>();
  if (!player || paintedTeam == player->TeamID()) return;
  const int team = *(paintedTeam = player->TeamID());
  if (const auto* manager = Instance<ITeamManager>()) return Paint(manager->GetColor(team));
  if (!colors.empty()) Paint(colors[std::max(team, 0) % colors.size()]);
}

void TeamPaint::Paint(Color color) {
  for (auto* renderer : Owner()->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
    if (!renderer->paintable.empty()) renderer->color = color;
}

}  // namespace Qavo
