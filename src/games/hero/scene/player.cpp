/*
 * Runs the hero from one move to the next, and through death and revival. PerformMovement spends
 * power and starts two routines, one for the dash along x and one that suspends gravity; Touch
 * refills the power on contact and starts the next hop. Hits from enemies, bombs and mills set the
 * body moving and end in Die, which stops the routines and puts right by hand what they leave half
 * done. Revive puts him above his last jump, has an island laid under him and calls Initialize.
 * The routines share the body's velocity and gravity, so the order in which they are stopped and
 * started matters.
 */
#include "games/hero/scene/player.h"

#include "core/formats/text_format.h"
#include "core/references/rewards.h"
#include "engine/render/trail_renderer.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/enemy.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/game_data.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/sound_controller.h"
#include "games/hero/scene/throwing_weapon.h"

namespace Qavo::Hero {

namespace {

// Both the wait in seconds and the factor on the speed, so powerBarRestoringSpeed is a gain per
// second: 40 adds 2 at each step.
constexpr float kRefillStep = 0.05f;
constexpr float kFastestSpin = 1440;

// Null is allowed, as the dash and jump effects are optional fields.
void Puff(ParticleSystem* particles) {
  if (particles) particles->Emit(particles->burst);
}

}  // namespace

void Player::Describe(Fields<Player>& fields) {
  fields.Optional("playerRefId", &Player::playerRefId)
      .Optional("lastWeaponDataId", &Player::lastSelectedWeapon)
      .Optional("respawnUndieTime", &Player::respawnUndieTime)
      .Required("playerSkin", &Player::playerSkin)
      .Required("levelDestroyer", &Player::levelDestroyer)
      .Optional("trails", &Player::trails)
      .Optional("headsEffects", &Player::headsEffects)
      .Optional("effectsOnHeads", &Player::effectsOnHeads)
      .Optional("headSpriteSpecial1", &Player::headSpriteSpecial1)
      .Optional("headSpriteSpecial2", &Player::headSpriteSpecial2)
      .Optional("dashEffect", &Player::dashEffect)
      .Optional("jumpEffect", &Player::jumpEffect)
      .Optional("undieEffect", &Player::undieEffect)
      .Optional("undieEndEffect", &Player::undieEndEffect)
      .Optional("deathEffect", &Player::deathEffect)
      .Required("swordObject", &Player::swordObject)
      .Required("swordTracer", &Player::swordTracer)
      .Required("axeObject", &Player::axeObject)
      .Required("bombObject", &Player::bombObject)
      .Required("bonusSpriteRenderer", &Player::bonusSpriteRenderer)
      .Required("bowSprite", &Player::bowSprite)
      .Required("shieldSprite", &Player::shieldSprite)
      .Required("arrow", &Player::arrow)
      .Required("axe", &Player::axe)
      .Required("game", &Player::game)
      .Required("camera", &Player::camera)
      .Required("level", &Player::level)
      .Required("gameData", &Player::gameData);
}

void Player::OnCreated() {
  // Must come first, since SetPhysicsData writes to the body.
  body = GetComponent<Rigidbody2D>();
  SetPhysicsData();
}

void Player::Start() {
  Hub::Subscribe(this);
  if (ProfileLoaded()) Initialize();
}

void Player::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::ProfileLoaded: return Initialize();
    case Message::ToBattle:
    // Clearing the flag lets the next dash that runs its full length broadcast Movement again.
    case Message::ToHangar: hasFirstMove = false; return SetVisible(deathEffect, false);
    case Message::SetPage:
      if (const Page page = parameters.Get<Page>(); page == Page::Main || page == Page::Base)
        SetVisible(deathEffect, false);
      return;
    case Message::SkinSet:
      // A dead hero keeps his death sprite; Initialize puts on the worn skin when he revives.
      if (!IsDead()) ShowSkin(parameters.Get<ReferenceUnitHero>());
      return;
    case Message::PauseGame: canMove = !parameters.Get<bool>(); return;
    case Message::RespawnRequest: return Revive();
    default: return;
  }
}

// Runs when the profile is loaded and at the end of Revive, so it must undo what a death leaves
// behind: the death type, the spent power, the sprite and the changed gravity.
void Player::Initialize() {
  deathType.reset();
  currentPower = kFullPower;
  ActivateBonus(WeaponHeroType::None);
  ShowSkin(WornSkin());
  SetPhysicsData();
}

