/*
 * Builds item views, panels and layout helpers from templates or inline JSON, changes the records
 * or the screen beneath them, and checks what they show. Records such as resources.gold are shared
 * with the views, so a change to one should appear without the view being made again. Clicks need
 * a short run for the button's tween, and scrolling needs one to settle. Tests that change the
 * screen's insets set them back at their end.
 */
#include "core/data/data_bonuses.h"
#include "core/data/data_values.h"
#include "core/references/offers.h"
#include "engine/render/sprite.h"
#include "engine/widgets/canvas.h"
#include "ui/items/data_view.h"
#include "ui/items/item_header.h"
#include "ui/items/item_price_view.h"
#include "ui/panels/canvas_helpers.h"
#include "ui/panels/drag_snapper.h"
#include "ui/panels/fps_counter.h"
#include "ui/panels/grid_auto_layout.h"
#include "ui/panels/panel_player.h"
#include "ui/tips.h"
#include "ui/ui_fixture.h"

namespace Qavo {
namespace {

using Items = UITest;

TEST_F(Items, TheFactoryReportsWhatItCannotMake) {
  // The two failures differ: ItemMap has a template but no item component on it, while ItemFrag
  // has no template at all. Both give null and one line in the log.
  Testing::MountFiles({{"UI/Items/ItemType/ItemMap.json", "{}"}});
  EXPECT_EQ(Create(UIItemType::ItemFrag, hub->Owner()), nullptr);
  EXPECT_EQ(Logged("Path 'UI/Items/ItemType/ItemFrag' is not found"), 1);
  EXPECT_EQ(Create(UIItemType::ItemMap, hub->Owner()), nullptr);
  EXPECT_EQ(Logged("Type of 'IItems' in path"), 1);
}

TEST_F(Items, APriceViewPutsAmountAndCaptionOnTheirSides) {
  const auto price = GetRef<ReferenceAction>(ReferenceType::Actions, "actions.gold")->price;
  auto* view = Create<ItemPriceView>(UIItemType::ItemPriceViewGem, hub->Owner(), {price});
  EXPECT_EQ(view->Owner()->name, "ItemPriceViewGem[" + price->id + "]");
  // Without captions the amount goes to the right and the left text is hidden.
  EXPECT_EQ(view->textRight->text, "4");
  EXPECT_FALSE(view->textLeft->Owner()->Active());
  EXPECT_EQ(view->valutaIcon->sprite->name, "Gem");

  price->textLeft = "label_yes";
  price->textRight = "shop_gift_text";
  // The flag swaps the sides: `textLeft`, the "Yes", shows on the right, and `textRight`, the
  // sentence with the amount filled in, on the left.
  view->Initialize({price, true});
  view->UpdateItem(nullptr);
  EXPECT_EQ(view->textLeft->text, "You got 4 gems.");
  EXPECT_EQ(view->textRight->text, "Yes");
}

TEST_F(Items, AHeaderHasAButtonOnlyWithAPage) {
  auto* panel = Add<PanelHeader>(R"({"PanelHeader": {"root": ".", "page": "Quests"}})");
  // The title is not that of the page behind the button, which is Quests.
  EXPECT_EQ(panel->header->text->text, "Shop");
  panel->GetButtonObject()->Click();
  RunFor(0.2f);
  EXPECT_EQ(hub->CurrentPage(), Page::Quests);
  // Made with a caption and no page, so its button has nowhere to lead and is hidden.
  EXPECT_FALSE(Create<ItemHeader>(UIItemType::ItemHeader, hub->Owner(), {"label_ok"})
                   ->HeaderButton()
                   ->Owner()
                   ->Active());
}

TEST_F(Items, TheResourcesBarReusesItsItemsAndFollowsTheRecords) {
  auto* bar = Add<PanelPlayer>(R"({"extends": "UI/Shell/ResourcesBar"})");
  const auto shown = [&] {
    std::vector<std::string> amounts;
    for (const Text* text : bar->Owner()->GetComponentsInChildren<Text>()) amounts.push_back(text->text);
    return amounts;
  };
  EXPECT_THAT(shown(), ElementsAre("100", "10"));
  // The unknown id is skipped, which leaves one amount; the record then goes from 10 to 11 and the
  // text follows.
  bar->Set({"resources.gems", "resources.unknown"});
  GetData<DataResource>(ReferenceType::Resources, "resources.gems")->Increment(1);
  EXPECT_THAT(shown(), ElementsAre("11"));
  // A change of page brings back the bar's own pair. Two children at the end show that items were
  // hidden and used again, not added.
  Hub::RequestPage(Page::Main);
  EXPECT_THAT(shown(), ElementsAre("100", "11"));
  EXPECT_EQ(bar->Owner()->ChildCount(), 2);
}

TEST_F(Items, DrawersAndDataViewsShowTheirValues) {
  auto* text = Add<Text>(R"({"Text": {}, "Button": {},
      "ItemReferenceUniversalDrawer": {"referenceId": "resources.gold", "text": "."}})");
  GetData<DataResource>(ReferenceType::Resources, "resources.gold")->Set(2.5);
  EXPECT_EQ(text->text, "2.5");

