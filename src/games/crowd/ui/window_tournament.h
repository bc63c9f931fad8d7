#pragma once

#include "games/crowd/ui/transform_mapper.h"
#include "ui/window.h"

namespace Qavo::Crowd {

// The tournaments' tables, their prizes and the time left.
class WindowTournament : public Window {
 public:
  static void Describe(Fields<WindowTournament>& fields);

  std::vector<TransformMapper> placers;
  Handle<SceneObject> rootRewards;
  std::string dataRewardsId;
  Handle<Text> timer;

 private:
  void AfterShow(const Parameters& parameters) override;
  void CreateRewardRows();

  ItemList<ItemRewardPlace> items;
};

// Pays the prize of [DataTop], a tournament that has ended.
class WindowTournamentReward : public Window {
 public:
  static void Describe(Fields<WindowTournamentReward>& fields);

  void Init() override;
  // Backing out takes the prize too: left unpaid, it would keep the next one from being awarded.
  void Close(float timeout = -1) override;

  Handle<Text> tournamentText, placeText, rewardText;
  Handle<Image> imageMain, imageShadow;
  Handle<Button> okButton;
  std::vector<Color> mainColors, shadowColors;  // by place; the last stands for all below it

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateInfo();
  void Pay();

  Handle<DataTop> dataTop;
  Handle<ReferenceRewardPlace> reward;
};

// Shows [DataTop, places climbed as an int64_t]: the table scrolls past the player's row up to its new place.
class WindowPlaceInformer : public Window {
 public:
  static void Describe(Fields<WindowPlaceInformer>& fields);

  Handle<SceneObject> parent;
  Handle<ScrollView> scroll;
  Handle<SceneObject> itemParent;  // holds the player's row while the table moves
  float minSpeed = 0.05f;          // scroll ranges a second
  float lerpSpeed = 0.00025f;      // and the same for each pixel still to go
  Handle<Text> caption;
  std::string dataRewardsId;

 private:
  void AfterShow(const Parameters& parameters) override;
  void Draw();
  void AddFillerRows();
  Routine Climb(size_t ownIndex);

  Handle<DataTop> dataTop;
  Handle<ReferenceRewardsPlace> reward;
  int64_t delta = 0;
  ItemList<ItemTop> items;
};

}  // namespace Qavo::Crowd
