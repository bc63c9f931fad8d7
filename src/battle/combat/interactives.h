#pragma once

#include "core/registry/static_behaviour.h"

namespace Qavo {

class IHighlightableObject {
 public:
  virtual ~IHighlightableObject() = default;
  virtual void SetHighlighted(bool value) = 0;
};

// Something in the scene that the player can use. It sends its reactors Use [player id].
class IInteractiveBehaviour : public virtual ISender {
 public:
  virtual std::string Name() const = 0;
  virtual SceneObject* Transform() const = 0;
  virtual bool Interactable() const = 0;
  virtual void SetInteractable(bool value) = 0;
  virtual void Use(int playerId) = 0;
  virtual void SetHighlighted(bool value) = 0;
};

class InteractiveBehavior : public Component, public Sender, public IInteractiveBehaviour {
 public:
  static void Describe(Fields<InteractiveBehavior>& fields);

  std::string Name() const override { return Owner()->name; }
  SceneObject* Transform() const override { return Owner(); }
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) override;
  void Use(int playerId) override { Event(Message::Use, {playerId}); }
  void SetHighlighted(bool value) override;

  Handle<IHighlightableObject> highligter;  // by default the one on its object
  Handle<SceneObject> usePoint;

 private:
  void Start() override;
  void OnDestroyed() override { SetInteractable(false); }

  bool interactable = true;
};

// What happens when an interactive is used.
class IInteractiveReactor {
 public:
  virtual ~IInteractiveReactor() = default;

  virtual std::string Name() const = 0;
  virtual void Use(int playerId) = 0;

  int id = -1;  // given by the container
};

class IInteractiveContainer {
 public:
  static constexpr StaticType kKey = StaticType::InteractiveContainer;
  virtual ~IInteractiveContainer() = default;

  // Announces a use with UsedReactor [id, player id].
  virtual void UsedReactor(int id, int playerId) = 0;
  virtual void AddReactor(IInteractiveReactor* reactor) = 0;
  virtual void RemoveReactor(IInteractiveReactor* reactor) = 0;
  virtual void AddInteractive(IInteractiveBehaviour* interactive) = 0;
  virtual void RemoveInteractive(IInteractiveBehaviour* interactive) = 0;
  // The highlighted one, if any.
  virtual IInteractiveBehaviour* Current() const = 0;
};

// Highlights the interactive nearest to the controlled unit, and sends SetCurrentInteract [its object] or [].
class InteractiveContainer : public StaticBehaviour, public IInteractiveContainer {
 public:
  static void Describe(Fields<InteractiveContainer>& fields);
  InteractiveContainer() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void UsedReactor(int id, int playerId) override;
  void AddReactor(IInteractiveReactor* reactor) override;
  void RemoveReactor(IInteractiveReactor* reactor) override { reactors.erase(reactor->id); }
  void AddInteractive(IInteractiveBehaviour* interactive) override;
  void RemoveInteractive(IInteractiveBehaviour* interactive) override;
  IInteractiveBehaviour* Current() const override { return current; }

  // Null is ignored.
  void SetController(SceneObject* unit);
  void SetNewHighlighted(IInteractiveBehaviour* interactive);
  // Of those within `interactiveDistance`; the earlier of two equally near.
  IInteractiveBehaviour* GetNear(Vec3 point) const;

  float interactiveDistance = 4;
  bool lockCurrent = false;  // keeps the current one, wherever the unit goes

 private:
  void Start() override;
  void OnFrame() override;

  std::vector<Handle<IInteractiveBehaviour>> interactives;
  std::map<int, Handle<IInteractiveReactor>> reactors;
  Handle<SceneObject> controller;
  Handle<IInteractiveBehaviour> current;
  int lastInteractiveId = -1;
  bool replaying = false;  // a use that came from another device, and must not go back there
};

}  // namespace Qavo