  DataView view;
  view.dataTexts = {text};
  view.button = text->GetComponent<Button>();
  // The data has two values for one text: the first is shown and the surplus one has to be
  // ignored.
  view.OnClick = [&] { view.Set(Json::Parse(R"({"name": "Ann", "one too many": 3})")); };
  view.Attach();
  view.button->Click();
  RunFor(0.2f);
  EXPECT_EQ(text->text, "Ann");
}

TEST_F(Items, TheBonusBadgeShowsOnlyARealBonus) {
  Instantiate(Resources::LoadTemplate("SystemInstantiator/SummaryInfo"));
  const auto* badge = Add<Text>(R"({"Text": {}, "PanelBuff": {"value": ".", "settingName": "Earning"}})");
  // Hidden while no bonus runs, the badge must still notice the activation below, or it could not
  // show itself.
  EXPECT_FALSE(badge->Owner()->Active());
  GetData<DataTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.earning")->Activate();
  EXPECT_TRUE(badge->Owner()->Active());
  EXPECT_EQ(badge->text, "x1.25");
}

TEST_F(Items, TheSnapperGlidesToItsItems) {
  auto* snapper = Add<DragSnapper>(R"({"Rect": {"size": 375}, "DragSnapper": {},
      "ScrollView": {"content": "Strip", "horizontal": true, "vertical": false},
      "children": [{"name": "Strip", "Rect": {"size": [1000, 375]}}]})");
  snapper->SetItemCount(10);
  // Ten items on a strip of 1000 are 100 wide, and 1000 - 375 = 625 can be scrolled. Item 4 has
  // its centre at 450, so it is centred at (450 - 187.5) / 625 = 0.42. Item 8 would need 1.06 and
  // item 1 less than 0, so they stop at the ends.
  for (const auto& [item, end] : {std::pair(8, 1.f), {1, 0.f}, {4, 0.42f}}) {
    snapper->SetItem(item);
    RunFor(1.5f);
    EXPECT_NEAR(snapper->scrollRect->NormalizedPosition().x, end, 1e-3f) << item;
  }
  EXPECT_EQ(snapper->GetTargetPosition(), 3);
  // Ten items of 10 span 100, less than half of the view, so centring one of them leaves the strip
  // at its start.
  snapper->elementSize = 10;
  snapper->NextItem(4);
  RunFor(1.5f);
  EXPECT_EQ(snapper->scrollRect->NormalizedPosition().x, 0);
}

TEST_F(Items, LayoutHelpersFollowTheirRectangleAndTheScreen) {
  const auto* grid = Add<Grid>(R"({"Rect": {"size": 1000}, "GridAutoLayout": {"gridLayout": "."},
      "Grid": {"columns": 4, "spacing": 20, "padding": 10}})");
  const auto* meter = Add<FpsCounter>(R"({"FpsCounter": {}, "CanvasHelper": {}})");
  Screen::SetSafeInsets(0, 20, 0, 100);
  // Sixty frames of 1/60 second, which the meter has to read as 60.
  RunFor(1);
  EXPECT_EQ(grid->cellSize, Vec2(236));
  EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 1800, 0.1f);
  EXPECT_NEAR(meter->CurrentFPS, 60, 0.1f);
  EXPECT_EQ(meter->minimumFps, 100);
  Screen::SetSafeInsets(0, 0, 0, 0);
}

TEST_F(Items, TipsAnswerOnlyWhenThereAreSome) {
  // With no tips at this path the request goes unanswered. This object stays in the scene, so the
  // single SendTip below also shows that it keeps silent beside one that has tips.
  Add(R"({"Tips": {"TipEntitiesPath": "Nowhere"}})");
  Hub::Send(Message::GetTip);
  EXPECT_THAT(heard.Take(), ElementsAre("GetTip"));
  EXPECT_THAT(Add<Tips>(R"({"Tips": {}})")->GetTipText(), testing::StartsWith("tip_"));
  Hub::Send(Message::GetTip);
  EXPECT_THAT(heard.Take(), ElementsAre("GetTip", testing::StartsWith("SendTip")));
}

TEST_F(Items, TheCanvasIsFittedToWhatANotchLeaves) {
  Screen::SetSafeInsets(0, 64, 0, 0);
  const SceneObject* canvas =
      Testing::FromJson(R"({"Canvas": {}, "CanvasScaler": {"mode": "ConstantPixelSize"},
      "children": [{"name": "Safe", "Rect": {}, "CanvasMonoHelper": {"canvasScaler": ".."}}]})");
  Frames();
  // The inset shortens the height and leaves the width alone.
  EXPECT_EQ(canvas->Find("Safe")->GetComponent<Rect>()->SizeDelta(), Vec2(0, -96));
  // The helper sits on the child and sets the scale of its parent, which ".." names.
  EXPECT_FLOAT_EQ(canvas->GetComponent<CanvasScaler>()->scaleFactor, 0.95f);
  Screen::SetSafeInsets(0, 0, 0, 0);
}

}  // namespace
}  // namespace Qavo
