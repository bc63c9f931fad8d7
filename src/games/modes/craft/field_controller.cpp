/*
 * Keeps the cubes of the build and changes them on messages: a hit places or takes one, a movement
 * changes the stage, a key toggles a view. A placed cube is listed both in `field` and under its
 * stage in `cubesByStages`; a taken one waits in `pull` to be used again. The object's height and
 * `stage` must change together, since OnStage tests the first and the lists go by the second.
 */
#include "games/modes/craft/field_controller.h"

#include "core/references/lookup.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "services/effects/ieffects.h"
#include "ui/click_sound.h"
#include "ui/hub.h"

namespace Qavo::Craft {
namespace {

constexpr float kFaded = 0.5f;

void SetOpacity(const FieldController::Cubes& cubes, float alpha) {
  for (const auto& cube : cubes) {
    // Inactive ones count too, because PutIntoPull hides a cube before it resets the opacity.
    if (auto* renderer = cube->GetComponentInChildren<MeshRenderer>(Inactive::Include))
      renderer->color = {1, 1, 1, alpha};
  }
}

}  // namespace

void FieldController::Describe(Fields<FieldController>& fields) {
  fields.Optional("size", &FieldController::size)
      .Optional("plane", &FieldController::plane)
      .Optional("transparent", &FieldController::transparent)
      .Optional("placeSoundId", &FieldController::placeSoundId)
      .Optional("takeSoundId", &FieldController::takeSoundId)
      .Optional("takeEffectId", &FieldController::takeEffectId);
}

void FieldController::Start() {
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::Input, this);
}

void FieldController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::ProfileLoaded: dataCubes = GetDatas<DataCubes>(ReferenceType::Cubes); break;
    case Message::Hit: {
      // A hit carries both a point and an object: a cube is taken by its object, and otherwise the
      // point decides the place.
      auto* object = parameters.Get<SceneObject*>();
      return object && object->tag == "Cube" ? PutIntoPull(object) : CreateBlock(parameters.Get<Vec3>());
    }
    case Message::Movement: return ChangeStage(Int(parameters));
    case Message::Button:
      if (parameters.Get<ButtonMode>() == ButtonMode::Up) OnKey(parameters.Get<ButtonKey>());
      break;
    default: break;
  }
}

void FieldController::ChangeStage(int steps) {
  Owner()->SetPosition(Owner()->Position() + kUp * static_cast<float>(steps));
  // The stage being left fades before `stage` changes; afterwards the index would name the new
  // one.
  if (transparent) SetOpacity(cubesByStages[stage], kFaded);
  stage += steps;
  SetOpacity(cubesByStages[stage], 1);
}

void FieldController::OnKey(ButtonKey key) {
  if (key == ButtonKey::Tab && plane) plane->SetActive(!plane->ActiveSelf());
  if (key != ButtonKey::Use) return;
  transparent = !transparent;
  for (const auto& [other, cubes] : cubesByStages) {
    if (other != stage) SetOpacity(cubes, transparent ? kFaded : 1);
  }
}

Vec3 FieldController::GetPosition(Vec3 point) const {
  // With size 1, (2.7, 0, -0.3) truncates to (2, 0, 0) and the negative z takes off one more,
  // giving (2, 0, -1). Truncation alone would put -0.3 and 0.3 in the same place.
  return size * glm::trunc(point / size) - Vec3(point.x < 0, 0, point.z < 0);
}

SceneObject* FieldController::CubeAt(Vec3 position) const {
  for (const auto& cube : field) {
    if (glm::distance(cube->Position(), position) < 0.1f) return cube;
  }
  return nullptr;
}

// Repeats the tests of CreateBlock and PutIntoPull without changing anything, so a new condition
// there belongs here too, or the marker will promise what a click does not do.
std::optional<FieldController::Target> FieldController::Aim(Vec3 point, SceneObject* object) const {
  if (!dataCubes) return {};
  if (object && object->tag == "Cube") {
    const auto same = [object](const auto& placed) { return placed.Get() == object; };
    if (!OnStage(object->Position().y) || std::ranges::none_of(field, same)) return {};
    return Target{object->Position(), object};
  }
  if (!OnStage(point.y)) return {};
  const Vec3 corner = GetPosition(point);
  return Target{corner, CubeAt(corner)};
}

void FieldController::CreateBlock(Vec3 point) {
  if (!dataCubes || !OnStage(point.y)) return;
  const Vec3 position = GetPosition(point);
  if (SceneObject* occupant = CubeAt(position)) return PutIntoPull(occupant);

  const ReferenceCube* kind = dataCubes->Current();
  SceneObject* cube = kind ? GetBlock(kind->prefab) : nullptr;
  // With no kinds, or no object from the template, the lists stay as they were and no sound plays.
  if (!cube) return;
  cube->SetPosition(position);
  cube->SetActive(true);
  field.emplace_back(cube);
  cubesByStages[stage].emplace_back(cube);
  PlaySound(placeSoundId);
}

void FieldController::PutIntoPull(SceneObject* cube) {
  const auto same = [cube](const auto& placed) { return placed.Get() == cube; };
  // The height is tested first, so a cube of another stage is not erased. Erasing nothing means
  // that the cube was not placed, which keeps it from entering the pool twice.
  if (!OnStage(cube->Position().y) || std::erase_if(field, same) == 0) return;
  std::erase_if(cubesByStages[stage], same);
  pull[cube->name].emplace_back(cube);
  cube->SetActive(false);
  SetOpacity({cube}, 1);
  PlaySound(takeSoundId);
  // Half a step on each axis leads from the least corner to the middle: (2, 0, -1) gives (2.5,
  // 0.5, -0.5) with size 1.
  if (auto* effects = Instance<IEffects>()) effects->Play(takeEffectId, cube->Position() + size / 2);
}

SceneObject* FieldController::GetBlock(const std::string& path) {
  if (auto& spare = pull[path]; !spare.empty()) {
    SceneObject* cube = spare.front();
    spare.pop_front();
    return cube;
  }
  SceneObject* cube = Instantiate(Resources::LoadTemplate(path));
  // PutIntoPull files the cube under this name, so it must equal the path looked up above.
  if (cube) cube->name = path;
  return cube;
}

}  // namespace Qavo::Craft
