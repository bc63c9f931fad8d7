#pragma once

#include "battle/combat/hit_points_system.h"
#include "battle/combat/inventory.h"
#include "battle/control/game_manager.h"
#include "battle/control/simple_controller.h"
#include "battle/match/local/combatant.h"
#include "battle/register.h"
#include "battle/weapons/weapon_switcher.h"
#include "battle/weapons/weapons_loader.h"
#include "core/registry/scene_helpers.h"
#include "engine/content/content_roots.h"
#include "engine/physics3d/physics.h"
#include "services/register.h"
#include "support/core_fixture.h"
#include "ui/register.h"

namespace Qavo {

// Keeps every message it hears, with its parameters.
struct Diary : virtual ISubscriber {
  void Reaction(Message message, const Parameters& parameters = {}) override {
    entries.emplace_back(message, parameters);
  }

  // The parameters of each such message, as "1 Body text".
  std::vector<std::string> Of(Message wanted) const {
    std::vector<std::string> lines;
    for (const auto& [message, parameters] : entries) {
      if (message != wanted) continue;
      std::string& line = lines.emplace_back();
      for (const Value& value : parameters)
        line += (&value == parameters.begin() ? "" : " ") + value.ToString();
    }
    return lines;
  }
  int Count(Message wanted) const { return static_cast<int>(Of(wanted).size()); }

  std::vector<std::pair<Message, Parameters>> entries;
};

struct Bystander : Object, Diary {};

// Stands in for any service: it notes what it is sent and passes it on, as the UI hub does.
struct Relay : Object, Diary, Sender, virtual IStatic {
  explicit Relay(StaticType as) : key(as) { SaveInstance(); }
  StaticType ServiceKey() const override { return key; }
  void Reaction(Message message, const Parameters& parameters = {}) override {
    Diary::Reaction(message, parameters);
    Event(message, parameters);
  }

  StaticType key;
};

using Texts = std::vector<std::string>;

// The shared combat services on real physics, with stand-ins for the hub and the input.
class CombatTest : public Testing::CoreTest {
 protected:
  CombatTest() {
    RegisterServices();
    RegisterUI();
    RegisterBattle();
    Content::MountGame("common");
    for (const char* service : {"Coroutines", "JsonParcer", "Combat", "WeaponsLoader"})
      Make(std::string("Services/") + service);
    Add<GameManager>();
    Testing::Frames();
  }

  static SceneObject* Make(const std::string& path, Vec3 position = Vec3(0)) {
    SceneObject* object = Instantiate(Resources::LoadTemplate(path), position, Quat());
    object->name = path.substr(path.rfind('/') + 1);
    return object;
  }

  // A unit of 100 hit points with a body, a head and room for weapons, on the layer of its side.
  HitPointsSystem* MakeUnit(Vec3 position, bool mine = false, int team = 1) {
    SceneObject* unit = Testing::FromJson(R"({
      "SettingsContainer": {"settings": {"HP": 100}}, "CapsuleCollider": {"center": [0, 0.8, 0], "height": 1.6},
      "Rigidbody": {"isWalker": true, "useGravity": false}, "BuffInteractor": {"type": "Unit"},
      "children": [{"name": "Head", "position": [0, 1.9, 0], "SphereCollider": {"radius": 0.25, "isTrigger": true}},
                   {"name": "WeaponContainer", "position": [0, 1, 0]}]})");
    unit->SetPosition(position);
    SetLayer(unit, Layers::Index(mine ? "Player" : "Unit_Enemy"));
    auto* sync = unit->AddComponent<LocalSync>();
    sync->viewId = ++lastViewId;
    sync->team = team;
    unit->AddComponent<SimpleController>()->SetMine(mine);
    unit->AddComponent<SimpleNetPlayer>();
    unit->AddComponent<Inventory>()->Init();
    unit->AddComponent<WeaponSwitcher>();
    auto* hitPoints = unit->AddComponent<HitPointsSystem>();
    hitPoints->Init();
    Testing::Frames(2);
    return hitPoints;
  }

  // One of the shared weapons, as it lies on a map.
  static SceneObject* MakeWeapon(const std::string& kind, Vec3 position = {0, 0, 500}) {
    SceneObject* weapon = Make("Bundled/Weapons/Weapon_" + kind + "_Name", position);
    Instance<IWeaponsLoader>()->PrepareModelToSpawn(weapon);
    return weapon;
  }

  static Shared<Settings> SettingsOf(std::initializer_list<std::pair<SettingName, Clamper>> values) {
    auto settings = std::make_shared<Settings>();
    for (const auto& [name, value] : values) settings->Set(name, value);
    return settings;
  }
  static Clamper Exactly(float value) { return {value, value, value}; }
  static float HitPointsOf(HitPointsSystem* unit) { return unit->HitPoints()->current; }

  Relay hub{StaticType::UI};
  Relay input{StaticType::Input};
  int lastViewId = 0;
};

}  // namespace Qavo
