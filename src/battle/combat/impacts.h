#pragma once

#include "core/messages/bus.h"
#include "core/settings/settings.h"

namespace Qavo {

NAMED_ENUM(ImpactType, None = 0, Permanent = 1, Periodic = 2, Timer = 3);
// What a buff is meant for.
NAMED_ENUM(BuffInteractorType, None = 0, Unit = 1, Weapon = 2);

// A buff: adds to each setting that `delta` names a random share, from delta's range, of its maximum.
class Impact : public SharedObject {
 public:
  explicit Impact(Shared<Settings> change) : delta(std::move(change)) {}

  // The first Settings are the target. The kinds that take time run on the first Component, and end with it.
  virtual void Begin(const Parameters& parameters);
  virtual void Apply();
  virtual void End() {}
  virtual void SetTarget(Shared<Settings> settings) { target = std::move(settings); }
  void Replace(const Settings& value);
  virtual std::string ToString() const = 0;

  Signal<> onChanged;  // it has changed its target: by a dose, or by putting the old numbers back

 protected:
  std::string DeltaText() const;

  Shared<Settings> delta;
  Shared<Settings> target;
};
using IImpact = Impact;

class PermanentChanger : public Impact {
 public:
  using Impact::Impact;
  std::string ToString() const override;
};

// Applies, and puts the old numbers back after `timer` seconds.
class TimerChanger : public Impact {
 public:
  explicit TimerChanger(Shared<Settings> change, float seconds = 1)
      : Impact(std::move(change)), timer(seconds) {}

  void Begin(const Parameters& parameters) override;
  void SetTarget(Shared<Settings> settings) override;
  void Revert();
  std::string ToString() const override;

 private:
  static Routine Run(Shared<TimerChanger> self);

  Shared<Settings> baseSettings;
  float timer;
};

// Applies `count` times (-1: for ever), `timer` seconds apart.
class PeriodicChanger : public Impact {
 public:
  explicit PeriodicChanger(Shared<Settings> change, float seconds = 1, int times = 3)
      : Impact(std::move(change)), timer(seconds), count(times) {}

  void Begin(const Parameters& parameters) override;
  std::string ToString() const override;

 private:
  static Routine Run(Shared<PeriodicChanger> self);

  float timer;
  int count;
};

// The one created last serves the whole game.
class ImpactFactory : public Component {
 public:
  // From an ImpactType, the delta's Settings and, as the kind needs them, a float (timer) and an int (count).
  // Null for an unknown kind, and without a factory.
  static Shared<Impact> CreateImpact(const Parameters& parameters);
  virtual Shared<Impact> Create(const Parameters& parameters);

 private:
  void OnCreated() override;
};

class IBuffInteractor {
 public:
  virtual ~IBuffInteractor() = default;

  virtual BuffInteractorType Type() const = 0;
  virtual void Interact(Impact& impact) = 0;
};

// Lets bonuses change the settings on its object; sends ImpactApplied at each change.
class BuffInteractor : public Component, public Sender, public IBuffInteractor {
 public:
  static void Describe(Fields<BuffInteractor>& fields);

  BuffInteractorType Type() const override { return type; }
  void Interact(Impact& impact) override;

  BuffInteractorType type = BuffInteractorType::None;
};

}  // namespace Qavo
