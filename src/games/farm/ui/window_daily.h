/*
 * Declares the daily reward window and its cell. The window hands each cell a reward together with
 * the shared counter, and the cell works out from the two whether it is taken, next or still to
 * come.
 */
#pragma once

#include "core/data/data_offers.h"
#include "games/farm/ui/window_farm.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

// One day's reward: [ReferenceRewardUniversal, DataRewardCounter].
class ItemDaily : public UIItem {
 public:
  static void Describe(Fields<ItemDaily>& fields);
  void Initialize(const Parameters& parameters) override;

  Handle<Image> icon;
  Handle<Text> text, day;
  Handle<SceneObject> tomorrow, today;  // on the next reward, before and once it is due
  // Both are shown together, once the reward is taken.
  Handle<SceneObject> owned1, owned2;
};

class WindowDaily : public WindowFarm {
 public:
  static void Describe(Fields<WindowDaily>& fields);

  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Button> btnClaim;
  Handle<SceneObject> itemsParent;
  Handle<Text> title2, textButton;
  std::string dataCounterId = "rewards.counter.daily";
  int soundGet = -1;

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateUI();
  void Claim();

  // Set in Init and used unchecked afterwards, so dataCounterId must name an existing counter.
  Handle<DataRewardCounter> currentDaily;
  ItemList<> items;
};

}  // namespace Qavo::Farm
