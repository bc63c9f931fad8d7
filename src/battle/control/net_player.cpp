/*
 * Ties a unit to its match identity and adapts its object to who controls it. Identity questions
 * go to the unit's controller or its ISync, while the two components at the end pass ownership and
 * team on to child objects.
 */
#include "battle/control/net_player.h"

#include "battle/bots/ai.h"
#include "battle/control/unit_controller.h"
#include "core/registry/scene_helpers.h"

namespace Qavo {

IUnitController* NetPlayerBase::Controller() const { return GetComponent<IUnitController>(); }

void SingleNetPlayer::Describe(Fields<SingleNetPlayer>& fields) {
  fields.Optional("playerID", &SingleNetPlayer::playerID).Optional("teamID", &SingleNetPlayer::teamID);
}

bool SimpleNetPlayer::IsMine() const {
  const IUnitController* controller = Controller();
  return controller && controller->IsMine();
}

ISync* SimpleNetPlayer::Sync() const {
  // The search is repeated until it succeeds, so a sync added after the first question is still
  // found.
  if (!sync) sync = GetComponent<ISync>();
  return sync;
}

void NetObjectsDisabler::Describe(Fields<NetObjectsDisabler>& fields) {
  fields.Optional("mineObjects", &NetObjectsDisabler::mineObjects)
      .Optional("otherObjects", &NetObjectsDisabler::otherObjects);
}

void NetObjectsDisabler::Init() {
  const auto* unitController = GetComponent<IUnitController>();
  if (!unitController) return;
  const AI* brain = unitController->GetAI();
  // A unit run by an AI counts as somebody else's even when IsMine() holds, so it gets
  // otherObjects and the RemotePlayer layer.
  const bool mine = unitController->IsMine() && !brain;
  for (SceneObject* object : mineObjects)
    if (object) object->SetActive(mine);
  for (SceneObject* object : otherObjects)
    if (object) object->SetActive(!mine);
  SetLayer(Owner(), Layers::Index(mine ? "LocalPlayer" : "RemotePlayer"));
  // The tag is appended, so each further Init() adds another.
  Owner()->name += mine ? "[MINE]" : brain && brain->main ? "[AI]" : "[REMOTE]";
}

void TeamController::Describe(Fields<TeamController>& fields) {
  fields.Optional("team", &TeamController::team);
}

void TeamController::SetTeam(int value) {
  team = value;
  // The members are collected at the first call and reused; an ITeam added below the object later
  // doesn't receive the team.
  if (!teams) {
    const std::vector<ITeam*> found = Owner()->GetComponentsInChildren<ITeam>();
    teams.emplace(found.begin(), found.end());
  }
  for (ITeam* member : *teams)
    if (member) member->SetTeam(team);
}

}  // namespace Qavo
