/*
 * Sends achievement steps out through a signal, and leaves screenshots and share requests as files
 * in the data folder. A message reaches Reaction, the kind is turned into the identifiers listed
 * in the scene's tuning, and each identifier goes out through Incremented. Sharing a screenshot
 * only records the picture's path, so the capture has to come first.
 */
#include "games/hero/scene/games_service.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/display.h"
#include "engine/render/frame_renderer.h"
#include "games/hero/scene/game_data.h"
#include "games/hero/scene/stage.h"
#include "ui/hub.h"

namespace Qavo::Hero {

void AchievementManager::Start() { Hub::Subscribe(this); }

void AchievementManager::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::AchieveIncrement)
    IncrementAchievement(static_cast<AchievementType>(Int(parameters)));
}

void AchievementManager::IncrementAchievement(AchievementType type, int stepsCount) {
  using A = AchievementsData;
  // The order must follow the values of AchievementType, since the kind is the index: BombEnemies
  // is 3 and picks killEnemiesBomb. A new kind needs its list at the matching place.
  static constexpr std::array kLists = {
      &A::earnPoints,     &A::earnCoins,        &A::killEnemies,  &A::killEnemiesBomb,   &A::killEnemiesBow,
      &A::killEnemiesAxe, &A::killEnemiesSword, &A::pickMapChest, &A::getRetentionChest, &A::buildTower};
  // A negative kind becomes a huge unsigned number, so the single size check below turns away both
  // ends of the range.
  const auto kind = static_cast<size_t>(type);
  // Any part of the play reports here, those made as the run goes too; the ids are the scene's tuning.
  const GameData* data = Stage::Here().data;
  if (!data || kind >= kLists.size()) return;
  for (const std::string& id : data->achievements.*kLists[kind]) IncrementAchievement(id, stepsCount);
}

void AchievementManager::IncrementAchievement(std::string_view achievementId, int stepsCount) {
  Incremented()(achievementId, stepsCount);
}

Signal<std::string_view, int>& AchievementManager::Incremented() {
  // Built on the first call and shared by all callers, so a listener can be added before any
  // AchievementManager exists.
  static Signal<std::string_view, int> signal;
  return signal;
}

void LeaderboardManager::Start() { Hub::Subscribe(this); }

void SocialManager::AuthenticationCallback(bool success) const {
  if (success) return Log::Info("SUCCESSFULL AUTHENTICATION");
  Log::Error("AUTHENTICATION IS NOT SUCCESSFULL");
}

namespace StaticNativeShare {

void CapruteScreenshot() {
  const std::string file = DataFolder::PathOf(kScreenshotName);
  // With no display open the capture is skipped and no error is logged.
  if (Display::IsOpen() && !FrameRenderer::Capture().SavePng(file))
    Log::Error("Cannot save the screenshot '{}'", file);
}

void ShareScreenshotWithText(std::string_view text) {
  Share(text, DataFolder::PathOf(kScreenshotName), "", "");
}

void Share(std::string_view shareText, const std::string& imagePath, std::string_view,
           std::string_view subject) {
  Json request;
  request.Set("stream", "file://" + imagePath);
  request.Set("type", "image/png");
  request.Set("text", shareText);
  request.Set("title", subject);
  Disk::Write(DataFolder::PathOf(kLastShareName), request.Dump(2));
}

}  // namespace StaticNativeShare

}  // namespace Qavo::Hero
