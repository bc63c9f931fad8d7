#pragma once

#include "games/farm/ui/window_farm.h"

namespace Qavo::Farm {

// The end of a season, in two windows of this class: the market, which starts the harvest, and with
// `nextSeason` the one that ends it.
class WindowMarket : public WindowFarm {
 public:
  static void Describe(Fields<WindowMarket>& fields);
  void Init() override;

  Handle<Button> btnMarket;
  Handle<Text> title, buttonText;
  Handle<Text> text1, text2, text3;  // description, requirement, timer caption
  Handle<Text> value1, value2, value3,
      value4;  // seeds, their bonus, time left, seeds of the next-season window
  Handle<SceneObject> imagesRectLocked, imagesRectUnlocked;
  bool nextSeason = false;

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  bool IsOpen() const;
  void UpdateTimer();
  void CheckToMarket();

  int64_t opened = 0;  // filled slots when it was shown
};

// Counts up the bonus that the seeds give in the new season.
class WindowNewSeasonBonus : public WindowCounting {
 public:
  static void Describe(Fields<WindowNewSeasonBonus>& fields);

  int soundMarket = -1;

 private:
  void AfterShow(const Parameters& parameters) override;
};

class WindowSeedsInfo : public WindowFarm {
 public:
  static void Describe(Fields<WindowSeedsInfo>& fields);

  Handle<Text> value1, value2;  // the bonus of one seed, and of all

 private:
  void AfterShow(const Parameters& parameters) override;
};

// A row for each of `keys`.
class WindowStat : public WindowFarm {
 public:
  static void Describe(Fields<WindowStat>& fields);

  Handle<Text> subtitle;
  std::vector<Handle<Text>> labels, values;
  std::vector<std::string> keys;

 private:
  void AfterShow(const Parameters& parameters) override;
};

}  // namespace Qavo::Farm
