#include "battle/match/local/bot_driver.h"

#include "battle/bots/ai.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "battle/weapons/weapon_behavior.h"
#include "core/coroutines.h"
#include "engine/physics3d/physics.h"

namespace Qavo {

namespace {

constexpr float kHuntSeconds = 2.5f;  // until it looks round for a better enemy
constexpr float kPathSeconds = 1.2f;
constexpr float kCornerReach = 0.6f;
constexpr float kDetourReach = 4;
constexpr float kTooNear = 4;
constexpr float kFarthestStand = 16;
constexpr float kAimedWithin = 10;  // degrees

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

class Hunt : public AIActionBase {
 public:
  Hunt(AI* brain, BotDriver* pilot) : AIActionBase(brain), driver(pilot) {}
  AIAction ActionType() const override { return AIAction::Attack; }

  void Process() override {
    AIActionBase::Process();
    if (driver->Pursue() && Elapsed() < kHuntSeconds) return;
    End();
    owner->AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(true, 0, owner));
  }

 private:
  Handle<BotDriver> driver;
};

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
      .Optional("shift", &BotSkill::shift);
}

void BotDriver::Start() {
  self = GetComponent<Combatant>();
  controller = GetComponent<IUnitController>();
  brain = std::make_shared<SoldierBrain>(Owner());
  brain->main = true;
  brain->AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(true, 0, brain.get()));
  controller->SetAI(brain);
  Rest();
}

void BotDriver::OnFrame() {
  const bool wasDown = std::exchange(down, !self->IsAlive());
  if (Shifts() && wasDown && !down) return Shift();
  if (!self->MayFight()) return Rest();
  // Each bot thinks in another frame.
  if ((Time::Frame() + self->ID()) % PController::kFramesPerThought == 0) brain->Update();
  Steer();
  Shoot();
}

void BotDriver::Rest() {
  enemy = nullptr;
  seesEnemy = false;
  heading = Vec3(0);
  corners.clear();
  detour.reset();
  yaw = Owner()->WorldEuler().y;
  Steer();
}

// It goes to its next place at once, so that whatever follows it on the scene shows where it will be.
void BotDriver::Shift() {
  Rest();
  self->Cue(EffectTarget::Wield);
  Owner()->SetActive(false);
  if (auto* connector = Instance<LocalConnector>(StaticType::Connector))
    connector->Place(*self, Owner()->Position());
  StartStaticCoroutine(this, Reappear(Draw(skill.shift)));
}

Routine BotDriver::Reappear(float seconds) {
  co_await Seconds(seconds);
  Owner()->SetActive(true);
  self->Cue(EffectTarget::Wield);
  Rest();
}

bool BotDriver::Sees(const Combatant& other) const {
  const float distance = glm::distance(self->Chest(), other.Chest());
  if (distance > skill.sight && &other != self->lastAttacker) return false;
  return !Physics::Linecast(self->Chest(), other.Chest(), LayerMask::Of({"Default"}), Triggers::Ignore);
}

float BotDriver::Range() const {
  return self->weapon ? self->weapon->Weapon().settings->Get(SettingName::Scope)->current : 0;
}

