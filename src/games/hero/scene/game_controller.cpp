/*
 * Leads a run from the loaded profile to the reload that returns to the menu, and keeps score,
 * coins, skins and the tower's level in records. `Start` or the `ProfileLoaded` message leads to
 * `StartAfterProfileLoad`, which reads the records and takes the respawn or the usual way in.
 * After that the windows' messages arrive in `Reaction`, which hands them to the methods below.
 */
#include "games/hero/scene/game_controller.h"

#include "core/formats/number_format.h"
#include "engine/platform/settings_store.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/dressing.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"
#include "games/hero/scene/sound_controller.h"
#include "games/hero/scene/stage.h"
#include "games/hero/scene/tower.h"

namespace Qavo::Hero {

namespace {

constexpr float kCoinsTimer = 1;

// Reads a record, after carrying over what an older build kept of it.
template <class R>
auto Migrated(const R& record, std::string_view legacyKey) {
  // The old value is taken only when the record is there to receive it, so a read before the
  // profile is loaded leaves it for later.
  if (const auto old = record ? TakeLegacyValue(legacyKey) : std::nullopt) record.Set(*old);
  return record.Value();
}

}  // namespace

void GameController::Describe(Fields<GameController>& fields) {
  fields.Base<UIBase>()
      .Required("mainCamera", &GameController::mainCamera)
      .Required("tower", &GameController::tower)
      .Required("logo", &GameController::logo)
      .Required("hero", &GameController::hero)
      .Required("cameraController", &GameController::cameraController)
      .Required("level", &GameController::level)
      .Required("gameData", &GameController::gameData)
      .Optional("princessIslandPatern", &GameController::princessIslandPatern)
      .Optional("timesDataId", &GameController::timesPlayed)
      .Optional("hasTopDataId", &GameController::hasTop)
      .Optional("towersDataId", &GameController::dataTower)
      .Operation("TryImproveTower", &GameController::TryImproveTower)
      .Operation("UNLOCKAALL", &GameController::UnlockAll)
      .Operation("UNLOCKRANDOM", &GameController::UnlockRandom)
      .Operation("ResetTopScore", &GameController::ResetTopScore)
      .Operation("CountObjects", &GameController::CountObjects);
}

Handle<GameController> GameController::Instance() { return SceneInstance<GameController>(); }

Stage Stage::Here() {
  GameController* game = GameController::Instance();
  if (!game) return {};
  // The values fill `Stage` by position, so their order must match its members. Without a
  // controller the caller gets an empty stage.
  return {game, game->hero, game->level, game->cameraController, game->gameData};
}

// The scene's parts as the controller links them, for tools and tests, which stand outside the scene.
Handle<Player> Player::Instance() { return ScenePart(&GameController::hero); }
Handle<LevelController> LevelController::Instance() { return ScenePart(&GameController::level); }
Handle<Tower> Tower::Instance() { return ScenePart(&GameController::tower); }

Handle<CameraController> CameraController::Instance() {
  Handle<CameraController> found = ScenePart(&GameController::cameraController);
  if (!found) Log::Error("no camera in scene");
  return found;
}

Handle<GameData> GameData::Instance() {
  Handle<GameData> data = ScenePart(&GameController::gameData);
  if (!data) Log::Error("No object of type GameData found");
  return data;
}

void GameController::Start() {
  Hub::Subscribe(this);
  // After a reload of the scene the profile may already be loaded, so the start does not wait for
  // the message; otherwise `Reaction` makes it.
  if (ProfileLoaded()) StartAfterProfileLoad();
}

void GameController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::ProfileLoaded: SetAfterRespawn(false); return StartAfterProfileLoad();
    case Message::ToBattle:
      Hub::RequestPage(Page::Battle);
      // Lets the new run announce its record again (see `SetCurrentScore`).
      hasTop.Set(false);
      return logo->Move();
    case Message::ToHangar:
      RestartLevel();
      SetAfterRespawn(false);
      return hasTop.Set(false);
    case Message::Reload: return RestartLevel();
    case Message::SetPage: {
      const Page page = parameters.Get<Page>();
      // These three pages keep a skin that is being tried on; any other shows the worn one again.
      if (page != Page::Result && page != Page::Shop && page != Page::BattleContinue) ShowUnit(WornSkin());
      return;
    }
    case Message::RespawnRequest:
      // `StartAfterProfileLoad` branches on this flag, so it is set first.
      SetAfterRespawn(true);
      StartAfterProfileLoad();
      Hub::Broadcast(Message::ToBattle);
      return Hub::Broadcast(Message::RequestPage, {Page::Battle});
    case Message::SelectItem:
      if (parameters.Get<ReferenceType>() != ReferenceType::Seasons) return;
      Log::Info("Show season preview: {}", parameters.Get<int64_t>());
      return level->SetSeasonPreview(static_cast<int>(parameters.Get<int64_t>()));
    case Message::ReturnUnit: return ShowWornSkin();
    case Message::ItemClick:
      if (auto* skin = parameters.Get<DataUnitHero>()) {
        ShowUnit(skin->Reference());
        SetCurrent(skin);
      }
      return;
    case Message::CheckAddMoney: return CheckAddMoney(parameters);
    case Message::TowerBuild: return ImproveTowerLevel();
    default: return;
  }
}

