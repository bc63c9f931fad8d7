/*
 * Turns the hero's contact with chests and coins into flying coins and, for a chest, a weapon
 * bonus. Chest and Coin ask the level to spawn collected coins, and each of those runs one routine
 * from its bounce to the purse, where it adds its single coin. A chest hops on its contacts with
 * land and enemies until it is opened, which can happen once.
 */
#include "games/hero/scene/loot.h"

#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/sound_controller.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

namespace {

constexpr std::string_view kChestOpenAnimationName = "Chest_1_Drop";

}  // namespace

void Chest::Describe(Fields<Chest>& fields) { fields.Optional("chestAnimator", &Chest::chestAnimator); }

void Chest::Start() {
  stage = Stage::Here();
  // Drawn once at the start, so the bonus is settled before the chest opens. The cast needs 0 to 4
  // to be values of the enum.
  bonus = static_cast<WeaponHeroType>(RandomInt(0, 4));
}

void Chest::OnCollisionEnter(const Collision2D& collision) {
  const std::string& tag = collision.other.Owner()->tag;
  if (tag == "Island" || tag == "FallingBricks" || tag == "Enemy") {
    // One hop routine at a time; contacts made while it runs start nothing.
    if (!jumping) jumping = StartRoutine(JumpController());
  } else if (tag == "Player") {
    Player* hero = stage.hero;
    // A contact counts as frontal if its normal points exactly along positive x. The chest is then
    // shoved that way, and the hero is told before Open sets isOpened.
    if (std::ranges::any_of(collision.contacts, [](const ContactPoint2D& contact) {
          return contact.normal.x > 0 && contact.normal.y == 0;
        })) {
      GetComponent<Rigidbody2D>()->velocity.x += 10;
      if (!isOpened) hero->OnHitChestInFront();
    }
    if (!hero->IsDead()) Open();
  }
}

void Chest::Hop(float factor) const {
  // Checked at the hop itself, because the chest may be opened during the waits in JumpController.
  if (!isOpened) GetComponent<Rigidbody2D>()->velocity.y += stage.data->chest.jumpForce * factor;
}

// Two small hops and one big one take turns.
Routine Chest::JumpController() {
  co_await Seconds(stage.data->chest.jumpDelay);
  // With a jumpForce of 10 one run adds 7 twice, 0.3 seconds apart, and the next adds 10 once.
  if (!isBigJump) {
    Hop(0.7f);
    co_await Seconds(0.3);
  }
  Hop(isBigJump ? 1 : 0.7f);
  isBigJump = !isBigJump;
}

void Chest::Open() {
  if (std::exchange(isOpened, true)) return;
  chestAnimator->Play(kChestOpenAnimationName);
  if (const auto clip = chestAnimator->FindClip(kChestOpenAnimationName)) {
    // The collider takes its new shape once the opening clip has run its length.
    After(clip->length, [this] {
      auto* box = GetComponent<BoxCollider2D>();
      box->size = {2.2f, 0.75f};
      box->offset = {-0.18f, -0.87f};
    });
  }
  stage.level->SpawnCollectedCoins(CoinSource::Chest, Owner()->Position());
  // False keeps this weapon from being stored as the last selected one.
  stage.hero->ApplyBonus(bonus, false);
  Play(SoundType::OpenChest);
  AchievementManager::IncrementAchievement(AchievementType::MapChest);
  Owner()->SetLayer("PlayerIgnore");
}

void Coin::OnTriggerEnter(Collider2D& other) {
  // Two of the hero's colliders may arrive in one step.
  if (other.Owner()->tag != "Player" || Owner()->Doomed()) return;
  Stage::Here().level->SpawnCollectedCoins(CoinSource::Coin, Owner()->Position());
  Play(SoundType::CollectCoin);
  Destroy(Owner());
}

Routine CollectedCoin::Collect() {
  const Stage stage = Stage::Here();
  const CollectedCoinsData data = stage.data->collectedCoins;
  const Handle<SceneObject> holder = stage.camera->coinHolderTransform;
  const Handle body = GetComponent<Rigidbody2D>();
  body->gravityScale = data.gravityScale;
  body->velocity = {Random::Range(-5.f, 5.f), Random::Range(5.f, 10.f)};
  body->angularVelocity = Random::Range(-700.f, 700.f);
  co_await Seconds(data.timeBeforeCollectEffect * Random::Range(0.7f, 1.3f));

  body->gravityScale = 0;
  // As a trigger the coin passes through land on its way instead of being stopped by it.
  GetComponent<EdgeCollider2D>()->isTrigger = true;
  for (;;) {
    const Vec2 way = holder->Position() - Owner()->Position();
    // Height alone decides arrival, whatever distance is left along x.
    if (std::abs(way.y) <= 1) break;
    // Worked out anew at each physics step, since the holder may move. A way of (6, 4) gives a
    // velocity of (18, 12), and (2, 4) gives (14, 28), so the coin speeds up once it is nearly in
    // line.
    body->velocity = way * (std::abs(way.x) < 3 ? 7.f : 3.f);
    co_await PhysicsStep();
  }
  Play(SoundType::CoinFlyoutFinished);
  stage.game->AddCoins(1, true, false);
  Destroy(Owner());
}

}  // namespace Qavo::Hero
