/*
 * Draws thin lines in the world for weapons. Lines answers WeaponUsed and holds the shared
 * material, which its static Create finds through the instance handle. LocalLine gets its line
 * from the same Create, then shows, reshapes and hides it as its weapon is prepared and used.
 */
#include "battle/weapons/lines.h"

#include "battle/weapons/weapon_behavior.h"
#include "battle/weapons/weapon_kinds.h"
#include "core/registry/small_behaviours.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh/material.h"

namespace Qavo {

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr float kLineSeconds = 10;

// The component created last takes this over. Create works without one, but its lines then get no
// material settings.
Handle<Lines> instance;

}  // namespace

void Lines::Describe(Fields<Lines>& fields) { fields.Optional("lineMaterial", &Lines::lineMaterial); }

void Lines::OnCreated() {
  Owner()->KeepAcrossScenes();
  instance = this;
}

void Lines::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::WeaponUsed && parameters.Has<SceneObject>())
    Create(parameters.Get<SceneObject>(), 100, kRed, kRed, kLineSeconds);
}

LineRenderer* Lines::Create(const SceneObject* parent, float distance, Color startColor, Color endColor,
                            float time) {
  SceneObject* object = SceneObject::Create("Line_" + parent->name);
  auto* line = object->AddComponent<LineRenderer>();
  if (const Material* material = instance ? instance->lineMaterial.get() : nullptr) {
    line->texture = material->texture;
    if (material->blending == Blending::Additive) line->blend = Blend::Additive;
  }
  line->startWidth = 0.03f;
  line->endWidth = 0.01f;
  line->startColor = startColor;
  line->endColor = endColor;
  // Both ends are fixed at this moment, so the line does not follow the parent afterwards.
  line->points = {parent->Position(), parent->Position() + parent->Forward() * distance};
  if (time > 0) object->AddComponent<DestroyByTimer>()->timer = time;
  return line;
}

void LocalLine::Describe(Fields<LocalLine>& fields) { fields.Required("weapon", &LocalLine::weapon); }

void LocalLine::Start() {
  // Subscribes both to the behaviour and, through it, to the weapon, since the trajectory comes
  // with only one of the two WeaponPrepared messages.
  weapon->AddSubscriber(this);
  weapon->AddSubscriberToWeapon(this);
}

void LocalLine::Reaction(Message message, const Parameters& parameters) {
  // The behaviour repeats its logic's WeaponPrepared without the trajectory.
  if (message == Message::WeaponPrepared && parameters.Has<Trajectory>()) {
    // The line carries a ten-second timer, so it may be gone by a later preparation and has to be
    // made again. Its first shape does not matter, as the trajectory replaces it below.
    if (!line) line = Lines::Create(Owner(), 1, kRed, kRed, kLineSeconds);
    // The last use switched the line off, and a line that is kept must be switched on again.
    line->SetEnabled(true);
    line->points = parameters.Get<Trajectory>();
  }
  if (message == Message::WeaponUsed && line) line->SetEnabled(false);
}

}  // namespace Qavo
