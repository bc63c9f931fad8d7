/*
 * Runs the ground of a level: islands that bob, brick bridges that fall, turning mills, shadows,
 * and the trigger that clears away what it meets. Both kinds of land draw markers when they start
 * and pass them to Spawn, which makes the real enemies and loot. When a generator call enters a
 * land's trigger, the level controller is asked for the next land. Slow work is done in routines
 * that pause between steps, so objects can vanish during a wait.
 */
#include "games/hero/scene/land.h"

#include "games/hero/scene/common.h"
#include "games/hero/scene/enemy.h"
#include "games/hero/scene/enemy_bomb.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/loot.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/seasons.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

namespace {

constexpr int kMillLayer = 15;

// Makes what a marker of `land` stands for. False for a component that is no marker.
bool Spawn(const Land& land, const LevelController* level, Component& marker, bool onBridge) {
  // Depth depends on the kind of land: at(0.1f, 5) adds 0.1 to the marker's z on an island and 5
  // on a bridge.
  const auto at = [&](float islandDepth, float bridgeDepth) {
    return marker.Owner()->Position() + Vec3(0, 0, onBridge ? bridgeDepth : islandDepth);
  };
  // A shield enemy is instantiated directly only on a bridge; on an island it comes from the pool
  // like the rest. An Enemy marker of type Bomb makes nothing, yet the result is still true.
  if (const auto* enemy = dynamic_cast<Enemy*>(&marker)) {
    if (enemy->type == EnemyType::Shield && onBridge) {
      Instantiate(level->shieldEnemy, at(0, 0.5f), {});
    } else if (enemy->type != EnemyType::Bomb) {
      level->pool->Spawn(level->EnemyTemplate(enemy->type), at(-0.1f, -0.1f));
    }
  } else if (dynamic_cast<EnemyBomb*>(&marker)) {
    Instantiate(level->bombEnemy, at(-0.1f, 5), {});
  } else if (dynamic_cast<Chest*>(&marker)) {
    level->SpawnChest(at(0.1f, 5));
  } else if (dynamic_cast<Coin*>(&marker)) {
    Instantiate(level->coin, at(0, 5), {}, land.Owner());
  } else if (dynamic_cast<Mill*>(&marker)) {
    // The mill goes under the land's object, where StartFlying looks for it.
    Instantiate(level->mill, at(0, 0), {}, land.Owner());
  } else {
    Log::Write(onBridge ? LogLevel::Warning : LogLevel::Error, "WRONG TYPE: " + marker.ClassInfo().name);
    return false;
  }
  return true;
}

}  // namespace

void Island::Describe(Fields<Island>& fields) {
  fields.Base<Land>().Optional("decorations", &Island::decorations);
}

void Island::Start() {
  stage = Stage::Here();
  body = GetComponent<Rigidbody2D>();
  startYpos = Owner()->Position().y;
  const IslandData data = RandomElement(stage.data->islands);
  movementSpeed = data.movementSpeed;
  maxDeltaPosition = data.maxDeltaPosition;
  StartRoutine(StartFlying());
  StartRoutine(Populate(DrawMarkers(3)));
  // Drawing -1 leaves the island bare, and also gives the draw a valid range when there are no
  // decorations.
  const int decoration = Random::Range(-1, static_cast<int>(decorations.size()));
  if (decoration >= 0) decorations[decoration]->SetActive(true);
}

Routine Island::Populate(std::vector<Handle<Component>> markers) {
  co_await PhysicsStep();
  for (Component* marker : markers) {
    // A marker may be gone after a wait, so each is checked again. Only a successful spawn costs a
    // physics step, which spreads the work of a full island.
    if (marker && Spawn(*this, stage.level, *marker, false)) co_await PhysicsStep();
  }
}

// Removes one layout per physics step and spares `kept`.
Routine Island::ContentDestroyer(Handle<SceneObject> kept) {
  for (const Handle<SceneObject>& layout : content) {
    co_await PhysicsStep();
    if (layout.Get() != kept.Get()) Destroy(layout);
  }
}

Routine Island::StartFlying() {
  co_await EndOfFrame();
  if (isGenerator) {
    co_await EndOfFrame();
    stage.level->GenerateParalaxClouds(Owner()->Position());
    co_await EndOfFrame();
    stage.level->GenerateParalaxIslads(Owner()->Position());
  }
  co_await EndOfFrame();
  // An island with a mill or rotator gets no first push. OnPhysicsStep will not start it either,
  // since its offset is still 0.
  if (GetComponentInChildren<Mill>() || GetComponentInChildren<Rotator>()) co_return;
  const float delay = Random::Range(0.f, 2.f);
  co_await Seconds(delay);
  // The random delay also picks the direction: 1.4 passes true, as OnPhysicsStep does below the
  // starting height, and 0.6 passes false.
  Accelerate(delay > 1);
}

void Island::OnPhysicsStep() {
  const float offset = body->Position().y - startYpos;
  // Nothing happens inside the band. With a limit of 0.2, an offset of -0.3 passes true and one of
  // 0.3 passes false.
  if (std::abs(offset) > maxDeltaPosition) Accelerate(offset < 0);
}

void Island::OnTriggerEnter(Collider2D& other) {
  if (IsGeneratorCall(other)) stage.level->GenerateNewLand(Owner()->Position(), Length(), false);
}

void FallingBricks::Describe(Fields<FallingBricks>& fields) {
  fields.Base<Land>().Required("bricks", &FallingBricks::bricks);
}