void GameController::StartAfterProfileLoad() {
  timesPlayed.Set(TimesPlayed() + 1);
  ReloadData();
  // Skin 0 is granted on each start; `Unlock` does nothing if it is owned already.
  UnlockSkin(0);
  if (AfterRespawn()) {
    StartFromRespawn();
  } else {
    StartClassical();
  }
}

void GameController::ReloadData() {
  // The header reads the records themselves, so old values are carried over now.
  CurrentCoins();
  TopScore();
  if (Skins()) {
    TakeLegacySkins();
    ShowWornSkin();
    SetCurrentScore(0);
  }
  UpdateTowerData();
}

void GameController::StartFromRespawn() {
  tower->Owner()->SetActive(false);
  // Setting the tower's level has just restarted it.
  level->towerFinger->SetActive(false);
  StartClassical();
}

void GameController::StartClassical() {
  InitCombo();
  socialManager = {};
}

void GameController::RestartLevel() {
  Play(SoundType::ButtonClick);
  // The sounds outlive the scene, which makes no link to them (see `SoundController`).
  if (SoundController* sound = SoundController::Instance()) sound->musicSource->volume = 0.4f;
  Scene::Load(mainScene);
  ShowWornSkin();
  Hub::RequestPage(Page::Base);
}

// With a top score of 50, reaching 43 fires `On7pointsToRecord`, 50 sets no record, 51 vibrates
// and becomes the top, and 52 just raises it. The tests for 7 and 250 are exact, so a step of
// several points can pass over them.
void GameController::SetCurrentScore(int64_t score) {
  currentScore.Set(score);
  if (TopScore() - score == 7) On7pointsToRecord();
  if (score > TopScore()) {
    if (!HasTop()) {
      hasTop.Set(true);
      VibratePulses({100, 200, 500});
    }
    topScore.Set(score);
  }
  if (score == 250) AchievementManager::IncrementAchievement(GoogleData::kMaster);
}

int64_t GameController::TopScore() const { return Migrated(topScore, "SavedTopScore"); }
int64_t GameController::TimesPlayed() const { return TruncateToInt(Migrated(timesPlayed, "timesPlayed")); }
int64_t GameController::CurrentCoins() const { return TruncateToLong(Migrated(coins, "SavedCoinsCount")); }
bool GameController::AfterRespawn() const { return Migrated(afterRespawn, "gameAfterRespawn"); }

void GameController::AddCoins(int count, bool coinsInGame, bool withSound) {
  // Multiplied before both sums, so 10 coins become 30 or 40 in the session's count and in the
  // record. This holds for gifts as well.
  if (hero && hero->ShowsSpecialHead()) count *= RandomInt(3, 4);
  if (withSound) Play(SoundType::CoinFlyoutFinished);
  if (coinsInGame) coinsThisSession += count;
  // The sum stops at the type's limit instead of wrapping round.
  coins.Set(SaturatedSum(CurrentCoins(), count));
}

void GameController::SpendSomeCoins(int coinsToSpend) {
  // Too high a price takes nothing and is logged, but the caller is not told, so `TryImproveTower`
  // compares the price first.
  if (CurrentCoins() >= coinsToSpend) return coins.Set(CurrentCoins() - coinsToSpend);
  Log::Error("wanna spend {}, this is more than we have: {}", coinsToSpend, CurrentCoins());
}

