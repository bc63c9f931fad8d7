/*
 * Runs a bot: Update picks the lowest-numbered action of the current status's behaviour and
 * processes it until it ends. The action calls back into Follow or MoveToPoint, which turn a
 * target into controller axes, and into EndAction when it is finished. Both movement methods fill
 * the same path buffer, so each must not trust what the other left there. SetOwner switches the
 * bot between neutral and led, which also changes its speed.
 */
#include "battle/bots/ai.h"

#include "battle/bots/ai_dispatcher.h"
#include "battle/combat/collider_info.h"
#include "core/formats/text_format.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"

namespace Qavo {
namespace {

constexpr float kStrayDistance = 40;
constexpr float kSolidDistance = 20;  // farther behind, a follower passes through what holds it up

}  // namespace

// Each number holds one action, so a taken one is stepped past: with 0, 1 and 3 in use, an action
// of priority 0 becomes 2. The new number is written into the action, and RemoveAction relies on
// it.
void AIBehaviour::AddAction(Shared<AIActionBase> action) {
  while (actions.contains(action->priority)) ++action->priority;
  actions[action->priority] = action;
}

void AIBehaviour::RemoveAction(const AIActionBase* action) {
  const auto found = actions.find(action->priority);
  // Another action may hold the same number in this behaviour, so the pointer must match too.
  if (found != actions.end() && found->second.get() == action) actions.erase(found);
}

std::string AIBehaviour::ToString() const {
  return fmt::format("{{Behavior for {}, Actions: {}}}", status, actions.size());
}

AI::AI(SceneObject* object) : unit(object) { Bind(); }

void AI::Start() {
  Bind();
  Event(Message::Button, {ButtonKey::Tab, ButtonMode::Down});
  Event(Message::Button, {ButtonKey::Walk, ButtonMode::Down});
}

void AI::Bind() {
  colliderInfo = unit->GetComponent<ColliderInfo>();
  collider = unit->GetComponent<Collider>();
  pController = unit->GetComponent<PController>();
  pathTimer.Reset();
  if (!pController) return;
  speed = pController->GetSettingsContainer()->GetSetting(SettingName::Speed);
  ResetSpeed();
}

// A neutral bot moves at a quarter of the minimum: with a minimum of 4 it gets 1, with a leader 4.
void AI::ResetSpeed() { speed->current = neutral ? speed->min / 4 : speed->min; }

void AI::Update() {
  if (!enabled || aiBehaviour.empty()) return;
  if (!currentBehaviour) {
    const auto found = aiBehaviour.find(status);
    if (found == aiBehaviour.end()) return;
    currentBehaviour = &found->second;
  }
  if (!currentAction || currentAction->ended) {
    if (actionsQueue.empty()) {
      // Only fetches the action; it starts on the next Update. It stays in the queue while it
      // runs, until EndAction or ClearActions removes it.
      if (auto next = currentBehaviour->PriorityAction()) actionsQueue.push_back(std::move(next));
      return;
    }
    currentAction = actionsQueue.front();
    action = currentAction->ActionType();
  }
  // It may be cleared away while it runs.
  const Shared<AIActionBase> running = currentAction;
  running->Process();
}

void AI::AddAction(AIStatus of, Shared<AIActionBase> added) {
  if (!added) return Log::Error("Action is null for [{}] action  to {}", of, GetName(unit));
  AIBehaviour& behaviour = aiBehaviour[of];
  // The behaviour may have just been created by the lookup above, so its status is set here.
  behaviour.status = of;
  behaviour.AddAction(std::move(added));
}

void AI::EndAction(AIActionBase* ended) {
  const bool followed = ended->ActionType() == AIAction::Follow;
  std::erase_if(actionsQueue, [ended](const auto& queued) { return queued.get() == ended; });
  // Checked first because indexing would create an empty behaviour for a status that has none.
  if (aiBehaviour.contains(status)) aiBehaviour[status].RemoveAction(ended);
  if (!followed) return;
  // A finished follow leads to a search. It is for an enemy only if the bot is led, may look for
  // enemies and its group is big enough: with `agressionCount` 5, a group of 4 isn't.
  const bool enemy = !neutral && findEnemy && Player() && Player()->Count() >= agressionCount;
  AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(enemy, 0.01f, this));
}

void AI::ClearActions() {
  actionsQueue.clear();
  currentAction = nullptr;
  if (aiBehaviour.contains(status)) aiBehaviour[status].ClearActions();
}