bool BotDriver::ChooseEnemy() {
  Combatant* chosen = nullptr;
  float least = Physics::kEndless;
  for (Combatant* other : self->master->Combatants()) {
    if (!self->master->AreEnemies(*self, *other) || !other->IsAlive() || !other->Owner()->Active()) continue;
    float cost = glm::distance(self->Chest(), other->Chest());
    if (Sees(*other)) cost *= 0.3f;
    if (other == self->lastAttacker) cost *= 0.5f;
    if (other == enemy) cost *= 0.7f;
    if (cost >= least) continue;
    least = cost;
    chosen = other;
  }
  if (chosen != enemy) {
    seesEnemy = false;
    pathUntil = 0;
  }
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

bool BotDriver::Pursue() {
  if (!enemy || !enemy->IsAlive()) {
    seesEnemy = false;
    return false;
  }
  const Vec3 toEnemy = Flat(enemy->Chest() - self->Chest());
  const bool sees = glm::length(toEnemy) < Range() && Sees(*enemy);
  if (sees && !seesEnemy) {
    triggerFrom = Time::Now() + Draw(skill.reaction);
    triggerUntil = triggerFrom + Draw(skill.burst);
    detour.reset();
  }
  seesEnemy = sees;
  if (skill.moves) {
    heading = sees && glm::length(toEnemy) < std::min(Range() * 0.6f, kFarthestStand) ? Circle(toEnemy)
                                                                                      : Approach();
    WatchForJam();
  }
  // One who shoots at it matters more than one it cannot see.
  const Combatant* attacker = self->lastAttacker;
  return sees || !attacker || attacker == enemy || !attacker->IsAlive() || !Sees(*attacker);
}

Vec3 BotDriver::Circle(Vec3 toEnemy) {
  if (Time::Now() >= sidestepUntil) {
    sidestep = static_cast<float>(Random::Range(-1, 2));
    sidestepUntil = Time::Now() + Draw({0.6f, 1.4f});
  }
  pathUntil = 0;
  const Vec3 ahead = Normalized(toEnemy);
  return glm::cross(kUp, ahead) * sidestep - (glm::length(toEnemy) < kTooNear ? ahead : Vec3(0));
}

Vec3 BotDriver::Approach() {
  const Vec3 position = Owner()->Position();
  if (detour && glm::length(Flat(*detour - position)) < kDetourReach) {
    detour.reset();
    pathUntil = 0;
  }
  if (Time::Now() >= pathUntil) {
    auto* navigation = Instance<INavigation>();
    corners = navigation
                  ? navigation->GetWay(position, detour.value_or(enemy->Owner()->Position()), brain.get())
                  : std::vector<Vec3>();
    std::ranges::reverse(corners);
    pathUntil = Time::Now() + kPathSeconds;
  }
  while (!corners.empty() && glm::length(Flat(corners.back() - position)) < kCornerReach) corners.pop_back();
  if (corners.empty()) detour.reset();
  return Normalized(Flat((corners.empty() ? enemy->Owner()->Position() : corners.back()) - position));
}

// Other units and props are not on the navigation mesh: a bot that gets nowhere steps aside for a moment.
void BotDriver::WatchForJam() {
  if (Time::Now() >= jamCheck) {
    if (heading != Vec3(0) && glm::distance(jamPosition, Owner()->Position()) < 0.3f) {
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
  if (look != Vec3(0))
    yaw += MoveTowards(0.f, DeltaAngle(yaw, std::atan2(look.x, look.z) * kRadToDeg),
                       skill.turnRate * Time::Delta());
  const Ray gaze{self->Chest(), Euler(0, yaw, 0) * kForward};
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
    const float along = glm::dot(offset, line) / glm::dot(line, line);
    return along > 0 && along < 1 && glm::length(offset - line * along) < 1.2f;
  });
}

void BotDriver::Shoot() {
  if (!self->weapon) return;
  WeaponLogic& logic = self->weapon->Weapon();
  // Bots do not go looking for ammunition.
  logic.settings->Get(SettingName::Ammunition)->Refresh();
  if (!seesEnemy || !enemy || !enemy->IsAlive() || Time::Now() < triggerFrom || !logic.CanUse()) return;
  if (Time::Now() < enemy->inPlaySince + skill.mercy && enemy != self->lastAttacker) return;
  const Vec3 line = enemy->Chest() - self->Chest();
  if (AngleBetween(Owner()->Forward(), Flat(line)) > kAimedWithin || FriendInTheWay()) return;

  const auto* body = enemy->GetComponent<Rigidbody>();
  const float speed = body ? glm::length(Flat(body->velocity)) : 0;
  Vec3 miss = Random::InsideUnitSphere() *
              (skill.miss + skill.missPerDistance * glm::length(line) + skill.missPerSpeed * speed);
  miss.y /= 2;
  logic.aimOverride = enemy->Chest() + miss;
  logic.mask = logic.mask | LayerMask::Of({"Player", "LocalPlayer"});
  self->weapon->Fire();
  if (Time::Now() < triggerUntil) return;
  triggerFrom = Time::Now() + Draw(skill.pause);
  triggerUntil = triggerFrom + Draw(skill.burst);
  if (Shifts()) Shift();
}

}  // namespace Qavo
