#pragma once

#include "battle/combat/damage.h"
#include "core/registry/static_type.h"

namespace Qavo {

struct Clamper;
class SettingsContainer;

// Optional breaking components, which a crashable object on the same object tells of every hit.
class IShatter {
 public:
  virtual ~IShatter() = default;
  virtual void Shatter(Vec3 point) = 0;
};

class IDestructible {
 public:
  virtual ~IDestructible() = default;
  virtual void ApplyDamage(int damage) = 0;
};

class IFractured {
 public:
  virtual ~IFractured() = default;

  virtual int Id() const = 0;
  virtual std::string Name() const = 0;
  virtual void Explode(Vec3 point, float force) = 0;
  virtual void Explode(Vec3 point, float force, float radius, bool sound, bool explosionPrefabs,
                       bool alsoFree, bool checkStructure) = 0;
};

// An optional service that breaks up objects tagged "Exploder".
class IExploder {
 public:
  static constexpr StaticType kKey = StaticType::Exploder;
  virtual ~IExploder() = default;
  virtual void ExplodeObjects(const std::vector<SceneObject*>& objects) = 0;
};

class ICrashable {
 public:
  virtual ~ICrashable() = default;

  virtual int Id() const = 0;
  virtual std::string Name() const = 0;
  // Of the intact object.
  virtual float HP() const = 0;
  // True when this hit crashed it.
  virtual bool GetDamage(int performerId, float damage, Vec3 point) = 0;
  virtual void Death() = 0;
  virtual void Restore() = 0;
};

// A prop that can be shot to pieces. It then sends Destroy [DestroyType].
class CrashableObject : public Component, public Sender, public ICrashable, public ICollider {
 public:
  static void Describe(Fields<CrashableObject>& fields);

  int Id() const override { return id; }
  std::string Name() const override { return Owner()->name; }
  float HP() const override;
  bool GetDamage(int performerId, float damage, Vec3 point) override;
  void Death() override;
  void Restore() override;

  ITeam* TeamController() override { return nullptr; }
  void Process(int performerId, Collider* collider, const Settings& parameters, Vec3 point,
               int team) override;

  int id = -1;  // unique in the scene; with -1 no registry knows it, and no weapon reaches it
  std::vector<Handle<SceneObject>> crashModels;         // the wreck: inactive children until the crash
  Handle<SettingsContainer> settings;                   // holds HP
  float disableCrashModelDelay = 0;                     // seconds that the wreck stays; 0: for good
  std::vector<Handle<SceneObject>> disableGameObjects;  // the intact look; by default the object itself
  bool crashed = false;

 private:
  void Start() override;
  std::vector<SceneObject*> Wrecks() const;
  Routine HideWrecksLater();

  Shared<Clamper> hp;
};

}  // namespace Qavo