void Player::SetPhysicsData() {
  auto* record = GetRef<ReferencePlayerHero>(ReferenceType::Players, playerRefId);
  // Without a record the earlier tuning and the body's values stay as they are.
  if (!record) return;
  tuning = SharedFrom(record);
  // Also ends the heavy gravity that Die sets and the zero gravity of a flight that was cut short.
  body->gravityScale = tuning->gravityScale;
  body->drag = tuning->linearDrag;
  cameraCamMove = false;
}

void Player::ShowSkin(const ReferenceUnitHero* skin) {
  if (!skin) return;
  playerSkin->sprite = skin->unitSprite;
  SetTrail(skin->galleryId);
  SetEffect(skin->galleryId);
}

void Player::SetTrail(int number) {
  // A number outside the list switches them all off.
  for (int i = 0; i < std::ssize(trails); ++i) trails[i]->SetActive(i == number);
}

void Player::SetEffect(int number) {
  // headsEffects maps a skin to an index in effectsOnHeads: if entry 3 holds 1, skin 3 shows
  // effect 1. Here -1 matches nothing and hides them all.
  const int wanted = number >= 0 && number < std::ssize(headsEffects) ? headsEffects[number] : -1;
  for (int i = 0; i < std::ssize(effectsOnHeads); ++i) SetVisible(effectsOnHeads[i], i == wanted);
}

bool Player::ShowsSpecialHead() const {
  const Shared<Sprite>& shown = playerSkin->sprite;
  // The first test keeps an absent sprite from matching a special head that was left unset.
  return shown && (shown == headSpriteSpecial1 || shown == headSpriteSpecial2);
}

// Starts the slow refill when it has to say no.
bool Player::HasPower() {
  // The comparison is strict: with 25 left and a cost of 25 the move is refused, so a move cannot
  // empty the bar.
  if (currentPower - tuning->powerCostPerOneMove > 0) return true;
  if (!powerBarUpdater) powerBarUpdater = StartRoutine(PowerBarUpdater());
  return false;
}

Routine Player::PowerBarUpdater() {
  co_await Seconds(0.1);
  while (currentPower < kFullPower) {
    // Capped, so the last step lands exactly on full and ends the loop.
    currentPower = std::min(currentPower + tuning->powerBarRestoringSpeed * kRefillStep, kFullPower);
    co_await Seconds(kRefillStep);
  }
}

void Player::FillPower() {
  // Read before the refill, as it tells whether he landed without the power for another move. The
  // routine that HasPower may start here ends after its first wait if the bar is still full by
  // then.
  if (!HasPower()) AchievementManager::IncrementAchievement(GoogleData::kLucky);
  currentPower = kFullPower;
}

void Player::PerformMovement() {
  if (!HasPower() || !canMove) return;
  // Saved before the vertical speed is cleared below; StartFlying gives it back when the flight
  // ends.
  previousVelocityY = body->velocity.y;
  jumping.Stop();
  if (!IsDead()) {
    // Revive brings him back above this point.
    lastJumpPosition = Owner()->Position();
    cameraCamMove = true;
    currentPower = std::max(currentPower - tuning->powerCostPerOneMove, 0.f);
    // Comes before the dash, so a thrown weapon gets the horizontal speed he had until now.
    OnMovementActivateBonus();
    body->velocity.y = 0;
    Puff(dashEffect);
    movement.Stop();
    movement = StartRoutine(StartMovement(true, false));
  }
  flying.Stop();
  flying = StartRoutine(StartFlying());
}

void Player::ThrowBack(bool isByBombEnemy) {
  if (IsDead()) return;
  movement.Stop();
  // Cleared so that he starts back from rest instead of merely losing some of his dash.
  body->velocity.x = 0;
  movement = StartRoutine(StartMovement(false, isByBombEnemy));
}

void Player::OnHitEnemyInFront(bool isBomber) {
  ThrowBack(isBomber);
  Play(SoundType::HitEnemy);
  camera->Shake(false);
}

