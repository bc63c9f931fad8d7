#pragma once

#include "battle/models/ik.h"
#include "battle/weapons/modules.h"
#include "battle/weapons/weapon_types.h"
#include "core/types/equipment_types.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Qavo {

class IPrefabEntity;

NAMED_ENUM(ModelType, None = 0, Unit = 1, Weapon = 2, Item = 3);
// The ways of seeing a model.
NAMED_ENUM(ModelPointType, ThirdPerson = 0, FirstPerson = 1, Shop = 2);

// How a model sits under its parent when it is seen one way.
struct ModelPointSettings {
  static void Describe(Fields<ModelPointSettings>& fields);

  ModelPointType type = ModelPointType::ThirdPerson;
  Vec3 localPosition{0};
  Vec3 localEuler{0};
};

class IModel {
 public:
  virtual ~IModel() = default;
  virtual SceneObject* Transform() const = 0;
  virtual bool HasIKElements() const = 0;
  virtual std::vector<IKElement> GetIKByType(IKType type) const = 0;
  // Also gives it the layer "LocalPlayer" in first person, and otherwise "RemotePlayer".
  virtual void SetParent(SceneObject* parent, ModelPointType type) = 0;
  // At once.
  virtual void DestroySelf() = 0;
};

// The look of a unit, a weapon or an item.
class Model : public Component, public virtual IModel {
 public:
  static void Describe(Fields<Model>& fields);
  // The one on the root of a template; null when either is missing.
  static Model* Load(std::string_view path);

  virtual void Init() {}
  virtual ModelType Type() const { return ModelType::None; }
  SceneObject* Transform() const override { return Owner(); }
  bool HasIKElements() const override { return !ikElements.empty(); }
  std::vector<IKElement> GetIKByType(IKType type) const override;
  void SetParent(SceneObject* parent, ModelPointType type) override;
  void DestroySelf() override { DestroyNow(Owner()); }

  int id = -1;
  std::vector<ModelPointSettings> settings;
  std::vector<IKElement> ikElements;
  // For the hands that hold it.
  Shared<AnimatorController> controller;
  Vec3 parentPosition{-0.13f, 0, 0};
  Vec3 parentEulerAngles{0};
};

class ModelUnit : public Model {
 public:
  ModelType Type() const override { return ModelType::Unit; }
};

class IWeaponModel : public virtual IModel {
 public:
  // Null for a weapon with no moving parts.
  virtual Animator* GetAnimator() const = 0;
  virtual Module* GetModule(ModuleSlot slot) = 0;
};

class ModelWeapon : public Model, public IWeaponModel {
 public:
  static void Describe(Fields<ModelWeapon>& fields);
  ModelType Type() const override { return ModelType::Weapon; }
  Animator* GetAnimator() const override { return animator ? animator.Get() : GetComponent<Animator>(); }
  Module* GetModule(ModuleSlot slot) override { return modulesController.GetModule(slot); }

  WeaponClass weaponClass = WeaponClass::None;
  ModulesController modulesController;
  Handle<Animator> animator;
};

// Something to wear; its mesh is shown on the wearer's own skin.
class ModelItem : public Model {
 public:
  static void Describe(Fields<ModelItem>& fields);
  void Init() override;
  ModelType Type() const override { return ModelType::Item; }
  SkinnedMeshRenderer* Skin();

  CustomizeType type = CustomizeType::None;
  Handle<SkinnedMeshRenderer> skin;
};

// A place for one model.
class ModelPoint : public Component {
 public:
  static void Describe(Fields<ModelPoint>& fields);
  // Replaces the mounted one by the entity's. Null, keeping the old one, when that has no template.
  virtual IModel* InstantiateModel(const IPrefabEntity* entity);

  ModelPointType pointType = ModelPointType::ThirdPerson;
  Handle<IModel> currentModel;
};

// The place of one class of weapons.
class WeaponPoint : public ModelPoint {
 public:
  static void Describe(Fields<WeaponPoint>& fields);

  WeaponClass weaponClass = WeaponClass::AssaultRifle;
};

// The place of one kind of clothing.
class ItemPoint : public ModelPoint {
 public:
  static void Describe(Fields<ItemPoint>& fields);
  using ModelPoint::InstantiateModel;
  // Dresses the skin in the item of that entity; -1 bares it.
  void InstantiateModel(int itemID);
  // Gives the skin the item's mesh, bound to the bones of the same names below `skeleton`.
  void Wear(ModelItem& item, const SceneObject* skeleton);

  CustomizeType type = CustomizeType::None;
  Handle<SceneObject> rootBone;
  Handle<SkinnedMeshRenderer> skin;
};

}  // namespace Qavo
