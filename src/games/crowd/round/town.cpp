/*
 * Looks after the town around the crowd: it numbers the crashable props, sets the camera's zoom
 * for menu and battle, and fades obstacles that hide the leader. The fading runs every frame, and
 * `faded` carries the renderers that aren't fully opaque over to the next one.
 */
#include "games/crowd/round/town.h"

#include <algorithm>

#include "battle/cameras/top_down_camera.h"
#include "battle/combat/crashable_object.h"
#include "battle/control/game_manager.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "ui/hub.h"
#include "ui/main_camera.h"

namespace Qavo::Crowd {

void TownBuilder::OnCreated() {
  // Inactive props are counted too, so the numbers don't depend on which of them are switched on.
  for (int id = 0;
       CrashableObject * prop : Owner()->GetComponentsInChildren<CrashableObject>(Inactive::Include))
    prop->id = id++;
}

void MenuZoom::Describe(Fields<MenuZoom>& fields) { fields.Optional("zoom", &MenuZoom::zoom); }

// After the camera has subscribed, so that this has the last word on a page.
void MenuZoom::Start() {
  camera = GetComponent<TopDownCamera>();
  Hub::Subscribe(this);
}

// The camera is used untested, so a TopDownCamera must sit on the same object.
void MenuZoom::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SetPage && parameters.Get<Page>() == Page::Base) camera->SetZoom(zoom);
  if (message == Message::ToBattle) camera->SetZoom(0);
}

void SeeThrough::Describe(Fields<SeeThrough>& fields) {
  fields.Optional("alpha", &SeeThrough::alpha)
      .Optional("reach", &SeeThrough::reach)
      .Optional("radius", &SeeThrough::radius);
}

namespace {

bool Holds(const std::vector<Handle<MeshRenderer>>& renderers, const MeshRenderer* renderer) {
  return std::ranges::any_of(renderers, [renderer](const auto& held) { return held.Get() == renderer; });
}

}  // namespace

void SeeThrough::OnFrame() {
  // Stays empty when there is no active leader or no camera, and then everything faded earlier
  // comes back.
  std::vector<Handle<MeshRenderer>> inTheWay;
  const auto* manager = Instance<IGameManager>();
  const SceneObject* leader = manager ? manager->CurrentTransform() : nullptr;
  auto* camera = Instance<IMainCamera>();
  if (leader && leader->Active() && camera && camera->Transform()) {
    // The search runs from the leader back towards the camera, against its view. With a reach of
    // 10 and a radius of 2 it tests six spheres, at 0, 2, 4, 6, 8 and 10.
    const Vec3 towards = -camera->Transform()->Forward();
    // A step of at least half a metre, so that a template's radius of 0 cannot stall the frame.
    for (float along = 0; along <= reach; along += std::max(radius, 0.5f)) {
      const Vec3 at = leader->Position() + towards * along + Vec3(0, 1, 0);
      for (const Handle<Collider>& found : Physics::OverlapSphere(at, radius, LayerMask::Of({"Obstacle"}))) {
        auto* renderer = found ? found->Owner()->GetComponent<MeshRenderer>() : nullptr;
        // Neighbouring spheres can find the same house. Listing it twice would fade it two steps
        // in one frame.
        if (renderer && !Holds(inTheWay, renderer)) inTheWay.emplace_back(renderer);
      }
    }
  }
  for (const Handle<MeshRenderer>& renderer : inTheWay) Show(renderer.Get(), alpha);
  for (const Handle<MeshRenderer>& renderer : faded) {
    // Renderers destroyed since the last frame are dropped, and those still in the way have had
    // their step above.
    if (!renderer || Holds(inTheWay, renderer.Get())) continue;
    Show(renderer.Get(), 1);
    if (renderer->color.a < 1) inTheWay.push_back(renderer);  // still coming back
  }
  faded = std::move(inTheWay);
}

// Eased, so that a house does not blink as the crowd passes its corner.
void SeeThrough::Show(MeshRenderer* renderer, float to) {
  // Alpha moves by 4 a second, so going from 1 to 0.3 takes about 0.18 seconds at any frame rate.
  // The max and min below stop it exactly at the target.
  const float step = Time::Delta() * 4;
  Color& color = renderer->color;
  color.a = to < color.a ? std::max(to, color.a - step) : std::min(to, color.a + step);
}

}  // namespace Qavo::Crowd
