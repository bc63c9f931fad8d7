/*
 * Plays a bot by feeding its unit controller the aim and stick input. The brain chooses an enemy
 * and a heading at intervals, through ChooseEnemy and Pursue, while Steer and Shoot act on them in
 * each frame that the bot may fight. They share enemy, seesEnemy, heading and the trigger times.
 * Setting pathUntil to zero makes the next WalkTo ask for a new way, which is needed whenever the
 * goal changes. Rest clears the state when the bot may not fight and on both sides of a Shift,
 * which moves it elsewhere.
 */
#include "battle/match/local/bot_driver.h"

#include "battle/bots/ai.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "battle/weapons/weapon_behavior.h"
#include "core/registry/coroutines.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "ui/main_camera.h"

namespace Qavo {

namespace {

constexpr float kHuntSeconds = 2.5f;  // until it looks round for a better enemy
constexpr float kPathSeconds = 1.2f;
constexpr float kCornerReach = 0.6f;
constexpr float kDetourReach = 4;
constexpr float kTooNear = 4;
constexpr float kFarthestStand = 16;
constexpr float kAimedWithin = 10;  // degrees
constexpr float kCrowding = 1;      // what each other bot after an enemy adds to the cost of choosing it
constexpr int kCoverDirections = 10;
constexpr std::array kCoverRadii{2.5f, 5.f};
constexpr float kCoverWalk = 8;         // the longest way to a cover
constexpr Vec2 kInCover{1.8f, 2.8f};    // seconds from being hit until it comes out again
constexpr Vec2 kFlinchRest{2.5f, 4.f};  // seconds after that in which another hit does not make it flinch
constexpr Vec2 kDodge{0.7f, 1.1f};
constexpr size_t kPlacesAvoided = 2;

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

// Follows the chosen enemy until Pursue gives up or the time runs out, then queues a new search.
// That search may choose the same enemy again.
class Hunt : public AIActionBase {
 public:
  Hunt(AI* brain, BotDriver* pilot) : AIActionBase(brain), driver(pilot) {}
  AIAction ActionType() const override { return AIAction::Attack; }

  void Process() override {
    AIActionBase::Process();
    // Pursue stands first so that it also runs on the last pass, when the time is over.
    if (driver->Pursue() && Elapsed() < kHuntSeconds) return;
    End();
    owner->AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(true, 0, owner));
  }

 private:
  Handle<BotDriver> driver;
};

// Its search is the driver's choice of an enemy. Success queues a Hunt, which queues the next
// search when it ends, so the two take turns.
class SoldierBrain : public AI {
 public:
  using AI::AI;

  bool Search(bool) override {
    auto* driver = unit->GetComponent<BotDriver>();
    if (!driver->ChooseEnemy()) return false;
    AddAction(AIStatus::Calmness, std::make_shared<Hunt>(this, driver));
    return true;
  }
};

}  // namespace

void BotSkill::Describe(Fields<BotSkill>& fields) {
  fields.Optional("moves", &BotSkill::moves)
      .Optional("sight", &BotSkill::sight)
      .Optional("turnRate", &BotSkill::turnRate)
      .Optional("reaction", &BotSkill::reaction)
      .Optional("burst", &BotSkill::burst)
      .Optional("pause", &BotSkill::pause)
      .Optional("mercy", &BotSkill::mercy)
      .Optional("miss", &BotSkill::miss)
      .Optional("missPerDistance", &BotSkill::missPerDistance)
      .Optional("missPerSpeed", &BotSkill::missPerSpeed)
      .Optional("damage", &BotSkill::damage)
      .Optional("shift", &BotSkill::shift);
}

void BotDriver::Start() {
  self = GetComponent<Combatant>();
  controller = GetComponent<IUnitController>();
  brain = std::make_shared<SoldierBrain>(Owner());
  brain->main = true;
  // The first search, which sets the round of search and hunt going.
  brain->AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(true, 0, brain.get()));
  controller->SetAI(brain);
  Rest();
}

void BotDriver::OnFrame() {
  // Brought up to date before any return, so that coming back to life is noticed in exactly one
  // frame.
  const bool wasDown = std::exchange(down, !self->IsAlive());
  if (Shifts() && wasDown && !down) return Shift();
  if (!self->MayFight()) return Rest();
  // Each bot thinks in another frame.
  if ((Time::Frame() + self->ID()) % PController::kFramesPerThought == 0) brain->Update();
  // These run in every frame, between thoughts too, on the enemy and heading that the last thought
  // left.
  Steer();
  Shoot();
}