Routine Player::StartMovement(bool isForvard, bool isByBombEnemy) {
  Vibrate(10);
  float speed = tuning->jumpSpeed;
  // With a jumpSpeed of 14 a bomber throws him back at 10 and another enemy at 7, while a shield
  // holds him in place.
  if (!isForvard) speed *= currentBonus == WeaponHeroType::Shield ? 0 : isByBombEnemy ? 1 / -1.4f : -0.5f;
  // The limit is tested with the full jumpSpeed in both directions. Beyond it the speed stays as
  // it is and is not clipped.
  if (body->velocity.x + tuning->jumpSpeed <= tuning->maximumSpeed) body->velocity.x += speed;
  movingForvard = true;
  // Undoes the squash of a hop that PerformMovement stopped halfway.
  Squash(0);
  Play(SoundType::Move);
  // A throw back leaves no positive speed and so earns no point.
  if (body->velocity.x > 0) game->AddPoints(1);

  // Counted in physics steps, so that a dash is equally long at every frame rate.
  const int steps = RoundToInt(tuning->jumpMovementDuration / Time::PhysicsDelta());
  for (int step = 0; step < steps; ++step) co_await PhysicsStep();
  movingForvard = false;
  body->velocity.x = 0;
  // A dash that the next one replaces does not get this far, so the message waits for the first
  // that runs its full length.
  if (!std::exchange(hasFirstMove, true)) Hub::Broadcast(Message::Movement);
}

Routine Player::StartFlying() {
  // If this routine is stopped midway, gravity stays at 0. Whoever stops it must start another or
  // set the gravity: PerformMovement does the first, Die the second, and Revive leaves it to
  // Initialize.
  body->gravityScale = 0;
  co_await Seconds(tuning->jumpFlightDuration);
  body->gravityScale = tuning->gravityScale;
  // A rise of 6 or a fall of -4 goes on where the dash broke it off, unless the sum would exceed
  // maximumJumpForce.
  if (body->velocity.y + previousVelocityY <= tuning->maximumJumpForce) body->velocity.y += previousVelocityY;
}

void Player::Touch(const Collision2D& collision) {
  if (IsDead() || !game || !ProfileLoaded()) return;
  const std::string& tag = collision.other.Owner()->tag;
  const bool isGround = tag == "Island" || tag == "Tower" || tag == "FallingBricks";
  if (!isGround && tag != "Chest" && tag != "Enemy") return;
  FillPower();
  standingHeight = Owner()->Position().y;
  // Ground and chests make him hop whatever the side of the contact, but an enemy must be beneath
  // him.
  bool hops = tag != "Enemy";
  if (!hops) Vibrate(60);
  for (const ContactPoint2D& contact : collision.contacts) {
    hops |= contact.normal.x == 0 && contact.normal.y > 0;
    // A wall met during a dash gives an immediate jump. Exchanging the flag limits this to one a
    // dash, however many contacts arrive.
    const bool isWall = isGround && contact.normal.x < 0 && contact.normal.y == 0;
    if (isWall && std::exchange(movingForvard, false)) Jump();
  }
  if (hops && !jumping) jumping = StartRoutine(StartJumping());
}

// From 0, upright, to 1. He bulges by half of what he loses in height.
void Player::Squash(float depth) {
  // With a finalScaleCoefficent of 0.8, depth 1 gives a height of 0.8 and a width of 1.1. Depth 0
  // restores the upright shape exactly.
  const float height = glm::mix(1.f, tuning->finalScaleCoefficent, depth);
  playerSkin->Owner()->SetLocalScale({1 + (1 - height) / 2, height, 1});
  playerSkin->Owner()->SetLocalPosition({0, tuning->finalPositionCoefficent * depth, 0});
}

Routine Player::StartJumping() {
  const float half = tuning->jumpDelay / 2;
  // With a jumpDelay of 0.2 he sinks for 0.1 seconds, leaves the ground at the lowest point and
  // straightens for another 0.1.
  co_await Over(half, [this](float progress, float) { Squash(progress); });
  Jump();
  co_await Over(half, [this](float progress, float) { Squash(1 - progress); });
}

void Player::Jump() {
  Play(SoundType::Jump);
  swordTracer->SetActive(false);
  // A jumpForce of 8 at speed 5 under a limit of 12 adds nothing, which keeps the wall jump and
  // the hop from piling up beyond the limit.
  if (body->velocity.y + tuning->jumpForce > tuning->maximumJumpForce) return;
  body->velocity.y += tuning->jumpForce;
  Puff(jumpEffect);
}

