/*
 * Implements the steps that a bot's brain runs, the factory that makes them and the component that
 * gives a brain its first ones. The brain calls Process repeatedly; an action begins on the first
 * call, asks the brain to move, follow or search, and calls End when done. End takes it out of the
 * brain's lists and raises `ended`, which lets the brain pick the next one. A patrol does no
 * walking itself but queues movements, rests and its own successor.
 */
#include "battle/bots/actions.h"

#include "battle/bots/ai.h"
#include "services/ways/ways_container.h"

namespace Qavo {

AIActionBase::AIActionBase(AI* brain) : owner(brain) {}

// The clock starts at the first Process and not at construction, so an action loses no time while
// it waits behind others.
void AIActionBase::Begin() {
  begun = true;
  startTime = Time::Now();
}

void AIActionBase::Process() {
  if (!begun) Begin();
}

// The brain drops its references here before `ended` is written, so whoever calls Process must
// hold the action alive, as AI::Update does. Without a brain only the flag is set.
void AIActionBase::End() {
  if (owner) owner->EndAction(this);
  ended = true;
}

void RestAction::Process() {
  AIActionBase::Process();
  if (time <= Elapsed()) End();
}

void SearchAction::Process() {
  AIActionBase::Process();
  // The delay is tested first, so the brain isn't asked to search before it has passed; after that
  // it is asked on each call until it succeeds.
  if (time <= Elapsed() && owner->Search(enemy)) End();
}

std::string MovementAction::ToString() const {
  return fmt::format("{{Action::Movement; Point::({:.1f}, {:.1f}, {:.1f}); Distance::{}}}", point.x, point.y,
                     point.z, stopDistance);
}

void MovementAction::Process() {
  AIActionBase::Process();
  if (owner->MoveToPoint(point, stopDistance)) End();
}

PatrolAction::PatrolAction(Way* along, AI* brain, int from, bool backwards)
    : AIActionBase(brain), way(along), startIndex(from), reverse(backwards) {}

std::string PatrolAction::ToString() const {
  return fmt::format("{{Action::Patrol; Way::{}; Start Index::{}}}", way ? way->ToString() : "null",
                     startIndex);
}

void PatrolAction::Begin() {
  AIActionBase::Begin();
  // Ending first frees this patrol's priority number, so the steps added below can take it. With
  // nothing else queued they get 0, 1, 2 and so on, which keeps them in walking order. A patrol
  // whose way is gone ends with no successor.
  End();
  if (!way) return;
  const auto add = [this](Shared<AIActionBase> next) {
    owner->AddAction(AIStatus::Calmness, std::move(next));
  };
  const auto& points = way->Waypoints();
  const int count = static_cast<int>(points.size());
  // The way back stops short of the first point, where the next pass begins.
  for (int i = startIndex; i < count && i >= (reverse ? 1 : 0); i += reverse ? -1 : 1) {
    if (!points[i]) continue;
    add(std::make_shared<MovementAction>(points[i]->position, 0.25f, owner));
    if (Random::Range(0, 2) == 1) add(std::make_shared<RestAction>(5.f, owner));
  }
  if (way->mode == PatrolMode::Cycle) add(std::make_shared<PatrolAction>(way, owner, 0, reverse));
  // With four points a forward pass from 0 visits 0, 1, 2, 3; the next starts at 3 and visits 3,
  // 2, 1; the one after starts again at 0.
  if (way->mode == PatrolMode::PingPong)
    add(std::make_shared<PatrolAction>(way, owner, reverse ? 0 : count - 1, !reverse));
}

std::string FollowAction::ToString() const {
  return fmt::format("{{Action::Follow; Target::{}}}", target ? target->name : "null");
}

std::optional<Vec3> FollowAction::TargetPosition() const {
  return target ? std::optional(target->Position()) : std::nullopt;
}

void FollowAction::Process() {
  AIActionBase::Process();
  const std::optional<Vec3> point = TargetPosition();
  // With the target gone nothing else would reset the axes here, and the unit would keep its last
  // heading.
  if (!point && owner->pController) owner->pController->SetAxis(0, 0);
  // Follow runs before the time is checked, so even a time of 0 gives one step of steering.
  if (!point || owner->Follow(*point) || (time >= 0 && time <= Elapsed())) End();
}

// The base gets the controller's object, which ToString names, while the position comes from the
// controller.
FollowPController::FollowPController(PController* followed, AI* brain, float seconds)
    : FollowAction(followed ? followed->Owner() : nullptr, brain, seconds), controller(followed) {}

std::optional<Vec3> FollowPController::TargetPosition() const {
  return controller ? std::optional(controller->position) : std::nullopt;
}

void ActionsFactory::OnCreated() {
  instance = this;
  Owner()->KeepAcrossScenes();
}

Shared<AIActionBase> ActionsFactory::Create(const Parameters& parameters) const {
  AI* ai = parameters.Get<AI>();
  // The one float means a rest's length, a movement's stop distance, a follow's time limit or a
  // search's delay, depending on the kind.
  const float number = parameters.Get<float>();
  switch (parameters.Get<AIAction>()) {
    case AIAction::Rest: return std::make_shared<RestAction>(number, ai);
    case AIAction::Movement: return std::make_shared<MovementAction>(parameters.Get<Vec3>(), number, ai);
    case AIAction::Patrol:
      return std::make_shared<PatrolAction>(parameters.Get<Way>(), ai, Int(parameters),
                                            parameters.Get<bool>());
    case AIAction::Follow: return CreateFollow(parameters.Get<SceneObject>(), ai, number);
    case AIAction::Search: return CreateSearch(parameters.Get<bool>(), number, ai);
    default: return nullptr;
  }
}

Shared<AIActionBase> ActionsFactory::CreateAction(const Parameters& parameters) {
  return instance ? instance->Create(parameters) : nullptr;
}

Shared<AIActionBase> ActionsFactory::CreateFollow(SceneObject* target, AI* ai, float time) {
  return std::make_shared<FollowAction>(target, ai, time);
}

Shared<AIActionBase> ActionsFactory::CreateFollow(PController* target, AI* ai, float time) {
  return std::make_shared<FollowPController>(target, ai, time);
}

Shared<AIActionBase> ActionsFactory::CreateSearch(bool enemy, float time, AI* ai) {
  return std::make_shared<SearchAction>(time, ai, enemy);
}

void AISettings::Describe(Fields<AISettings>& fields) {
  fields.Optional("wayIndex", &AISettings::wayIndex).Optional("target", &AISettings::target);
}

AI* AISettings::GetAI() const {
  const auto* controller = GetComponent<IUnitController>();
  return controller ? controller->GetAI() : nullptr;
}

// The follow goes under Aggression and the patrol under Calmness, so both can be set and the
// brain's status decides which applies. The -1 makes the follow endless. Without a factory the
// action is null, which AddAction logs and drops.
void AISettings::Start() {
  if (AI* ai = GetAI(); ai && target)
    ai->AddAction(AIStatus::Aggression, ActionsFactory::CreateAction({AIAction::Follow, target, ai, -1.f}));
  if (wayIndex >= 0) SetWay(wayIndex);
}

void AISettings::SetWay(int index) {
  wayIndex = index;
  if (auto* ways = Instance<IWays>()) SetWay(ways->GetByIndex(index));
}

void AISettings::SetRandomWay() {
  if (auto* ways = Instance<IWays>()) SetWay(ways->GetRandom());
}

// Does nothing without a way or a brain. The first pass covers only the points from the nearest
// one onward: starting at 2 of four, it visits 2 and 3.
void AISettings::SetWay(Way* way) {
  AI* ai = GetAI();
  if (!way || !ai) return;
  const int nearest = way->GetNearIndex(Owner()->Position());
  ai->AddAction(AIStatus::Calmness,
                ActionsFactory::CreateAction({AIAction::Patrol, way, ai, nearest, false}));
}

}  // namespace Qavo
