#pragma once

#include "battle/combat/crashable_object.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class ICrashableContainer {
 public:
  static constexpr StaticType kKey = StaticType::CrashableContainer;
  virtual ~ICrashableContainer() = default;

  virtual void AddCrashableObject(ICrashable* object) = 0;
  // Asks the match to crash the object for everybody. False when nobody was asked.
  virtual bool DestroyRequest(int id) = 0;
  virtual void DestroyReceive(int id) = 0;
};

// Keeps the props by id, restores them on ToHangar and forgets them once the hangar has loaded.
class CrashableContainerSingle : public StaticBehaviour, public ICrashableContainer {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void AddCrashableObject(ICrashable* object) override;
  bool DestroyRequest(int) override { return false; }
  void DestroyReceive(int id) override;
  void Restore();

 protected:
  void Start() override;
  // Warns of an unknown id.
  ICrashable* Find(int id) const;

 private:
  std::map<int, Handle<ICrashable>> objects;
};

// The same for a match: sends DestroyObjectRequest [id] to the event dispatcher and obeys its answer.
class CrashableContainer : public CrashableContainerSingle {
 public:
  bool DestroyRequest(int id) override;

 private:
  void Start() override;
};

class IFracturedContainer {
 public:
  static constexpr StaticType kKey = StaticType::FracturedContainer;
  virtual ~IFracturedContainer() = default;

  virtual void AddFracturedObject(IFractured* object) = 0;
  // Sends FracturedRequest; the object explodes only when FracturedReceive comes back.
  virtual bool ExplosionRequest(int id, Vec3 point, float force, float radius) = 0;
  virtual void ExplosionReceive(int id, Vec3 point, float force, float radius) = 0;
};

class FracturedContainer : public StaticBehaviour, public IFracturedContainer {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void AddFracturedObject(IFractured* object) override;
  bool ExplosionRequest(int id, Vec3 point, float force, float radius) override;
  void ExplosionReceive(int id, Vec3 point, float force, float radius) override;

 private:
  void Start() override;

  std::map<int, Handle<IFractured>> objects;
};

}  // namespace Qavo