void Player::OnEnemyDidLandedOnHead() {
  // A special head protects him from this death, but not from the others.
  if (IsDead() || IsImmune() || ShowsSpecialHead()) return;
  body->velocity = {0, -10};
  Die(DeathType::Splash);
}

void Player::OnHitByBombExplosion() {
  if (IsDead() || IsImmune()) return;
  AchievementManager::IncrementAchievement(GoogleData::kDesperate);
  AchievementManager::IncrementAchievement(GoogleData::kLame);
  Tumble(5, -kFastestSpin);
  Die(DeathType::Bang);
}

void Player::OnHitByMill() {
  if (IsDead() || IsImmune()) return;
  Tumble(-10, -kFastestSpin);
  Die(DeathType::HitMill);
}

void Player::OnEnemyDidHitWithAxe() {
  if (IsDead() || IsImmune()) return;
  // The shield takes one hit and is gone; the stored last weapon stays as it was.
  if (currentBonus == WeaponHeroType::Shield) return ApplyBonus(WeaponHeroType::None, false);
  Tumble(-5, 360);
  Die(DeathType::EnemyHit);
}

void Player::Tumble(float verticalSpeed, float leastSpin) {
  body->velocity = {0, verticalSpeed};
  // The spin has no effect while rotation is frozen; Revive freezes it again. A negative leastSpin
  // allows both directions, while 360 gives at least that speed in one.
  body->freezeRotation = false;
  body->angularVelocity = Random::Range(leastSpin, kFastestSpin);
}

void Player::Die(DeathType type) {
  if (IsDead()) return;
  // Set before the rest, so whatever the lines below call already finds him dead.
  deathType = type;
  // The dash, the flight, the undie timer and a sword swing all break off before their closing
  // lines. The lines from here to Squash do that work for them.
  StopAllRoutines();
  movingForvard = false;
  timeToUndie = 0;
  SetVisible(undieEffect, false);
  EndSwing();
  Squash(0);

  VibratePulses({500, 300, 100});
  level->SpawnBlood(Owner()->Position());
  // Keeps the land from being cleared away while he is down; Revive turns it on again.
  levelDestroyer->SetActive(false);
  body->gravityScale = 10;
  if (const ReferenceUnitHero* skin = WornSkin()) {
    const bool flies = type == DeathType::Fly || type == DeathType::Bang;
    playerSkin->sprite = flies ? skin->unitDeadFlySprite : skin->unitDeadSplashSprite;
  }
  OnPlayerDeath();
  SetVisible(deathEffect, true);
  if (type != DeathType::Fly) camera->Shake(true);
  camera->OnPlayerDeath();
  Play(SoundType::PlayerDeath);
}