void BotDriver::Rest() {
  enemy = nullptr;
  seesEnemy = false;
  heading = Vec3(0);
  corners.clear();
  detour.reset();
  cover.reset();
  dodgeUntil = 0;
  // Taken from the body, so that the next turn starts from where it really faces.
  yaw = Owner()->WorldEuler().y;
  // With no heading and no enemy this sends zero on both axes, which lets go of the stick.
  Steer();
}

// It goes to its next place at once, so that whatever follows it on the scene shows where it will be.
void BotDriver::Shift() {
  // It comes back neither where it has just been nor where the player has his sights.
  std::vector<Ray> watched;
  auto* view = Instance<IMainCamera>();
  const Camera* camera = view ? view->GetCamera() : nullptr;
  const Combatant* player = self->master->Player();
  // Only a living player on the other side matters here; without one, no line of sight is ruled
  // out.
  if (camera && player && player->IsAlive() && self->master->AreEnemies(*self, *player))
    watched.push_back({camera->Owner()->Position(), camera->Owner()->Forward()});
  // Clears enemy and path first, since they belong to the place it is leaving.
  Rest();
  self->Cue(EffectTarget::Wield);
  Owner()->SetActive(false);
  // Noted before Place moves it. The list keeps the latest places, oldest first, and drops the
  // front one beyond two.
  left.push_back(Owner()->Position());
  if (left.size() > kPlacesAvoided) left.erase(left.begin());
  if (auto* connector = Instance<LocalConnector>(StaticType::Connector))
    connector->Place(*self, left, watched);
  // The owner is inactive by now, so the wait is started as a static coroutine.
  StartStaticCoroutine(this, Reappear(Draw(skill.shift)));
}

Routine BotDriver::Reappear(float seconds) {
  co_await Seconds(seconds);
  Owner()->SetActive(true);
  self->Cue(EffectTarget::Wield);
  // Again, because the first Rest read the yaw before the bot was placed anew.
  Rest();
}

