#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Qavo::Hero {

// The places where a games service would be told of achievements, scores and sign-in. Play calls them at the
// right moments; none is bound to a service.

NAMED_ENUM(AchievementType, EarnPoints = 0, EarnCoins = 1, KillEnemies = 2, BombEnemies = 3, BowEnemies = 4,
           AxeEnemies = 5, SwordEnemies = 6, MapChest = 7, RetentionChest = 8, BuildTower = 9);

// The achievements that code names. The counted ones are listed in AchievementsData.
namespace GoogleData {
inline constexpr std::string_view kMaster = "achievement_master";
inline constexpr std::string_view kLucky = "achievement_lucky";
inline constexpr std::string_view kDesperate = "achievement_desperate";
inline constexpr std::string_view kLame = "achievement_lame";
inline constexpr std::string_view kBaldheaded = "achievement_baldheaded";
}  // namespace GoogleData

class AchievementManager : public Component, public virtual ISubscriber {
 public:
  std::string Description() const override { return "[AchievementManager]"; }
  // AchieveIncrement [int kind]
  void Reaction(Message message, const Parameters& parameters = {}) override;

  static void IncrementAchievement(AchievementType type, int stepsCount = 1);
  static void IncrementAchievement(std::string_view achievementId, int stepsCount = 1);
  static void OpenAchievementUI() {}

  // Where a binding would listen: identifier and steps.
  static Signal<std::string_view, int>& Incremented();

 private:
  void Start() override;
};

class LeaderboardManager : public Component, public virtual ISubscriber {
 public:
  std::string Description() const override { return "[AchievementManager]"; }
  void Reaction(Message, const Parameters& = {}) override {}

  static void ShowLeaderboard() {}
  static void TrackScore(int) {}

 private:
  void Start() override;
};

class SocialManager {
 public:
  static bool IsAuthenticated() { return false; }
  void LoginGoogle() {}
  void AuthenticationCallback(bool success) const;
};

namespace StaticNativeShare {

inline constexpr std::string_view kScreenshotName = "brisoldeScreenshot.png";
inline constexpr std::string_view kLastShareName = "share.json";

// Into the data folder. Without a display there is no picture.
void CapruteScreenshot();
void ShareScreenshotWithText(std::string_view text);

// A desktop has no share chooser, so what would go to it is written to kLastShareName in the data folder.
void Share(std::string_view shareText, const std::string& imagePath, std::string_view url,
           std::string_view subject);

}  // namespace StaticNativeShare

}  // namespace Qavo::Hero
