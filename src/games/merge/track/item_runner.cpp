/*
 * Drives a unit round its way's points in an endless loop. Initialize places it on the first point
 * and picks the second as its target; OnFrame then moves it, and Arrive acts on the type of the
 * point reached before HeadFor turns it to the next. Two particle effects are held for the
 * runner's whole life: Release leaves one on the lane, and LoadCargo brings the cargo one back
 * aboard.
 */
#include "games/merge/track/item_runner.h"

#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Merge {
namespace {

constexpr float kLoadSeconds = 0.4f;

}  // namespace

void ItemUnitSpawnMergeGames::Describe(Fields<ItemUnitSpawnMergeGames>& fields) {
  using Self = ItemUnitSpawnMergeGames;
  fields.Base<UIBase>()
      .Required("icon", &Self::icon)
      .Optional("level", &Self::level)
      .Optional("cargo", &Self::cargo)
      .Optional("speed", &Self::speed)
      .Optional("soundGetEarningOnWay", &Self::soundGetEarningOnWay)
      .Optional("soundGetCargoOnWay", &Self::soundGetCargoOnWay)
      .Optional("effectGetEarningOnWay", &Self::effectGetEarningOnWay)
      .Optional("effectGetCargo", &Self::effectGetCargo)
      .Optional("effectTrail", &Self::effectTrail)
      .Optional("effectPutUnitToWay", &Self::effectPutUnitToWay)
      .Optional("delayMovement", &Self::delayMovement)
      .Optional("delayCargo", &Self::delayCargo)
      .Operation("OnReturnClick", &Self::OnReturnClick)
      .Operation("OnPointerDown", &Self::OnPointerDown)
      .Operation("OnPointerUp", &Self::OnPointerUp)
      .Operation("OnPointerClick", &Self::OnPointerClick);
}

void ItemUnitSpawnMergeGames::Initialize(const Parameters& parameters) {
  dataSlot = parameters.Get<DataSlot>();
  way = parameters.Get<Way>();
  const ReferenceUnit& unit = *dataSlot->DataUnit()->Reference();
  Owner()->name = fmt::format("ItemUnitMergeGames [{}_{}]", unit.id, dataSlot->id);
  SetText(level, std::to_string(unit.level));
  SetSprite(icon, unit.iconAction);
  // Leaving here keeps currentWaypoint null, and OnFrame then does not move the runner.
  if (way->Waypoints().size() < 2) return Log::Fault("{}: a lane needs two points", way->ToString());
  Owner()->SetLocalPosition(way->Waypoints().front()->Owner()->LocalPosition());
  HeadFor(1);

  if (!parameters.Get<bool>()) PlayEffect(effectPutUnitToWay, Owner()->Position());
  getCargoParticles = HoldEffect(effectGetCargo, Owner());
  getEarningParticles = HoldEffect(effectGetEarningOnWay, Owner());
  // The held effects stay quiet until Release plays them.
  for (ParticleSystem* particles : {getCargoParticles, getEarningParticles}) {
    if (particles) particles->Stop();
  }
  if (ParticleSystem* trail = HoldEffect(effectTrail, Owner())) trail->Owner()->SetAsFirstSibling();
}

// After Release the effects hang on the lane, not on the runner, so they are handed back here by
// hand. The cargo tween is stopped first, or it could go on moving an effect that has been
// returned.
void ItemUnitSpawnMergeGames::OnDestroyed() {
  if (getCargoParticles) TweenExtensions::StopAllTweens(getCargoParticles->Owner());
  ReturnEffect(effectGetCargo, getCargoParticles);
  ReturnEffect(effectGetEarningOnWay, getEarningParticles);
}

void ItemUnitSpawnMergeGames::OnReturnClick() {
  if (dataSlot && dataSlot->Holds(UnitState::Busy)) dataSlot->SetState(UnitState::Normal);
}

void ItemUnitSpawnMergeGames::OnFrame() {
  const DataUnit* unit = dataSlot ? dataSlot->DataUnit() : nullptr;
  if (!unit || !currentWaypoint) return;
  // The frame that uses up the delay does not move the runner either: at 0.016 seconds a frame,
  // 0.15 seconds take ten frames.
  if (delayMovement > 0) {
    delayMovement -= Time::Delta();
    return;
  }
  const float unitSpeed = unit->CurrentSpeed();
  const Vec2 target = currentWaypoint->Owner()->LocalPosition();
  // A unit speed of 1.5 with speed at 100 gives 150 canvas units a second.
  const Vec2 position = StepTowards(Owner()->LocalPosition(), target, unitSpeed * speed * Time::Delta());
  Owner()->SetLocalPosition(Vec3(position, 0));
  if (glm::distance(position, target) <= Rect::Of(icon->Owner())->Width() / 2) Arrive(unitSpeed);
}

void ItemUnitSpawnMergeGames::Arrive(float unitSpeed) {
  if (currentWaypoint->type == WaypointType::Finish) {
    dataSlot->Earning();
    PlaySound(soundGetEarningOnWay);
    Release(getEarningParticles);
    Hub::Send(Message::Earnings);
  } else if (currentWaypoint->type == WaypointType::Start) {
    PlaySound(soundGetCargoOnWay);
    Release(getCargoParticles);
    // A faster unit waits less, so the cargo comes aboard at a similar distance from the point: at
    // speed 2 the 0.6 seconds become 0.3.
    After(delayCargo / unitSpeed, [this] { LoadCargo(); });
  }
  // Must come last, since it replaces the waypoint whose type was tested above. With four points,
  // index 3 is followed by 0.
  HeadFor((currentWaypoint->index + 1) % static_cast<int>(way->Waypoints().size()));
}

void ItemUnitSpawnMergeGames::HeadFor(int index) {
  currentWaypoint = way->Waypoints()[static_cast<size_t>(index)];
  // A target straight above or below counts as right. The cargo follows the heading alone, not the
  // type of the point just left.
  const bool right = currentWaypoint->Owner()->LocalPosition().x >= Owner()->LocalPosition().x;
  icon->Owner()->SetLocalScale(Vec3(right ? -1 : 1, 1, 1));
  SetVisible(cargo, right);
}

// Plays it where the runner is, and leaves it there on the lane.
void ItemUnitSpawnMergeGames::Release(ParticleSystem* particles) {
  if (!particles) return;
  // A flight begun by LoadCargo may still be running and would pull the effect off its new place.
  TweenExtensions::StopAllTweens(particles->Owner());
  particles->Owner()->SetParent(Owner()->Parent());
  particles->Owner()->SetPosition(Owner()->Position());
  particles->Stop();
  particles->Play();
}

void ItemUnitSpawnMergeGames::LoadCargo() {
  if (!getCargoParticles) return;
  // With the runner as parent, the local target of zero moves along with it, so the effect lands
  // on the ship although the ship sails on.
  getCargoParticles->Owner()->SetParent(Owner());
  TweenExtensions::TweenPosition(getCargoParticles->Owner(), {}, Vec3(0), kLoadSeconds, TweenMode::OneWay);
}

}  // namespace Qavo::Merge