void Player::Revive() {
  undieTimer.Stop();
  undieTimer = StartRoutine(UndieTimer());
  game->SetAfterRespawn(true);
  // A death during a pause closes the settings without ending that pause.
  canMove = true;

  body->freezeRotation = true;
  body->angularVelocity = previousVelocityY = 0;
  body->velocity = Vec2(0);
  flying.Stop();
  Owner()->SetRotation({});
  // Ten units above the last jump and five above the point broadcast below, where LevelController
  // lays the island.
  Owner()->SetPosition({lastJumpPosition.x, lastJumpPosition.y + 10, 0});
  // Must follow the change of position, or the trails would stretch from the place of death to
  // here.
  for (TrailRenderer* trail : Owner()->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
  levelDestroyer->SetActive(true);
  Hub::Broadcast(Message::Respawn, {Vec2(lastJumpPosition.x, lastJumpPosition.y + 5)});

  Initialize();
  // Initialize has already taken the weapon away; this call also stores None as the last selected
  // one.
  ApplyBonus(WeaponHeroType::None, true);
}

Routine Player::UndieTimer() {
  SetVisible(undieEffect, true);
  // The count is a member so that Die can set it to zero. A respawnUndieTime of 3 waits three
  // times one second, and the end effect plays only if no death stops the routine first.
  for (timeToUndie = respawnUndieTime; timeToUndie > 0; --timeToUndie) co_await Seconds(1);
  SetVisible(undieEffect, false);
  if (undieEndEffect) undieEndEffect->Play();
}

void Player::ApplyBonus(WeaponHeroType bonusType, bool fromStart) {
  if (bonusType != WeaponHeroType::None) {
    const auto news = std::make_shared<ReferenceRewardUniversal>();
    // Icon and text key are built from the enum's name: Sword gives UI/Icons/Weapons/Sword and
    // sword.name. Renaming a value therefore needs matching assets and texts.
    news->icon = "UI/Icons/Weapons/" + NameOf(bonusType);
    news->textRight = ToLower(NameOf(bonusType)) + ".name";
    Hub::Send(Message::InformerShow, {Page::NewThing, news});
  }
  ActivateBonus(bonusType);
  if (fromStart) lastSelectedWeapon.Set(static_cast<int64_t>(bonusType));
}

void Player::ActivateBonus(WeaponHeroType type) {
  currentBonus = type;
  // A new bow counts its moves from zero.
  tapBonusCounter = 0;
  swordObject->SetActive(type == WeaponHeroType::Sword);
  axeObject->SetActive(type == WeaponHeroType::Axe);
  bombObject->SetActive(type == WeaponHeroType::Bomb);
  bonusSpriteRenderer->sprite = type == WeaponHeroType::Shield ? shieldSprite
                                : type == WeaponHeroType::Bow  ? bowSprite
                                                               : nullptr;
}

void Player::OnMovementActivateBonus() {
  ++tapBonusCounter;
  const int tapRate = gameData->throwingWeapons.arrowLaunchTapRate;
  if (currentBonus == WeaponHeroType::Axe) {
    Throw(axe);
    Play(SoundType::AxeThrow);
  } else if (currentBonus == WeaponHeroType::Bow && tapRate > 0 && tapBonusCounter % tapRate == 0) {
    Throw(arrow);
    Play(SoundType::BowShot);
  }
}

void Player::Throw(const Template& weapon) {
  Instantiate(weapon, Owner()->Position(), {})
      ->GetComponent<ThrowingWeapon>()
      ->Initialize(currentBonus, body->velocity.x, gameData->throwingWeapons);
}

void Player::OnBonusCollidedEnemy(Enemy& enemy) {
  if (currentBonus != WeaponHeroType::Sword || IsDead()) return;
  AchievementManager::IncrementAchievement(AchievementType::SwordEnemies);
  enemy.OnHitByPlayerSword();
  Play(SoundType::SwordHit);
  StartRoutine(SwingSword(0.2f, -360));
}

Routine Player::SwingSword(float rotationTime, float finalAngle) {
  swordTracer->SetActive(true);
  // The references stay valid through the wait, because the parameters live in the frame of this
  // routine.
  co_await Over(rotationTime, [&](float progress, float) {
    swordObject->SetLocalEuler({0, 0, finalAngle * progress});
  });
  EndSwing();
}

void Player::EndSwing() const {
  swordTracer->SetActive(false);
  swordObject->SetLocalRotation({});
}

void BonusItem::Describe(Fields<BonusItem>& fields) { fields.Required("hero", &BonusItem::hero); }

void BonusItem::OnTriggerEnter(Collider2D& other) {
  SceneObject* met = other.Owner();
  if (Enemy* enemy = met->tag == "Enemy" ? met->GetComponentInParents<Enemy>() : nullptr) {
    // The sword strikes first. If that kills the enemy, the isDead test below spares the hero the
    // counterblow.
    hero->OnBonusCollidedEnemy(*enemy);
    if (!enemy->isAttacking || enemy->isDead) return;
    hero->OnEnemyDidHitWithAxe();
    enemy->AskForEmotion(EnemyEmotionType::PlayerDeath, 20);
  } else if (met->tag == "DeathZone") {
    hero->OnTriggeredDeathZone();
  } else if (met->tag == "FriendIndicator" && met->Parent() && !met->Parent()->Doomed()) {
    hero->level->SpawnCollectedCoins(CoinSource::Chest, Owner()->Position());
    Destroy(met->Parent());
  }
}

void DeathTrigger::Describe(Fields<DeathTrigger>& fields) { fields.Required("hero", &DeathTrigger::hero); }

void DeathTrigger::Start() {
  // Die raises this signal once a death, as a repeated call to it returns early.
  hero->OnPlayerDeath.Add(this, [this] { isPlayerDead = true; });
}

}  // namespace Qavo::Hero
