#pragma once

#include "battle/combat/collider_info.h"
#include "core/references/rewards.h"

namespace Engine {
class Sprite;
}

namespace Qavo::Crowd {

class PlayerCrowd;

// Lies in the town until a leader runs into it.
class BonusCrowd : public Component, public ICrowdBonus {
 public:
  static void Describe(Fields<BonusCrowd>& fields);

  // Only the first taker gets it.
  void Get(PlayerCrowd& taker);

  float duration = 10;      // seconds
  std::string type = "x2";  // of the timed bonus that it starts
  Shared<Sprite> sprite;
  Handle<SceneObject> root;  // where the pointer aims
  int getSound = -1;
  int getEffect = -1;
  int permanentEffect = -1;  // on the leader, while the timed bonus runs

 protected:
  virtual void Give(PlayerCrowd& /*taker*/) {}
};

// For the timed bonuses that need no numbers: "x2" and "shield".
class BonusUniversal : public BonusCrowd {
  void Give(PlayerCrowd& taker) override;
};

class BonusSpeed : public BonusCrowd {
 public:
  static void Describe(Fields<BonusSpeed>& fields);

  float speed = 20, defaultSpeed = 10;

 private:
  void Give(PlayerCrowd& taker) override;
};

class BonusRadius : public BonusCrowd {
 public:
  static void Describe(Fields<BonusRadius>& fields);

  float radius = 16, defaultRadius = 8;

 private:
  void Give(PlayerCrowd& taker) override;
};

class BonusMagnet : public BonusRadius {
 public:
  BonusMagnet() { radius = 24; }
};

// Neutral walkers appear around it.
class BonusPlus10 : public BonusCrowd {
 public:
  static void Describe(Fields<BonusPlus10>& fields);

  int count = 10;

 private:
  void Give(PlayerCrowd& taker) override;
};

// Pays the player; a bot gets nothing. A skin or bonus starting units would rebuild the crowd in mid-round.
class BonusReward : public BonusCrowd {
 public:
  static void Describe(Fields<BonusReward>& fields);

  Shared<ReferenceRewardUniversal> reward;

 private:
  void Give(PlayerCrowd& taker) override;
};

}  // namespace Qavo::Crowd
