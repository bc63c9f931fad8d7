/*
 * Answers SetTeam by putting the texture at the team's index on every renderer that is set; an
 * index outside the list is logged and changes nothing.
 */
#include "games/shooter/diffuse_changer.h"

#include "engine/render/mesh/material.h"

namespace Qavo::Shooter {

void DiffuseChanger::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::SetTeam) return;
  const int team = Int(parameters);
  if (team < 0 || team >= std::ssize(textures))
    return Log::Error("{} has no texture for team {}", Description(), team);
  for (MeshRenderer* renderer : renderers)
    if (renderer) renderer->OwnMaterial()->texture = textures[team];
}

}  // namespace Qavo::Shooter
