/*
 * Runs the tower whose blocks each grant a weapon. Levels count from 1, so level n is
 * `towerBlocks[n - 1]`. Choosing a block stores the choice, arms the hero, moves him to its height
 * and lights that block alone. An improvement raises a new block under the roof, then hands its
 * weapon over by the same path and restarts the finger hint. Raisings queue behind one another.
 */
#include "games/hero/scene/tower.h"

#include "engine/platform/settings_store.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/games_service.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/sound_controller.h"
#include "ui/ui_base.h"

namespace Qavo::Hero {

namespace {

constexpr float kBlockHeight = 4.2f;
const Vec3 kMove{0, 4, -0.2f};  // the rise of a new block

}  // namespace

void TowerLevel::Describe(Fields<TowerLevel>& fields) {
  fields.Required("towerLevel", &TowerLevel::towerLevel)
      .Required("bonusForCurrentLevel", &TowerLevel::bonusForCurrentLevel)
      .Required("torchEffect", &TowerLevel::torchEffect)
      .Required("lightEffect", &TowerLevel::lightEffect)
      .Optional("bonusEffect", &TowerLevel::bonusEffect)
      .Optional("bonusTurnedOff", &TowerLevel::bonusTurnedOff)
      .Required("tower", &TowerLevel::tower);
}

void TowerLevel::OnClickThisLevel() {
  SettingsStore::SetInt("lastTowerLevel", towerLevel);
  Player* hero = tower->hero;
  hero->ApplyBonus(bonusForCurrentLevel, true);
  const Vec3 at = hero->Owner()->Position();
  hero->Owner()->SetPosition({at.x, Owner()->Position().y, at.z});
  // Speed left over from before the move would carry him off the spot he was just put on.
  hero->body->velocity = Vec2(0);
  // Everything goes dark before this block is lit, so a block chosen earlier does not stay lit
  // beside it.
  tower->DeactivateAllVisually();
  ActivateVisually();
  ++touchesCount;
}

void TowerLevel::Light(bool lit) {
  // A fade still running would go on writing the light's alpha after the block has been switched.
  lighting.Stop();
  torchEffect->SetActive(lit);
  SetVisible(lightEffect, lit);
  SetVisible(bonusEffect, lit);
  SetVisible(bonusTurnedOff, !lit);
}

void TowerLevel::ActivateVisually() {
  Light(true);
  lighting = StartRoutine(FadeInLight());
}

void TowerLevel::DeactivateVisually() { Light(false); }

Routine TowerLevel::FadeInLight() {
  // The fade starts from full transparency, since Light has just made the effect visible.
  lightEffect->color = Color().WithAlpha(0);
  co_await Over(0.5f, [this](float progress, float) { lightEffect->color.a = progress; });
}

void Tower::Describe(Fields<Tower>& fields) {
  fields.Required("towerBlocks", &Tower::towerBlocks)
      .Required("towerTop", &Tower::towerTop)
      .Required("islandPatterns", &Tower::islandPatterns)
      .Optional("buildEffect", &Tower::buildEffect)
      .Optional("towersDataId", &Tower::towerData)
      .Optional("lastWeaponDataId", &Tower::lastSelectedWeapon)
      .Required("hero", &Tower::hero)
      .Required("camera", &Tower::camera)
      .Required("level", &Tower::level);
}

int Tower::Level() const {
  // The stored level is capped by the blocks that exist: a record of 7 with 5 blocks gives 5.
  // Without a record the tower has level 0.
  return towerData ? static_cast<int>(std::min(towerData->level, std::ssize(towerBlocks))) : 0;
}

void Tower::SetTowerLevel(int level) {
  InstantlySetHeightAccordingToLevel(level);
  RestartHint();
}

void Tower::InstantlySetHeightAccordingToLevel(int level) {
  for (int i = 0; i < level; ++i) {
    towerBlocks[i]->Owner()->SetActive(true);
    towerBlocks[i]->DeactivateVisually();
  }
  // The roof sits on the highest built block: level 3 puts it at 3 * 4.2 + 1.31 = 13.91. At level
  // 0 it is hidden.
  towerTop->SetLocalPosition({0, level * kBlockHeight + 1.31f, 0.1f});
  towerTop->SetActive(level > 0);
}

Routine Tower::TakeLastBonus() {
  int found = 0;
  // The search does not stop at a match, so when two built blocks carry the same weapon the higher
  // one wins. Blocks above the built level are not considered.
  for (int level = 1; level <= Level(); ++level) {
    if (static_cast<int64_t>(towerBlocks[level - 1]->bonusForCurrentLevel) == lastSelectedWeapon.Value())
      found = level;
  }
  co_await EndOfFrame();
  if (found == 0) co_return;
  GivePlayerBonus(found);
  Log::Error("Get bonus for level {}", found);
}

void Tower::GivePlayerBonus(int level) {
  towerBlocks[level - 1]->OnClickThisLevel();
  // This comes second because the click handler also moves the hero, keeping his old x; here he
  // gets his final place.
  PutPlayerOnTheTop(level);
}

void Tower::RestartHint() const { level->towerFinger->GetComponent<TowerFinger>()->StartJumping(*this); }

void Tower::PutPlayerOnTheTop(int level) const {
  // Level 3 gives a height of 2 * 4.2 + 2 = 10.4.
  hero->Owner()->SetPosition({2, (level - 1) * kBlockHeight + 2, 0});
}

void Tower::DeactivateAllVisually() {
  for (TowerLevel* block : towerBlocks) block->DeactivateVisually();
}

void Tower::ImproveLevel(int level) {
  AchievementManager::IncrementAchievement(AchievementType::BuildTower);
  Play(SoundType::TowerImprove);
  if (level <= 0 || level > std::ssize(towerBlocks) || level > towerData->GradeCount()) return;
  // A run that began now would be cut short by the move to the top and the preview.
  Hub::Send(Message::HidePanels, {true});
  // RaiseBlock has to read `raising` before this assignment replaces it, or it would wait for
  // itself instead of the block before it.
  raising = StartRoutine(RaiseBlock(level));
  camera->IncreazeCameraSizeOnTowerBuilding(level);
}

Routine Tower::RaiseBlock(int level) {
  // The roof can ride only one block at a time.
  const RoutineHandle before = raising;
  co_await before;

  SceneObject* block = towerBlocks[level - 1]->Owner();
  const Vec3 place = block->LocalPosition();
  // At progress 0 the block lies 4 below its place and 0.2 further along z; at 1 it is exactly
  // there. The roof is set from the block's new position, so the block must move first.
  const auto lift = [&](float progress, float) {
    block->SetLocalPosition(place - kMove * (1 - progress));
    towerTop->SetLocalPosition(block->LocalPosition() + Vec3(0, 4, -0.05f));
  };
  block->SetActive(true);
  towerBlocks[level - 1]->DeactivateVisually();
  towerTop->SetActive(true);
  // Puts block and roof at the starting point right away, so the block is not left at its final
  // place before the rise begins.
  lift(0, 0);
  Vibrate(400);
  PlayEffect(buildEffect, Owner()->ToWorldPoint(place));
  co_await Over(1, lift);
  co_await EndOfFrame();

  // Waits for the rise to finish, because the click handler reads the block's position to place
  // the hero.
  GivePlayerBonus(level);
  RestartHint();
  camera->ShowNewPattern(islandPatterns.at(level - 1), true);
}

void TowerFinger::StartJumping(const Tower& tower) {
  StopJumping();
  std::vector<Vec3> positions;
  for (const TowerLevel* block : tower.towerBlocks) {
    // Only built blocks get a stop, 5 to the left and 1 below. The positions are copied, so a
    // newly raised block joins in only when the hint is restarted.
    if (block->Owner()->Active()) positions.push_back(block->Owner()->Position() - Vec3(5, 1, 0));
  }
  Owner()->SetActive(!positions.empty());
  jumping = StartRoutine(Jump(std::move(positions)));
}

// Takes the list by value so that it lives as long as the routine, which loops until stopped. With
// 3 positions, turns 0 to 3 visit 0, 1, 2 and then 0 again.
Routine TowerFinger::Jump(std::vector<Vec3> positions) {
  for (size_t turn = 0;; ++turn) {
    Owner()->SetPosition(positions[turn % positions.size()]);
    co_await Seconds(0.4);
  }
}

}  // namespace Qavo::Hero