void AI::SetOwner(PController* leader) {
  // Told before `owner` changes, since it needs both the old team and the new one; -1 stands for
  // none.
  if (auto* dispatcher = Instance<IAIDispacther>())
    dispatcher->SetOwner(owner ? owner->Team() : -1, leader ? leader->Team() : -1, this);
  owner = leader;
  // An agent copies the speed only when Agent creates it, so the old one is discarded and the next
  // call makes one with the new speed.
  Destroy(std::exchange(agent, nullptr).Get());
  if (!leader) {
    Steer(Vec3(0));
  } else if (unit) {
    unit->SetPosition(Flat(unit->Position()));
  }
  // Must be set before ResetSpeed, which chooses the speed by it.
  neutral = !leader;
  ResetSpeed();
}

void AI::SetAttackDistance(float distance) {
  attackDistance = distance;
  minimalDistance = 0;
}

ICrowdLeader* AI::Player() {
  // A failed lookup isn't remembered, so a unit that is put under a leader later still finds it.
  if (!player && unit) player = unit->GetComponentInParents<ICrowdLeader>();
  return player;
}

NavMeshAgent* AI::Agent() {
  if (agent) return agent;
  agent = unit->GetOrAddComponent<NavMeshAgent>();
  agent->speed = speed->current;
  agent->angularSpeed = 1000;
  agent->acceleration = 30;
  return agent;
}

void AI::Steer(Vec3 direction) {
  if (pController) pController->SetAxis(direction.x, direction.z);
}

bool AI::Follow(Vec3 point) {
  if (!pController) return false;
  const Vec3 position = pController->position;
  Vec3 direction = Flat(point - position);
  const float squared = GetSqrMagniture(direction);
  const float nearSquared = attackDistance * attackDistance;
  if (main) {
    destination.reset();  // the buffer is no longer that of MoveToPoint
    // The first corner is where the path starts, so the unit heads for the second. With fewer than
    // two it goes straight at the target.
    if (navigation && navigation->GetWayNonAlloc(position, point, this, way) >= 2)
      direction = Flat(way[1] - position);
  } else {
    if (squared <= nearSquared) direction = Vec3(0);
    // Beyond 40 the leader's crowd lets the bot go, and true ends the follow. Without a crowd it
    // keeps following.
    if (squared > kStrayDistance * kStrayDistance) {
      if (auto* crowd = ownerIsNotNull && owner ? owner->GetComponent<ICrowdLeader>() : nullptr) {
        crowd->SetNeutral(this);
        return true;
      }
    } else if (!neutral && collider) {
      // Set on each call within 40, so the collider that went off at 25 comes back at 20.
      collider->SetEnabled(squared <= kSolidDistance * kSolidDistance);
    }
  }
  Steer(Normalized(direction));
  // Only the main unit reports arrival. The factor applies to the square: an attack distance of 10
  // gives 120, or about 10.95 units.
  return main && squared < nearSquared * 1.2f;
}

void AI::FindPath(Vec3 point) {
  destination = point;
  pathTimer.Refresh();
  index = 0;
  cornerCount = navigation ? navigation->GetWayNonAlloc(unit->Position() + kUp * 0.1f, point, this, way) : 0;
}

bool AI::MoveToPoint(Vec3 point, float stopDistance) {
  pathTimer.current -= Time::Delta();
  // A changed point forces a new path even while the timer still runs, and so does a destination
  // that Follow has reset.
  if (pathTimer.current < 0 || destination != point) FindPath(point);

  const Vec3 position = unit->Position();
  const auto distanceTo = [&](Vec3 place) { return glm::length(Flat(place - position)); };
  const auto passCorners = [&] {
    while (index + 1 < cornerCount && distanceTo(way[index]) <= stopDistance) ++index;
    // The last corner is never passed, so arrival is judged there, even if the path ends short of
    // the point. Without a path the point itself is the heading.
    return cornerCount > 0 ? way[index] : point;
  };
  Vec3 heading = passCorners();
  // A full buffer may hold only the beginning of the path.
  if (cornerCount == std::ssize(way) && distanceTo(heading) <= stopDistance) {
    // The unit has reached the last stored corner, so a search from here yields the next stretch.
    FindPath(point);
    heading = passCorners();
  }
  AimintToPoint(heading);

  const float distance = distanceTo(heading);
  if (distance <= stopDistance) {
    Steer(Vec3(0));
    return true;
  }
  // A unit that would overshoot before it thinks again would circle its point for ever.
  const float stride = speed->current * Time::Delta() * PController::kFramesPerThought;
  // Farther away than one stride the axes get full length; nearer, they shrink. With a stride of
  // 0.5, a heading 2 away gives 1 and one 0.3 away gives 0.6.
  Steer(unit->ToLocalDirection(Flat(heading - position)) / std::max(distance, stride));
  return false;
}

void AI::AimintToPoint(Vec3 point) {
  Event(Message::Aiming, {Ray{unit->Position(), Normalized(point - unit->Position())}, point});
}

}  // namespace Qavo
