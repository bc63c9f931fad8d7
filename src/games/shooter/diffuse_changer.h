#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/texture.h"

namespace Qavo::Shooter {

// Gives a unit's renderers the texture of the team that SetTeam names. It subscribes to nothing by itself.
class DiffuseChanger : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<DiffuseChanger>& fields) {
    fields.Optional("renderers", &DiffuseChanger::renderers).Optional("textures", &DiffuseChanger::textures);
  }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::vector<Handle<MeshRenderer>> renderers;
  std::vector<Shared<Texture>> textures;  // by team
};

}  // namespace Qavo::Shooter
