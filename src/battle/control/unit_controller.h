#pragma once

#include "core/messages/bus.h"
#include "core/settings/settings.h"
#include "engine/prelude.h"
#include "ui/input/input_controller.h"

namespace Qavo {

class AI;
class IAI;
class IWeaponSwitcher;

NAMED_ENUM(SpeedState, Idle = 0, Walk = 1, Run = 2, Sprint = 3);

// What managers, bots, weapons and the UI ask of a unit.
class IUnitController : public virtual ISender, public virtual ISubscriber, public IAxisReceiver {
 public:
  virtual float Speed() const = 0;
  virtual void SetSpeed(float value) = 0;
  // The bot brain; null for a player's unit.
  virtual AI* GetAI() const = 0;
  virtual void SetAI(Shared<IAI> brain) = 0;
  // A disabled controller neither moves nor thinks.
  virtual void Enable(bool on) = 0;
  virtual bool IsMine() const = 0;
  virtual SceneObject* Transform() const = 0;
  virtual std::string Name() const = 0;
  virtual IWeaponSwitcher* GetWeaponSwitcher() const = 0;
  virtual int Team() const = 0;
  // Added to the unit when it has none.
  virtual SettingsContainer* GetSettingsContainer() = 0;
  virtual void AddSubscriberToWeapons(ISubscriber* subscriber) = 0;
};

// What all controllers have in common.
class UnitController : public Component, public Sender, public IUnitController {
 public:
  static void Describe(Fields<UnitController>& fields);

  AI* GetAI() const override;
  void SetAI(Shared<IAI> brain) override { ai = std::move(brain); }
  void Enable(bool on) override { SetEnabled(on); }
  bool IsMine() const override { return isMine; }
  virtual void SetMine(bool value) { isMine = value; }
  SceneObject* Transform() const override { return Owner(); }
  std::string Name() const override { return Owner()->name; }
  IWeaponSwitcher* GetWeaponSwitcher() const override;
  SettingsContainer* GetSettingsContainer() override;
  void SetAxis(float, float) override {}
  void AddSubscriberToWeapons(ISubscriber*) override {}

  Vec3 axis{0};  // the stick: x sideways, z forward

 protected:
  // Tells the game manager, if there is one, that the player has this unit.
  void BecomeCurrent();
  // So that it hears of the unit's death and respawn.
  void ListenToHitPoints();

  Shared<IAI> ai;
  bool isMine = false;
};

// A controller whose speed and team are plain numbers of its own.
class PlainUnitController : public UnitController {
 public:
  float Speed() const override { return speed; }
  void SetSpeed(float value) override { speed = value; }
  int Team() const override { return team; }

  int team = 0;

 protected:
  float speed = 0;
};

// Takes Horizontal into x and Vertical into z from an Axis message that names one axis. Gives that axis.
std::optional<Axis> ReadStick(const Parameters& parameters, Vec3& stick);
// One axis of an Axis message that holds them all.
std::optional<float> AxisValue(const AxisValues& values, Axis axis);

inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
// The squared length of the level part.
inline float GetSqrMagniture(Vec3 vector) { return vector.x * vector.x + vector.z * vector.z; }

}  // namespace Qavo