// A gift is paid whole when it is announced, as its window spends it then; the coins that fly only show it.
void GameController::CheckAddMoney(const Parameters& parameters) {
  // Negative amounts and fractions below 1 add nothing; 2.7 pays 2.
  if (const int announced = TruncateToInt(parameters.Get<double>()); announced > 0)
    AddCoins(announced, false, false);
}

// Four coins come 0.25 seconds apart. Each goes through `AddCoins` on its own, so the special
// head's factor is drawn per coin. With an amount of 0 the loop body, and so the division, is not
// reached.
Routine GameController::GiveCoins(int amount) {
  for (int given = 0; given < amount; ++given) {
    AddCoins(1, false, true);
    co_await Seconds(kCoinsTimer / amount);
  }
}

void GameController::AddDeath() {
  // The streak grows on any page; in battle, the third death since `InitCombo` is the first to be
  // shown, with a count of 3.
  if (++killStreak > 2 && Hub::CurrentPage() == Page::Battle)
    Hub::Send(Message::InformerShow, {Page::ComboInfo, killStreak});
}

DataTowerHero* GameController::DataTower() {
  // Attached on access, as the record may be empty before the profile is loaded. `TryImproveTower`
  // passes here before it raises the level, so that `ImproveTowerLevel` hears of a changed item.
  if (dataTower) dataTower->OnChangedItem.AddOnce(this, &GameController::ImproveTowerLevel);
  return dataTower;
}

void GameController::UpdateTowerData() {
  if (!DataTower()) return;
  tower->SetTowerLevel(tower->Level());
  tower->UpdateLastBonus();
}

void GameController::TryImproveTower() {
  if (!DataTower() || dataTower->Max()) return Log::Error("maximum level reached");
  const double price = dataTower->CurrentGrade()->price->GetAmount(payer);
  // Compares the full price but pays its whole part: 99.5 needs 100 coins and costs 99.
  if (price > static_cast<double>(CurrentCoins())) return Log::Error("not enough coins");
  ImproveTower(TruncateToInt(price));
}

void GameController::ImproveTower(int price) {
  SpendSomeCoins(price);
  dataTower->SetLevel(dataTower->level + 1);
}

void GameController::ImproveTowerLevel() { tower->ImproveLevel(tower->Level()); }

void GameController::TakeLegacySkins() const {
  for (int number = 0; number < std::ssize(Skins()->Items()); ++number) {
    const std::string key = fmt::format("SkinNumber{}", number);
    // A missing key reads as 1, which stands for a skin not bought. Deleting the key after the
    // unlock keeps the next start from taking it again.
    if (SettingsStore::GetInt(key, 1) == 1) continue;
    Log::Info("{}  bought", key);
    UnlockSkin(number);
    SettingsStore::Delete(key);
  }
}

bool GameController::GetIsSkinUnlocked(int skinNumber) const {
  const DataUnitHero* skin = GetById(skinNumber);
  return skin && skin->bought;
}

void GameController::Unlock(DataUnitHero* skin) {
  // Sends on the first unlock alone, so repeated calls change nothing. Null is accepted, as
  // `GetById` gives it when there are no skins.
  if (skin && !std::exchange(skin->bought, true)) skin->Send();
}

void GameController::UnlockAll() {
  if (Skins()) std::ranges::for_each(Skins()->Records(), Unlock);
}

void GameController::SetPlayerTrail(int number) {
  hero->SetTrail(number);
  hero->SetEffect(number);
}

void GameController::ShowUnit(ReferenceUnitHero* unitReference) {
  Hub::Broadcast(Message::SkinSet, {unitReference});
}

void GameController::ShowWornSkin() {
  current = Skins() ? Skins()->Current() : nullptr;
  ShowUnit(WornSkin());
}

void GameController::SetCurrent(DataUnitHero* dataUnit) {
  // `current` changes even without a skin list; choosing the same skin again is not passed to the
  // list.
  if (std::exchange(current, dataUnit) != dataUnit && Skins()) Skins()->TrySetCurrent(dataUnit);
}

void GameController::ShowPrincessIsland() { cameraController->ShowNewPattern(princessIslandPatern, false); }

void GameController::CountObjects() {
  Log::Info("Objects: {}, components: {}, routines: {}", Scene::ObjectCount(),
            Scene::FindComponents<Component>(Inactive::Include).size(), Scene::RoutineCount());
}

}  // namespace Qavo::Hero