bool BotDriver::Sees(const Combatant& other) const {
  const float distance = glm::distance(self->Chest(), other.Chest());
  // Whoever hit it last can be seen from beyond its sight, so that a distant shooter does not go
  // unanswered.
  if (distance > skill.sight && &other != self->lastAttacker) return false;
  // Only the Default layer blocks the view; units on other layers do not hide each other.
  return !Physics::Linecast(self->Chest(), other.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
}

float BotDriver::Range() const {
  // Without a weapon the range is 0, so Pursue never counts the enemy as seen.
  return self->weapon ? self->weapon->Weapon().settings->Get(SettingName::Scope)->current : 0;
}

// Takes the enemy with the least cost, which is the distance scaled by circumstances. One at 20
// that is in sight and hunted by one other bot costs 20 * 0.3 * 2 = 12, and 8.4 if it is the
// present enemy; one at 15 that is unseen and unhunted costs 15.
bool BotDriver::ChooseEnemy() {
  Combatant* chosen = nullptr;
  float least = Physics::kEndless;
  for (Combatant* other : self->master->Combatants()) {
    if (!self->master->AreEnemies(*self, *other) || !other->IsAlive() || !other->Owner()->Active()) continue;
    float cost = glm::distance(self->Chest(), other->Chest());
    if (Sees(*other)) cost *= 0.3f;
    // Not all bots go for one man, unless he shoots at them.
    if (other == self->lastAttacker)
      cost *= 0.5f;
    else
      cost *= 1 + kCrowding * static_cast<float>(Hunters(*other));
    // Favours the present enemy, so that the bot does not waver between two of nearly equal cost.
    if (other == enemy) cost *= 0.7f;
    if (cost >= least) continue;
    least = cost;
    chosen = other;
  }
  if (chosen != enemy) {
    // Makes Pursue treat the newcomer as just sighted and so wait out a new reaction time.
    seesEnemy = false;
    pathUntil = 0;
  }
  // Only when it had no enemy and this one is far off: it goes by way of a point halfway there and
  // to one side. On level ground 30 apart, that is 15 ahead and up to 12 aside, so that bots do
  // not all come along one line.
  if (chosen && !enemy && least > kFarthestStand) {
    const Vec3 way = chosen->Owner()->Position() - Owner()->Position();
    const Vec3 aside = glm::cross(kUp, way) * Random::Range(-0.4f, 0.4f);
    if (auto* navigation = Instance<INavigation>())
      detour = navigation->GetPoint(Owner()->Position() + way / 2.f + aside);
  }
  enemy = chosen;
  if (!enemy) heading = Vec3(0);
  return enemy != nullptr;
}

// Refreshes what the bot sees and sets its heading. False ends the hunt: the enemy is gone, or it
// is out of sight while another living attacker can be seen.
bool BotDriver::Pursue() {
  if (!enemy || !enemy->IsAlive()) {
    seesEnemy = false;
    return false;
  }
  const Vec3 toEnemy = Flat(enemy->Chest() - self->Chest());
  // The range is tested first, which spares the linecast for an enemy out of reach.
  const bool sees = glm::length(toEnemy) < Range() && Sees(*enemy);
  // Only the moment of sighting starts the reaction time and the burst after it. Done on every
  // thought, this would put the first shot off again and again.
  if (sees && !seesEnemy) {
    triggerFrom = Time::Now() + Draw(skill.reaction);
    triggerUntil = triggerFrom + Draw(skill.burst);
    detour.reset();
  }
  seesEnemy = sees;
  if (skill.moves) {
    // The exchange comes first in the condition, so a hit during the rest after a flinch is marked
    // as noticed and does not cause a late one.
    if (std::exchange(woundSeen, self->woundedAt) < self->woundedAt && Time::Now() >= nextFlinch) Flinch();
    if (cover && Time::Now() >= coverUntil) {
      cover.reset();
      // The stored way leads to the cover, so it must not be followed any longer.
      pathUntil = 0;
    }
    // With a range of 20 it is near below 12; from a range of about 27 upwards the limit stays at
    // 16.
    const bool near = glm::length(toEnemy) < std::min(Range() * 0.6f, kFarthestStand);
    if (cover)
      heading = WalkTo(*cover);
    else if (Time::Now() < dodgeUntil)
      heading = dodge;
    else if (sees && near)
      heading = Circle(toEnemy);
    else if (sees)  // it weaves on its way in
      heading = Normalized(Approach() + glm::cross(kUp, Normalized(toEnemy)) * Strafe() * 0.6f);
    else
      heading = Approach();
    // To and fro it may well end where it was.
    if (!sees || !near || cover) WatchForJam();
  }
  // One who shoots at it matters more than one it cannot see.
  const Combatant* attacker = self->lastAttacker;
  return sees || !attacker || attacker == enemy || !attacker->IsAlive() || !Sees(*attacker);
}

int BotDriver::Hunters(const Combatant& other) const {
  return static_cast<int>(std::ranges::count_if(self->master->Combatants(), [&](const Combatant* unit) {
    const auto* driver = unit != self ? unit->GetComponent<BotDriver>() : nullptr;
    return driver && driver->enemy == &other;
  }));
}

// A hit makes it step out of the line of fire: into cover when there is some near by, else aside.
void BotDriver::Flinch() {
  const Combatant* attacker = self->lastAttacker;
  // Without a living attacker it flinches from the enemy it is after.
  if (!attacker || !attacker->IsAlive()) attacker = enemy;
  if (!attacker) return;
  cover = FindCover(*attacker);
  // Needed for a cover, whose way is not yet known, and after a dodge, which leaves the old way
  // behind.
  pathUntil = 0;
  if (cover) {
    coverUntil = Time::Now() + Draw(kInCover);
    nextFlinch = coverUntil + Draw(kFlinchRest);
    return;
  }
  // Level and at right angles to the attacker's direction; the sign below picks the side.
  const Vec3 aside = glm::cross(kUp, Normalized(Flat(attacker->Chest() - self->Chest())));
  dodge = aside * (Random::Range(0, 2) ? 1.f : -1.f);
  dodgeUntil = Time::Now() + Draw(kDodge);
  nextFlinch = dodgeUntil + Draw(kFlinchRest);
}

// The nearest place within a few steps from which that one's chest cannot be seen.
std::optional<Vec3> BotDriver::FindCover(const Combatant& from) const {
  auto* navigation = Instance<INavigation>();
  if (!navigation) return {};
  const Vec3 position = Owner()->Position();
  // The height and offset of the chest over the feet, added to each spot to test the view as if
  // the bot stood there.
  const Vec3 chest = self->Chest() - position;
  // Turns the whole ring of trial spots, so that repeated searches do not try the same ones.
  const float turn = Random::Range(0.f, 360.f);
  std::optional<Vec3> best;
  // Starting from the limit rules out longer ways: a spot 5 away that takes a walk of 9 round a
  // wall is not taken.
  float shortest = kCoverWalk;
  for (int direction = 0; direction < kCoverDirections; ++direction)
    for (const float radius : kCoverRadii) {
      const float yaw = turn + 360.f * static_cast<float>(direction) / kCoverDirections;
      const Vec3 spot = navigation->GetPoint(position + Euler(0, yaw, 0) * kForward * radius);
      // A clear line means that the other one would still see the chest there.
      if (!Physics::Linecast(spot + chest, from.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore))
        continue;
      const std::vector<Vec3> way = navigation->GetWay(position, spot, brain.get());
      // A way may end short of the spot, and then the spot cannot be reached.
      if (way.empty() || glm::length(Flat(way.back() - spot)) > kCornerReach) continue;
      float length = 0;
      for (size_t corner = 1; corner < way.size(); ++corner)
        length += glm::distance(way[corner - 1], way[corner]);
      if (length >= shortest) continue;
      shortest = length;
      best = spot;
    }
  return best;
}

// The way it strafes, -1, 0 or 1: mostly to and fro, now and then standing to aim.
float BotDriver::Strafe() {
  if (Time::Now() >= sidestepUntil) {
    const bool stands = Random::Range(0, 6) == 0;
    // After a stand the side is drawn anew; otherwise it flips, which gives the to and fro.
    sidestep = stands ? 0.f : sidestep != 0 ? -sidestep : Random::Range(0, 2) ? 1.f : -1.f;
    sidestepUntil = Time::Now() + Draw(stands ? Vec2{0.3f, 0.6f} : Vec2{0.5f, 1.2f});
  }
  return sidestep;
}

Vec3 BotDriver::Circle(Vec3 toEnemy) {
  // Strafing leaves the stored way behind, so the next walk needs a fresh one.
  pathUntil = 0;
  const Vec3 ahead = Normalized(toEnemy);
  // Closer than 4 it also backs off while it strafes.
  return glm::cross(kUp, ahead) * Strafe() - (glm::length(toEnemy) < kTooNear ? ahead : Vec3(0));
}

Vec3 BotDriver::Approach() {
  // Near enough will do for a detour; from here the way leads to the enemy.
  if (detour && glm::length(Flat(*detour - Owner()->Position())) < kDetourReach) {
    detour.reset();
    pathUntil = 0;
  }
  const Vec3 way = WalkTo(detour.value_or(enemy->Owner()->Position()));
  // No corners left means that the detour is reached or has no way to it; the next call then heads
  // for the enemy.
  if (corners.empty()) detour.reset();
  return way;
}

// Along the navigation mesh; nothing once there.
Vec3 BotDriver::WalkTo(Vec3 goal) {
  const Vec3 position = Owner()->Position();
  // The way is kept for 1.2 seconds whatever goal is passed, hence the resets of pathUntil
  // elsewhere.
  if (Time::Now() >= pathUntil) {
    auto* navigation = Instance<INavigation>();
    corners = navigation ? navigation->GetWay(position, goal, brain.get()) : std::vector<Vec3>();
    // Reversed so that the next corner is at the back, where it can be popped cheaply.
    std::ranges::reverse(corners);
    pathUntil = Time::Now() + kPathSeconds;
  }
  while (!corners.empty() && glm::length(Flat(corners.back() - position)) < kCornerReach) corners.pop_back();
  // Without corners it heads straight for the goal.
  const Vec3 way = Flat((corners.empty() ? goal : corners.back()) - position);
  return glm::length(way) < kCornerReach ? Vec3(0) : Normalized(way);
}

// Other units and props are not on the navigation mesh: a bot that gets nowhere steps aside for a moment.
void BotDriver::WatchForJam() {
  if (Time::Now() >= jamCheck) {
    // Less than 0.3 covered since the last check, 0.8 seconds or more ago, counts as stuck, but
    // only if it meant to move.
    if (heading != Vec3(0) && glm::distance(jamPosition, Owner()->Position()) < 0.3f) {
      // Never 0 here, as Strafe may have left it, since that would cancel the heading below.
      sidestep = Random::Range(0, 2) ? 1 : -1;
      unjamUntil = Time::Now() + 0.5;
    }
    jamPosition = Owner()->Position();
    jamCheck = Time::Now() + 0.8;
  }
  if (Time::Now() < unjamUntil) heading = glm::cross(kUp, heading) * sidestep;
}

void BotDriver::Steer() {
  const bool aims = seesEnemy && enemy;
  const Vec3 look = aims ? Flat(enemy->Chest() - self->Chest()) : heading;
  // Turns the shorter way round and no faster than turnRate. From 350 to 10 degrees the difference
  // is 20, not -340; with a limit of 5 for this frame the yaw becomes 355.
  if (look != Vec3(0))
    yaw += MoveTowards(0.f, DeltaAngle(yaw, std::atan2(look.x, look.z) * kRadToDeg),
                       skill.turnRate * Time::Delta());
  const Ray gaze{self->Chest(), Euler(0, yaw, 0) * kForward};
  // The axes are relative to the body, so it can walk one way while it faces another.
  const Vec3 stick = Owner()->ToLocalDirection(Normalized(heading));
  controller->Reaction(Message::Aiming, {gaze.At(kFarthestStand), gaze});
  controller->Reaction(Message::Axis, {Axis::Horizontal, stick.x});
  controller->Reaction(Message::Axis, {Axis::Vertical, stick.z});
}

bool BotDriver::FriendInTheWay() const {
  const Vec3 line = enemy->Chest() - self->Chest();
  return std::ranges::any_of(self->master->Combatants(), [&](const Combatant* other) {
    if (other == self || self->master->AreEnemies(*self, *other) || !other->IsAlive()) return false;
    const Vec3 offset = other->Chest() - self->Chest();
    // The friend's place along the line of fire, 0 at the bot and 1 at the enemy. With the enemy
    // 10 ahead, a friend 5 ahead and 1 aside gives 0.5 and a distance of 1, which is under 1.2 and
    // holds the fire.
    const float along = glm::dot(offset, line) / glm::dot(line, line);
    return along > 0 && along < 1 && glm::length(offset - line * along) < 1.2f;
  });
}

void BotDriver::Shoot() {
  if (!self->weapon) return;
  WeaponLogic& logic = self->weapon->Weapon();
  // Bots do not go looking for ammunition.
  logic.settings->Get(SettingName::Ammunition)->Refresh();
  // Scales the damage once for each settings object. Without this check a factor of 0.5 would
  // halve it again in every frame; a weapon with other settings is scaled in its turn.
  if (softened.lock() != logic.settings) {
    Clamper& hit = *logic.settings->Get(SettingName::Damage);
    hit.min *= skill.damage;
    hit.current *= skill.damage;
    hit.max *= skill.damage;
    softened = logic.settings;
  }
  if (!seesEnemy || !enemy || !enemy->IsAlive() || Time::Now() < triggerFrom || !logic.CanUse()) return;
  // One who has just come into play is spared for a while, unless he was the last to hit this bot.
  if (Time::Now() < enemy->inPlaySince + skill.mercy && enemy != self->lastAttacker) return;
  const Vec3 line = enemy->Chest() - self->Chest();
  // Measured from the body's real direction, which may lag behind the yaw asked for.
  if (AngleBetween(Owner()->Forward(), Flat(line)) > kAimedWithin || FriendInTheWay()) return;

  const auto* body = enemy->GetComponent<Rigidbody>();
  const float speed = body ? glm::length(Flat(body->velocity)) : 0;
  // The spread grows with the enemy's distance and level speed, so far or running targets are hit
  // less.
  Vec3 miss = Random::InsideUnitSphere() *
              (skill.miss + skill.missPerDistance * glm::length(line) + skill.missPerSpeed * speed);
  miss.y /= 2;
  logic.aimOverride = enemy->Chest() + miss;
  logic.mask = logic.mask | LayerMask::Of({"Player", "LocalPlayer"});
  self->weapon->Fire();
  // Within the burst it fires whenever the weapon allows; the first shot at or past its end sets
  // the next pause and burst.
  if (Time::Now() < triggerUntil) return;
  triggerFrom = Time::Now() + Draw(skill.pause);
  triggerUntil = triggerFrom + Draw(skill.burst);
  if (Shifts()) Shift();
}

}  // namespace Qavo
