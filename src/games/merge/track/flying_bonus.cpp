/*
 * Sends a bonus along a way at random intervals and moves it through three phases. A tween brings
 * it in, Patrol moves it frame by frame, and a second tween takes it out and destroys it. The flag
 * ended is true during both tweens, so that OnFrame and a tween do not write the position
 * together. The timer does not wait for the last bonus to leave, so several can be on the way at
 * once.
 */
#include "games/merge/track/flying_bonus.h"

#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Merge {
namespace {

constexpr float kFlightSeconds = 3;
constexpr float kNear = 5;

const ReferenceRandomBonuses* Bonuses() {
  return GetRefs<ReferenceRandomBonuses>(ReferenceType::RandomBonuses);
}

}  // namespace

void ItemRandomBonus::Describe(Fields<ItemRandomBonus>& fields) {
  fields.Base<UIBase>()
      .Optional("speed", &ItemRandomBonus::speed)
      .Required("button", &ItemRandomBonus::button)
      .Optional("soundRandomBonus", &ItemRandomBonus::soundRandomBonus)
      .Optional("soundButtonClick", &ItemRandomBonus::soundButtonClick)
      .Operation("OnPointerDown", &ItemRandomBonus::OnPointerDown)
      .Operation("OnPointerUp", &ItemRandomBonus::OnPointerUp);
}

void ItemRandomBonus::Initialize(const Parameters& parameters) {
  way = parameters.Get<Way>();
  randomBonus = parameters.Get<DataRandomBonus>();
  currentWaypoint = way->GetNear(Owner()->Position());
  // A change in the bonus's data removes the item in whichever phase it is.
  randomBonus->OnChangedItem.Add(this, &ItemRandomBonus::DestroySelf);
  Owner()->name = fmt::format("ItemRandomBonus [{}]", randomBonus->id);
  // The clock starts before the flight in, so showTime covers it: with a showTime of 20, about 17
  // seconds are left for the patrol.
  time = Time::Now();
  button->onClick.Add(this, &ItemRandomBonus::OnPointerClick);
  PlaySound(soundRandomBonus);
  const Vec3 spot = currentWaypoint->Owner()->LocalPosition();
  TweenExtensions::TweenPosition(Owner(), {this, [this] { ended = false; }},
                                 spot + Vec3(-1, 1, 0) * ScreenHeightInUnits(), spot, kFlightSeconds,
                                 TweenMode::OneWay);
}

void ItemRandomBonus::OnFrame() {
  if (ended) return;
  Patrol();
  if (Time::Now() - time <= static_cast<double>(randomBonus->Reference()->showTime)) return;
  // Set before the tween starts, or the next frame would patrol again and start a second flight
  // out.
  ended = true;
  TweenExtensions::TweenPosition(Owner(), {this, &ItemRandomBonus::DestroySelf},
                                 Owner()->LocalPosition() + Vec3(dir, 1, 0) * ScreenHeightInUnits(),
                                 kFlightSeconds, TweenMode::OneWay);
}

void ItemRandomBonus::Patrol() {
  const Vec2 target = currentWaypoint->Owner()->LocalPosition();
  const Vec2 position = StepTowards(Owner()->LocalPosition(), target, speed * Time::Delta());
  Owner()->SetLocalPosition(Vec3(position, 0));
  if (glm::distance(position, target) >= kNear) return;
  const auto& points = way->Waypoints();
  // With three points the targets run 0, 1, 2, 1, 0. A single point would be both last and first,
  // and the step to index 1 would leave the list, hence the check in Spawn.
  if (currentWaypoint->index + 1 >= std::ssize(points)) dir = -1;
  if (currentWaypoint->index == 0) dir = 1;
  Owner()->SetLocalScale(Vec3(dir, 1, 1));
  currentWaypoint = points[static_cast<size_t>(currentWaypoint->index + dir)];
}

void ItemRandomBonus::OnPointerClick() {
  Log::Info("{} OnPointerClick! {}", Owner()->name, randomBonus->id);
  PlaySound(soundButtonClick);
  Hub::RequestPage(Page::RandomBonus, randomBonus);
}

void PanelRandomBonus::Describe(Fields<PanelRandomBonus>& fields) {
  fields.Required("way", &PanelRandomBonus::way).Required("root", &PanelRandomBonus::root);
}

Routine PanelRandomBonus::Timer() {
  // The references are looked up anew in each round, and the routine ends once there are none.
  while (const ReferenceRandomBonuses* bonuses = Bonuses()) {
    co_await Seconds(bonuses->period.RandomValue());
    Spawn();
  }
}

void PanelRandomBonus::Spawn() {
  const ReferenceRandomBonus* bonus = Bonuses() ? Bonuses()->GetBonus() : nullptr;
  if (!bonus || !bonus->Data()) return Log::Error("{}: there is no bonus to send", Owner()->name);
  if (way->Waypoints().size() < 2) return Log::Error("{}: a flight needs two points", way->ToString());
  Create(UIItemType::ItemRandomBonus, root, {bonus->Data(), way});
}

}  // namespace Qavo::Merge
