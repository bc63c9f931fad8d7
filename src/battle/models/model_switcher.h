#pragma once

#include "battle/models/model.h"

namespace Qavo {

class DataWeapons;
class IWeaponEntity;

// Shows the model of the IWeaponEntity that comes with `message` from the hub or another sender, and sends
// ModelInstantiated [model or null]. It leaves earlier models where they are.
class ModelSwitcher : public Component, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<ModelSwitcher>& fields);
  std::string Description() const override { return "[ModelSwitcher] " + Owner()->name; }
  void Reaction(Message received, const Parameters& parameters = {}) override;

  void SetSender(ISender* sender);
  virtual bool Check(Message received, const Parameters&) const { return received == message; }
  virtual Model* SetModel(const Parameters& parameters);
  // Every model under `modelsPath`, once.
  virtual void InstantiateModels();

  std::string modelsPath = "Models/Units/";
  std::optional<Message> message;
  Handle<SceneObject> root;  // by default its own object
  std::vector<Handle<Model>> models;

 protected:
  void Start() override;
  void OnEnabled() override;
  SceneObject* Root() const { return root ? root.Get() : Owner(); }
  virtual Model* InstantiateModel(const Model& resource);

 private:
  std::vector<Handle<ISender>> senders;
};

// Keeps one item of each kind on a unit's item points.
class ItemModelSwitcher : public ModelSwitcher {
 public:
  Model* SetModel(const Parameters& parameters) override;

 private:
  Model* InstantiateModel(const Model& resource) override;
  ItemPoint* PointOf(CustomizeType type) const;

  std::map<CustomizeType, Handle<ModelItem>> itemsByType;
};

// Keeps one weapon for each slot, at the point of its class. Without a `message` it shows the current weapon
// of the player's data.
class WeaponModelSwitcher : public ModelSwitcher {
 public:
  Model* SetModel(const Parameters& parameters) override;

 private:
  void Start() override;
  Model* InstantiateModel(const Model& resource) override;
  WeaponPoint* PointOf(WeaponClass weaponClass) const;
  void ShowCurrent();

  std::map<WeaponSlot, Handle<Model>> modelsBySlot;
  Handle<DataWeapons> dataWeapons;
};

}  // namespace Qavo
