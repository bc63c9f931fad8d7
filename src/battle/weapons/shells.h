#pragma once

#include "battle/control/net_player.h"
#include "battle/weapons/weapon_kinds.h"
#include "engine/physics3d/contact_listener.h"
#include "services/resources/resources_container.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

// None and Bullet have no flight.
NAMED_ENUM(ShellType, None = 0, Missile = 1, Grenade = 2, Bullet = 3, PhysicsGrenade = 4);

// What a shell is fired with. Of the settings it reads Speed, AngularSpeed and LifeTime; its blast, Radius
// and Damage.
struct ShellLaunch {
  Handle<SceneObject> target;
  Vec3 point{0};  // aimed at while there is no target
  Trajectory trajectory;
  Shared<Settings> settings;
};

// How a shell flies.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void Init(Rigidbody* body, ShellLaunch given);
  virtual void Step() {}

 protected:
  // Turns towards the direction, and thrusts along its own nose.
  void Steer(Vec3 direction);

  Handle<Rigidbody> rigidbody;
  ShellLaunch launch;
};

// Homes on its target.
class Missile : public Shell {
  void Step() override;
};

// Steers along the trajectory, and then straight on.
class Grenade : public Shell {
  void Step() override;

  size_t currentPoint = 1;
};

// Is thrown, and left to physics.
class PhysicsGrenade : public Shell {
  void Init(Rigidbody* body, ShellLaunch given) override;
};

// Explodes on its first contact with anything but its own team, or when its life is over.
class ShellBehavior : public Component, public ITeam, public IContactListener {
 public:
  static void Describe(Fields<ShellBehavior>& fields);

  void Init(Shared<Settings> weaponSettings, std::unique_ptr<Shell> flight);
  int Team() const override { return team; }
  void SetTeam(int value) override { team = value; }

  ShellType type = ShellType::None;
  Handle<Rigidbody> rigidbody;
  int vfxId = 0;  // the explosion's effect
  int performerId = 0;

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void Explode(Collider* touched);

  Shared<Settings> settings;
  std::unique_ptr<Shell> shell;  // gone once it has exploded
  int team = 0;
};

// Answers ShellRequest with a shell of its catalogue.
class Shells : public Component, public ResourcesContainer, public virtual ISubscriber {
 public:
  static void Describe(Fields<Shells>& fields);
  // The scene's; null without one.
  static Shells* Instance();
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Null for an unknown id, and for a shell that could not fly.
  ShellBehavior* Create(int id, int performerId, Vec3 position, Quat rotation, ShellLaunch launch, int team);

  std::vector<ShellResource> shells;

 private:
  void OnCreated() override;
  void Start() override;
  std::vector<Resource*> GetResources() override { return Listed(shells); }
};

}  // namespace Qavo
