/*
 * Registers the combat half of the battle classes: damage and hit points, interaction and
 * pick-ups, weapons and shells, entities, match rules and the local match services. It is one
 * straight run of calls without conditions or results, and RegisterBattle calls it after the
 * units. Content that names one of these classes depends on its entry here.
 */
#include "battle/combat/blood.h"
#include "battle/combat/collider_info.h"
#include "battle/combat/crashable_containers.h"
#include "battle/combat/damageable_object.h"
#include "battle/combat/detonator.h"
#include "battle/combat/distance_calculator.h"
#include "battle/combat/explosion_system.h"
#include "battle/combat/highlighters.h"
#include "battle/combat/hit_points_container.h"
#include "battle/combat/hit_points_system.h"
#include "battle/combat/interactive_reactors.h"
#include "battle/combat/inventory.h"
#include "battle/combat/pick_up_storage.h"
#include "battle/combat/pick_ups.h"
#include "battle/combat/portal.h"
#include "battle/entities/entities_container.h"
#include "battle/entities/equipment_entities.h"
#include "battle/entities/item_audio_source.h"
#include "battle/entities/item_shop_controller.h"
#include "battle/entities/weapon_data.h"
#include "battle/match/battle_rank_system.h"
#include "battle/match/game_rules.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "battle/match/local/local_services.h"
#include "battle/register.h"
#include "battle/weapons/aiming_systems.h"
#include "battle/weapons/beam.h"
#include "battle/weapons/lines.h"
#include "battle/weapons/shells.h"
#include "battle/weapons/tracer.h"
#include "battle/weapons/weapon_behavior.h"
#include "battle/weapons/weapon_storage.h"
#include "battle/weapons/weapon_switcher.h"
#include "battle/weapons/weapon_sync.h"
#include "battle/weapons/weapons_loader.h"

namespace Qavo {

// Takes no account of the game that is starting: the classes for all the match modes below are
// registered together, whichever is played.
void RegisterCombat() {
  Types::Register<CollidersContainer, ColliderInfo, ColliderInfoContainer, Blood>();
  Types::Register<HitPointsSystem, HitPointsSystemHandler, HitPointsContainer>();
  Types::Register<CrashableObject, CrashableContainer, CrashableContainerSingle, FracturedContainer>();
  Types::Register<DamageableObject, ExplosionSystem, Detonator, PhysicsLayerDestroyer>();
  Types::Register<InteractiveBehavior, InteractiveContainer, InteractiveReactor, InteractiveReactorSetPage,
                  InteractiveReactorWeapon>();
  Types::Register<RaycastHighlighter, HoverHighlighter, InteractiveItemDetector, Portal,
                  DistanceCalculator>();
  Types::Register<Inventory, InventoryItem, ImpactFactory, BuffInteractor>();
  Types::Register<PickUpBase, PickUpWeapon, PickUpBonus, PickUpSettings, PickUpStorage>();

  // These are the weapons' working parts. Their looks, ModelWeapon and WeaponPoint, are registered
  // with the units, so a new kind of weapon may need entries in both halves.
  Types::Register<WeaponBehavior, WeaponSwitcher, WeaponSync, WeaponSettings, WeaponStorage, WeaponsLoader>();
  Types::Register<AimingSystemAuto, AimingSystemManual, Shells, ShellBehavior>();
  Types::Register<Tracer, Beam, ObjectActivator, Lines, LocalLine>();

  Types::Register<EntitiesContainer, ItemShopController, WeaponEntity, ItemEntity, ItemAudioSource>();
  Types::Register<ReferenceWeapon, ReferenceWeapons>();

  // The processors for the modes are separate entries, so a new mode with a class of its own needs
  // one too.
  Types::Register<GameRules, DeathmatchProcessor, TeamDeathmatchProcessor, BattleRoyaleProcessor,
                  BattleRankSystem>();
  Types::Register<LocalConnector, LocalMaster, LocalNetEvents, LocalTeamManager>();
}

}  // namespace Qavo
