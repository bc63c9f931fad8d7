#pragma once

#include "games/hero/data/records.h"
#include "ui/window.h"

namespace Qavo::Hero {

// The header: score, best score and coins. It is no window, and decides for itself when to show. The coins of
// a gift are counted in as they fly, though the record holds them all from the start.
class PanelStates : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelStates>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Makes the hero ignore taps, or obey them again.
  void StopMovement(bool isStop) { Hub::Send(Message::PauseGame, {isStop, false}); }

  Handle<SceneObject> curPointsPlace, bestPointsPlace;
  Handle<Text> curPoints, bestPoints, goldAmount;

 private:
  void Start() override;
  void ShowGold();

  int coinsInFlight = 0;
  LongRecord curPointsData{kScoreId};
  LongRecord bestPointsData{kBestScoreId};
  ResourceRecord goldAmountData{kGoldId};
};

// News shown over the present page by InformerShow [its page, content]. It never requests a page: it hides
// when its time is up, or with the next change of page.
class Informer : public Window {
 public:
  static void Describe(Fields<Informer>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;
  void Close(float timeout = -1) override;

  float showTime = 3;  // seconds

 protected:
  void AfterShow(const Parameters& parameters) override;

  int vibration = 0;  // milliseconds

 private:
  RoutineHandle hiding;
};

// A new weapon. [IPrice]
class PanelBonusItem : public Informer {
 public:
  static void Describe(Fields<PanelBonusItem>& fields);

  PanelBonusItem() {
    showTime = 2;
    vibration = 60;
  }

  Handle<Image> bonusIcon;
  Handle<Text> bonusName;

 private:
  void AfterShow(const Parameters& parameters) override;
};

// [int kills]
class PanelCombo : public Informer {
 public:
  static void Describe(Fields<PanelCombo>& fields);

  PanelCombo() { showTime = 9; }

  Handle<Text> comboValueText;

 private:
  void AfterShow(const Parameters& parameters) override;
};

// The captions of these two blink through a ClassesTextBlincker in their templates.
class PanelNewTop : public Informer {
 public:
  PanelNewTop() { vibration = 400; }
};

class PanelNewIsland : public Informer {};

}  // namespace Qavo::Hero
