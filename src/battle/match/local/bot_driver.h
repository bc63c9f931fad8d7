#pragma once

#include "engine/prelude.h"

namespace Qavo {

class AI;
class Combatant;
class IUnitController;
class Settings;

// How well a bot fights. A Vec2 is a range from which each value is drawn.
struct BotSkill {
  static void Describe(Fields<BotSkill>& fields);

  bool moves = true;
  float sight = 34;            // how far it notices an enemy, unless that one has hit it
  float turnRate = 260;        // degrees a second
  Vec2 reaction{0.5f, 0.95f};  // seconds from seeing an enemy to the first shot
  Vec2 burst{0.4f, 0.9f};      // seconds of fire
  Vec2 pause{0.5f, 1.1f};      // and between bursts
  float mercy =
      2.5f;  // seconds for which it spares one who has just come into play, unless that one shoots first
  // By how much it may miss: this much, and more for each unit of distance and of the target's speed.
  float miss = 0.45f;
  float missPerDistance = 0.035f;
  float missPerSpeed = 0.09f;
  float damage = 1;  // the share of its weapon's damage that its hits do
  // A bot that does not walk changes place between exchanges: after each burst, and when it gets up again,
  // it is out of sight for this many seconds and then comes back at another of its side's places. It never
  // does when both are 0.
  Vec2 shift{0, 0};
};

// Plays a soldier. Its brain searches for an enemy and hunts it; the driver turns that into what a player
// would do with stick, mouse and trigger.
class BotDriver : public Component {
 public:
  // The brain's two steps. Each answers whether there is somebody to fight.
  bool ChooseEnemy();
  bool Pursue();
  // The one it is after, if any.
  const Combatant* Enemy() const { return enemy.Get(); }

  BotSkill skill;

 private:
  void Start() override;
  void OnFrame() override;

  void Rest();
  bool Shifts() const { return !skill.moves && skill.shift.y > 0; }
  void Shift();
  Routine Reappear(float seconds);
  bool Sees(const Combatant& other) const;
  float Range() const;
  int Hunters(const Combatant& other) const;
  void Flinch();
  std::optional<Vec3> FindCover(const Combatant& from) const;
  float Strafe();
  Vec3 Circle(Vec3 toEnemy);
  Vec3 Approach();
  Vec3 WalkTo(Vec3 goal);
  void WatchForJam();
  void Steer();
  void Shoot();
  bool FriendInTheWay() const;

  Handle<Combatant> self;
  Handle<IUnitController> controller;
  Shared<AI> brain;

  Handle<Combatant> enemy;
  bool seesEnemy = false;
  double triggerFrom = 0, triggerUntil = 0;  // the next burst

  float yaw = 0;
  Vec3 heading{0};             // the way it wants to walk, in the world
  std::vector<Vec3> corners;   // of its path, the next one last
  std::optional<Vec3> detour;  // it goes there first, so that not all bots take one road
  double pathUntil = 0;
  float sidestep = 0;  // -1, 0 or 1
  double sidestepUntil = 0;
  // Hit, it walks to a place out of its attacker's sight and stays there a moment, or else dodges aside.
  std::optional<Vec3> cover;
  double coverUntil = 0, nextFlinch = 0, woundSeen = -1;
  Vec3 dodge{0};
  double dodgeUntil = 0;
  std::vector<Vec3> left;            // the last places it left, when it shifts
  bool down = false;                 // in the last frame
  std::weak_ptr<Settings> softened;  // the settings of the weapon whose damage its skill has scaled
  Vec3 jamPosition{0};
  double jamCheck = 0, unjamUntil = 0;
};

}  // namespace Qavo
