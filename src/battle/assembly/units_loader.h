#pragma once

#include "battle/assembly/game_objects_loader.h"

namespace Engine {
class AnimatorController;
class PhysicsMaterial;
class Texture;
}  // namespace Engine

namespace Qavo {

NAMED_ENUM(UnitControlType, None = 0, Local = 1, Remote = 2, AI = 3);

class IUnitsLoader {
 public:
  static constexpr StaticType kKey = StaticType::UnitsLoader;
  virtual ~IUnitsLoader() = default;
  // A whole unit from that model: the player's (`isMine`), a bot (both), or a remote one (not `isMine`).
  virtual SceneObject* Create(int unitId, bool isMine, bool ai) = 0;
  virtual SceneObject* GetRandomSpawn() const = 0;
};

// Shows the chosen model in the hangar and takes it into battle. ToBattle makes it the player's unit, which
// outlives the scene load together with its camera; the map's LevelLoaded puts it on the start point and
// sends UnitInstantiated [object]. The next hangar's LevelLoaded, or ToHangar, ends both, and a fresh model
// is shown.
class UnitsLoaderBase : public GameObjectsLoader, public Sender, public virtual IStatic, public IUnitsLoader {
 public:
  static void Describe(Fields<UnitsLoaderBase>& fields);
  StaticType ServiceKey() const override { return kKey; }
  std::string Description() const override { return "[UnitsLoader] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Load() override;
  SceneObject* GetRandomSpawn() const override { return GameObjectsLoader::GetRandomSpawn(); }
  // Replaces the hangar's model and stores the choice.
  void Show(int index);
  // Makes the hangar's model the player's unit, unless it is that already.
  void Select();
  // Moves the current unit to the first child of the first child of "_StartPoints".
  void SetStartPoint();
  // Destroys the player's unit and camera.
  void LeaveBattle();
  // Asks for the equipment page.
  void Customize();

  // A copy of a model; null for index -1.
  virtual SceneObject* InstantiateUnit(int index, SceneObject* parent, bool isMine);
  // These two finish an assembled unit.
  void SetMine(SceneObject* model);
  void SetAI(SceneObject* model);

  Shared<AnimatorController> baseController;
  // Where the hangar's model stands. Without a link it is the scene's object of that name, or the origin.
  Handle<SceneObject> unitPointBase;
  std::string unitPointName = "UnitPoint";
  Template cameraTemplate;
  Shared<PhysicsMaterial> bodyMaterial;

  Handle<SceneObject> currentUnit;
  int currentIndex = -1;

 protected:
  void OnCreated() override;
  void OnDestroyed() override { DeleteInstance(); }
  // Adds all but what SetMine and SetAI do.
  virtual void Assemble(SceneObject* model, bool isMine) = 0;

  // The steps that every kind of unit has.
  static void InitAnimation(SceneObject* model);
  static void InitHead(SceneObject* model);
  static void InitVitals(SceneObject* model);

 private:
  void OnLevelLoaded(bool isBattle);
  void EnterMap();
  // Also marks the model as the player's.
  SceneObject* CreateCamera(SceneObject* model);
  Routine Announce(Handle<SceneObject> model);

  Handle<SceneObject> playerCamera;
  RoutineHandle announcement;
  bool inBattle = false;  // `currentUnit` has been assembled
};

// Makes soldiers of bare models. In the hangar, HeroChase [index] picks one.
class UnitsLoader : public UnitsLoaderBase {
 public:
  static void Describe(Fields<UnitsLoader>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Load() override;
  SceneObject* Create(int unitId, bool isMine, bool ai) override;
  // Also gives it its outfit.
  SceneObject* InstantiateUnit(int index, SceneObject* parent, bool isMine) override;
  void PrepareModelToSpawn(SceneObject* model) override { PrepareUnitModelToControl(model); }
  void PrepareUnitModelToControl(SceneObject* model) { Assemble(model, false); }
  void SetControlType(SceneObject* model, UnitControlType type);

  Shared<AnimatorController> battleController;
  std::string defaultWeapon = "Weapon_DesertEagle_Name";  // in the Weapons bundle; empty for none
  std::vector<Shared<Texture>> skinsContainer;

 private:
  void Assemble(SceneObject* model, bool isMine) override;
  void InitWeapon(SceneObject* model);
};

// Makes boats. NextUnit steps through them in the hangar; those that it scatters over a map are bots.
class ShipsLoader : public UnitsLoaderBase {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;
  SceneObject* Create(int, bool, bool) override { return nullptr; }
  void PrepareModelToSpawn(SceneObject* model) override;
  void Next(int direction);

 private:
  void Assemble(SceneObject* model, bool isMine) override;
};

class IUnitsContainer : public virtual IStatic {};

// Turns the units loader's UnitInstantiated into HeroChase [object] and the battle page.
class UnitsContainer : public StaticBehaviour, public IUnitsContainer {
 public:
  UnitsContainer() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return StaticType::UnitsContainer; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void Start() override { Registry::AddSubscriber(StaticType::UnitsLoader, this); }
};

}  // namespace Qavo