void FallingBricks::Start() {
  stage = Stage::Here();
  const auto x = [](const Rigidbody2D* brick) { return brick->Owner()->LocalPosition().x; };
  const auto box = [](const Rigidbody2D* brick) { return brick->GetComponent<BoxCollider2D>(); };
  // Sorting by x puts the two ends first and last for the span below, and makes Fall drop the
  // bricks from left to right. The list must hold at least one brick.
  std::ranges::stable_sort(bricks, {}, x);
  const Rigidbody2D *first = bricks.at(0), *last = bricks.back();
  auto* span = GetComponent<BoxCollider2D>();
  // Positions are brick centres, so half of each end brick is added. Four bricks of width 1 at 0,
  // 1, 2 and 3 give 3 + (1 + 1) / 2 = 4, centred on 1.5.
  span->size = {x(last) - x(first) + (box(first)->size.x + box(last)->size.x) / 2, box(first)->size.y + 0.2f};
  span->offset = {(x(first) + x(last)) / 2, 0};
  for (const Rigidbody2D* brick : bricks) box(brick)->offset = {0, -0.54f};
  for (Component* marker : DrawMarkers(1)) Spawn(*this, stage.level, *marker, true);
}

void FallingBricks::OnTriggerEnter(Collider2D& other) {
  if (other.Owner()->tag == "Player") StartRoutine(Fall());
  if (IsGeneratorCall(other)) stage.level->GenerateNewLand(Owner()->Position(), Length(), true);
}

Routine FallingBricks::Fall() {
  const FallingBricksData data = stage.data->fallingBricks;
  co_await Seconds(data.firstBrickFallDelay);
  for (const Handle<Rigidbody2D>& brick : bricks) {
    // A missing brick still uses up its delay, so the rhythm of the others does not change.
    if (brick) {
      if (auto* look = brick->GetComponentInChildren<IslandSpriteRandomiser>()) look->OnFallingStart();
      // A kinematic body ignores gravity, so this has to be cleared for the brick to fall. It may
      // then tumble, but the frozen x keeps it in its column.
      brick->isKinematic = brick->freezeRotation = false;
      brick->freezeX = true;
      brick->gravityScale = data.bricksGravityScale;
    }
    co_await Seconds(data.bricksFallDelay);
  }
}

void Spin(SceneObject& object, float speed) {
  auto* body = object.GetOrAddComponent<Rigidbody2D>();
  // Without gravity and drag the object neither sinks nor slows down, so one push of spin lasts.
  body->gravityScale = body->angularDrag = 0;
  body->angularVelocity = speed;
}

void Rotator::Describe(Fields<Rotator>& fields) { fields.Required("rotationSpeed", &Rotator::rotationSpeed); }

Routine Mill::RotationStarter() {
  const Handle<GameData> data = Stage::Here().data;
  co_await EndOfFrame();
  Spin(*Owner(), data->mill.millRotationSpeed);
}

void MillPart::Start() { Owner()->SetLayer(kMillLayer); }

void MillPart::OnTriggerEnter(Collider2D& other) {
  // The mill hurts the hero only through a collider tagged Player that carries a BonusItem; the
  // Player itself may sit higher up, hence the search through the parents.
  if (other.Owner()->tag != "Player" || !other.GetComponentInChildren<BonusItem>()) return;
  if (Player* hero = other.GetComponentInParents<Player>()) hero->OnHitByMill();
}

void GroundShadow::Describe(Fields<GroundShadow>& fields) { fields.Optional("width", &GroundShadow::width); }

// Puts the shadow on the nearest island below its parent, so it needs a parent object. Only
// islands are searched, not bridges. With width 1 and a height of 3, closeness is 1 - 3/9 = 0.67,
// which gives a scale of 0.83 and an alpha of 0.67. With nothing in reach the height stays 9 and
// the shadow is fully transparent.
void GroundShadow::OnLateFrame() {
  constexpr float kReach = 9;
  const Vec3 caster = Owner()->Parent()->Position();
  float height = kReach;
  for (const Island* island : Roster<Island>::All()) {
    const Vec3 offset = caster - island->Owner()->Position();
    // The margin hides the shadow before it hangs over the edge: for length 6 and width 1 the
    // caster must be within 2.75 of the island's centre.
    if (offset.y > 0 && std::abs(offset.x) < (island->Length() - width / 2) / 2)
      height = std::min(height, offset.y);
  }
  const float closeness = 1 - height / kReach;
  Owner()->SetPosition(caster - Vec3(0, height, 0));
  // Undoes the rotation taken from the parent, so the shadow stays level when the caster tilts.
  Owner()->SetRotation({});
  Owner()->SetLocalScale(width * (0.5f + closeness / 2));
  GetComponent<SpriteRenderer>()->color.a = closeness;
}

void LevelDestroyer::Describe(Fields<LevelDestroyer>& fields) {
  fields.Required("level", &LevelDestroyer::level);
}

// The order matters, because whatever passes all the tests is destroyed. Parallax objects go back
// to the pool, and an enemy is told to leave even when the trigger met one of its child objects.
void LevelDestroyer::OnTriggerEnter(Collider2D& other) {
  SceneObject* met = other.Owner();
  if (met->name == "IslandStart") return;
  ObjectPool* pool = level->pool;
  if (met->tag == "Paralax") return pool->Return(met);
  if (Enemy* enemy = met->GetComponentInParents<Enemy>()) return enemy->Leave();
  Destroy(met);
}

}  // namespace Qavo::Hero
