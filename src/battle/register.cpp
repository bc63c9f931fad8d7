/*
 * Hands the battle framework's classes to the type registry in two passes, units first and combat
 * second. Each pass is a plain run of Types::Register calls with the classes as template
 * arguments, which is why their headers are included here. The calls group related classes, and a
 * new class has to be added to one of the lists by hand.
 */
#include "battle/register.h"

#include "battle/animation/animator_handlers.h"
#include "battle/animation/animator_system_base.h"
#include "battle/animation/animator_systems.h"
#include "battle/animation/hands.h"
#include "battle/assembly/unit_initializer.h"
#include "battle/assembly/units_loader.h"
#include "battle/assembly/weapon_initializer.h"
#include "battle/bots/ai.h"
#include "battle/bots/match_dispatchers.h"
#include "battle/cameras/camera_in_base.h"
#include "battle/cameras/camera_switcher.h"
#include "battle/cameras/cursor_lock_listener.h"
#include "battle/cameras/first_person_camera.h"
#include "battle/cameras/object_rotation.h"
#include "battle/cameras/third_person_camera.h"
#include "battle/cameras/top_down_camera.h"
#include "battle/cameras/transparenter.h"
#include "battle/control/fp_controller.h"
#include "battle/control/game_modes.h"
#include "battle/control/ship_controller.h"
#include "battle/control/simple_controller.h"
#include "battle/control/top_down_controller.h"
#include "battle/effects/effect_settings.h"
#include "battle/models/customization.h"
#include "battle/models/materials.h"
#include "battle/models/model_switcher.h"
#include "battle/models/team_paint.h"
#include "battle/spawns/hideouts.h"
#include "battle/spawns/respawn_controller.h"
#include "battle/spawns/unit_respawner.h"

namespace Qavo {

void RegisterBattle() {
  RegisterUnits();
  // Defined in register_combat.cpp, so the headers of the combat classes are not needed here.
  RegisterCombat();
}

void RegisterUnits() {
  Types::Register<GameManager, GameModeParameters, GameModeContainer, GameOrderLogic>();
  Types::Register<PController, TopDownPController, TopDownCar, SimpleController, ShipController, FPController,
                  CapsuleController, CharacterInput>();
  Types::Register<SingleNetPlayer, SimpleNetPlayer, NetObjectsDisabler, TeamController>();
  Types::Register<BonusesLoader, UnitsLoader, ShipsLoader, UnitsContainer, UnitInitializer,
                  WeaponInitializer>();

  Types::Register<TopDownCamera, ThirdPersonCamera, FirstPersonCamera, FPCamera, CameraInBase, SimpleCamera,
                  CameraSwitcher, CursorController, CursorLockListener, ZoomEffecter, Transparenter,
                  ObjectRotation>();
  Types::Register<AimingTarget, AimingTargetsContainer>();

  Types::Register<ActionsFactory, AISettings, AutoCapturer, NavigationSystemUNavMesh,
                  NavigationSystemAStar>();
  Types::Register<AIDispatcherBase, AIDispacther, AIDispatcherSniperDuel, AIAutoSpawner>();
  // Hideouts and HideoutSpawner work as a pair: a spawner reaches the container through
  // Instance<IHideouts>() and places nothing when there is none.
  Types::Register<Spawn, RespawnController, UnitRespawner, Hideouts, HideoutSpawner, HideoutMono>();

  Types::Register<AnimatorSystemBase, AnimatorSystem, AnimatorSystemSimple, AnimatorSwitcher,
                  AnimatorEventsHandler, AnimatorHandler, AnimatorDirectInputHandler>();
  // IKController is listed, but not the IKElement it holds: that is a plain struct, reached
  // through the fields which the controller describes.
  Types::Register<HandsController, HandsAnimator, HandsAnimatorEvents, AnimatorHands, HandsAnimation,
                  IKController>();
  // Base and derived classes each have their own entry: ModelWeapon and ModelItem stand beside
  // Model although they derive from it. Interfaces such as IModel and IWeaponModel are absent,
  // since they are abstract and no object can be made of them alone.
  Types::Register<Model, ModelUnit, ModelWeapon, ModelItem, ModelPoint, WeaponPoint, ItemPoint, ModelSwitcher,
                  ItemModelSwitcher, WeaponModelSwitcher, MaterialsContainer>();
  // TeamPaint needs no entry for the players and teams it reads, as it finds them through
  // interfaces at run time.
  Types::Register<Customization, CustomizationToon, TeamPaint, EffectSettings>();
}

}  // namespace Qavo
