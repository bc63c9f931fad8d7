#pragma once

#include "engine/prelude.h"

namespace Engine {
class Sprite;
}

namespace Qavo::Crowd {

class PlayerCrowd;

// Changes a crowd for some seconds and then puts it back.
class TimeBonusLogic : public SharedObject {
 public:
  // Null for a name other than "speed", "radius", "magnet", "shield" and "x2".
  static Shared<TimeBonusLogic> Create(std::string_view type);

  virtual std::string Type() const = 0;
  // [seconds, then the kind's own floats]. It begins in the next frame; a second start replaces the first.
  virtual void Start(PlayerCrowd& crowd, const Parameters& parameters);
  // Without the end step.
  void Stop();

  bool active = false;
  float timer = 0;  // seconds left
  Shared<Sprite> sprite;

 protected:
  // True at the beginning, false at the end.
  virtual void Apply(PlayerCrowd& crowd, bool on) = 0;

 private:
  Routine Run(Handle<PlayerCrowd> crowd);
};

// Sets one number of the crowd. Takes [seconds, the value, the value afterwards].
class TimeBonusValue : public TimeBonusLogic {
 public:
  void Start(PlayerCrowd& crowd, const Parameters& parameters) override;

 protected:
  float ValueWhile(bool on) const { return on ? value : valueAfter; }

 private:
  float value = 0, valueAfter = 0;
};

class TimeBonusSpeed : public TimeBonusValue {
  std::string Type() const override { return "speed"; }
  void Apply(PlayerCrowd& crowd, bool on) override;
};

class TimeBonusRadius : public TimeBonusValue {
  std::string Type() const override { return "radius"; }
  void Apply(PlayerCrowd& crowd, bool on) override;
};

// Shares the recruiting sphere with the radius bonus: whichever ends first resets it.
class TimeBonusMagnet : public TimeBonusRadius {
  std::string Type() const override { return "magnet"; }
};

class TimeBonusShield : public TimeBonusLogic {
  std::string Type() const override { return "shield"; }
  void Apply(PlayerCrowd& crowd, bool on) override;
};

class TimeBonusX2 : public TimeBonusLogic {
  std::string Type() const override { return "x2"; }
  void Apply(PlayerCrowd& crowd, bool on) override;
};

}  // namespace Qavo::Crowd
