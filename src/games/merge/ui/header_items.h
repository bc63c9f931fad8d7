#pragma once

#include "core/data/data_values.h"
#include "core/references/rank.h"
#include "engine/widgets/slider.h"
#include "ui/items/ui_item.h"

namespace Qavo::Merge {

// The player's name, rank and progress in the resources bar: [object name, int index].
class ItemExperienceMergeGames : public UIItem, public virtual ISubscriber {
 public:
  static void Describe(Fields<ItemExperienceMergeGames>& fields);

  std::string Description() const override { return "[ItemExpierence]"; }
  void Initialize(const Parameters& parameters) override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> icon, fillExpImage;
  Handle<Text> userLevelText, userName;
  Handle<Text> expText;  // takes the place of the level
  Handle<Slider> slider;
  std::string dataUserNameStringId = "strings.login";

 private:
  void Start() override;
  void Follow(IRank* newRank);
  void UpdateInfo();
  void ShowName();

  Handle<IRank> rank;
  Handle<DataString> login;
};

// A counter in the resources bar: [DataResource, int index].
class ItemResource : public UIItem {
 public:
  static void Describe(Fields<ItemResource>& fields);
  void Init() override;
  void Initialize(const Parameters& parameters) override;

  Signal<> OnClick;
  Handle<Image> image;
  Handle<Text> value;
  Handle<Button> button;  // shown when the resource has a page
  Handle<Button> buttonMain;
  int soundButtonClick = 11;

 private:
  void Click();

  Handle<DataResource> resource;
};

}  // namespace Qavo::Merge
