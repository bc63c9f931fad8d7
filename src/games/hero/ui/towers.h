/*
 * Declares the tower gallery: a strip window, its cells and the detail of one grade. Each class
 * holds its own TowerRecord, opened with kTowerId, and the grade passes between them as the
 * parameter of ItemClick.
 */
#pragma once

#include "games/hero/data/records.h"
#include "games/hero/ui/strip.h"

namespace Qavo::Hero {

// [grade, toggle group]
class ItemTower : public StripCell {
 public:
  static void Describe(Fields<ItemTower>& fields);

  void Initialize(const Parameters& parameters) override;

  Handle<Text> lvlCaption;

 private:
  void SendClick() override;
  void Refresh();

  TowerRecord allTowersData{kTowerId};
  // Set by Initialize, and null if no grade was passed.
  Handle<ReferenceTowerGradeHero> towerData;
};

// The price of one grade, and the button that builds it. [grade]
class ItemTowerInformer : public UIItem {
 public:
  static void Describe(Fields<ItemTowerInformer>& fields);

  void Init() override;
  void Initialize(const Parameters& parameters) override;
  // Expects Initialize to have run, since that sets up the watch on the tower.
  void UpdateItem(ReferenceTowerGradeHero* grade);

  Handle<Button> upgradeButton;
  Handle<Text> updateButtonCostText, unawailableCostCaptionText, aboutText;
  Handle<SceneObject> upgradedTextPlacer, priceArea;

 private:
  void Refresh();

  TowerRecord allTowersData{kTowerId};
  Handle<ReferenceTowerGradeHero> towerRef;
};

class WindowTowers : public StripWindow {
 public:
  static void Describe(Fields<WindowTowers>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void AfterShow(const Parameters& parameters) override;

  TowerRecord allTowersData{kTowerId};
  // Null until the first grade is clicked; later clicks reuse the same item.
  Handle<ItemTowerInformer> towerInformer;
};

}  // namespace Qavo::Hero
