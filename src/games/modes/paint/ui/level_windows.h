#pragma once

#include "core/references/price_kinds.h"
#include "engine/widgets/canvas.h"
#include "games/modes/paint/ui/level_road.h"
#include "ui/page_watch.h"
#include "ui/window.h"

namespace Qavo::Paint {

// Names the level that waits behind it.
class WindowMain : public Window {
 public:
  static void Describe(Fields<WindowMain>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> textLevel;
  Handle<Button> btnSelect, btnChest;
  Handle<SceneObject> whilePlayable, whenFinished;  // shown while a level is left, and once none is
  Handle<SceneObject> chestMark;                    // on the chest while the day's reward waits
  Handle<LevelRoad> road;

 private:
  // Escape opens the settings only from the main page itself, shown since an earlier frame: not from a dialog
  // over it, nor in the frame in which Escape closed one.
  void OnFrame() override;
  void Refresh();

  Hub::PageWatch basePage{Page::Base};
};

// Over a level in play. After a while it offers to skip the level for an ad. In the first level it shows how
// to play until the first roll, and then fades that away.
class WindowGameModeDaubry : public Window {
 public:
  static void Describe(Fields<WindowGameModeDaubry>& fields);

  void Init() override;

  Handle<Text> textLevel;
  Handle<Button> buttonSkip;
  Handle<SceneObject> startPosition, targetPosition;  // the button's hidden and shown places, beside it
  float timeToSkip = 15;                              // seconds
  Shared<ReferencePriceAds> priceSkipAds;
  Handle<CanvasGroup> help;
  float helpFade = 0.5f;  // seconds

 private:
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;
  void SlideIn();
  void Skip();
};

class WindowResultDaubry : public Window {
 public:
  static void Describe(Fields<WindowResultDaubry>& fields);

  void Init() override;

  Handle<Text> title1, valueMoves, valueTime;
  Handle<Button> buttonNext;
  Handle<LevelRoad> road;  // paints the level just finished
  Handle<Text> cheer;
  std::vector<std::string> cheers;  // keys, one a level in turn; the first also for a skipped level
  Shared<ReferencePriceAds> priceNext;
  std::string closeCountId = "resources.resultCloseCount";
  std::string adPeriodId = "longs.counter.adsOnEndSession";  // an ad at every N-th close; none with 0

 private:
  void AfterShow(const Parameters& parameters) override;
  // Enter or Space goes on as Next does.
  void OnFrame() override;
  void Next();
  void CountTowardsAd();
};

}  // namespace Qavo::Paint
