/*
 * Drives the settings screen through messages, widget values and the Escape key, and checks the
 * option values, quality level, language and screen that result. The fixture starts with the
 * options service and the portrait window in place and the settings page open. A slider or
 * dropdown takes effect when it is set; OptionOk keeps it and cancelling takes it back. Tests
 * about storage relaunch the game and look their widgets up afresh.
 */
#include "ui/options/options.h"

#include "engine/render/quality.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/options/item_option.h"
#include "ui/ui_fixture.h"

namespace Qavo {
namespace {

class OptionsTest : public UITest {
 protected:
  OptionsTest() { Open(); }
  // The quality level belongs to no fixture object, so a test that ends on another level has to
  // hand High back to the next one.
  ~OptionsTest() override { Quality::SetLevel(QualityLevel::High); }

  void Open() {
    Testing::FromJson(R"({"extends": "Services/Options"})");
    Add(R"({"extends": "UI/Windows/OptionsPortrait"})");
    Hub::Send(Message::ToSettings);
    Frames(2);
  }
  // Start builds a new hub, so the service and the window must be opened again, and widgets found
  // earlier are no longer the ones on screen.
  void Relaunch() {
    Shutdown();
    Start();
    Open();
  }
  static float ValueOf(OptionType type) { return Instance<IOptions>()->GetValue(type); }
};

TEST_F(OptionsTest, SavedValuesAndTheirRangesSurviveARelaunch) {
  Find<Slider>("OptionMouseSensitivity")->SetValue(237.6f);
  // The label cuts 237.6 down to 237 instead of rounding to 238, while the stored value keeps its
  // fraction.
  EXPECT_EQ(Find<Slider>("OptionMouseSensitivity")->GetComponentInChildren<Text>()->text, "237");
  Find<Slider>("OptionInterfaceSound")->SetValue(40);
  Hub::Send(Message::OptionOk);
  Relaunch();
  EXPECT_FLOAT_EQ(Find<Slider>("OptionMouseSensitivity")->Value(), 237.6f);
  EXPECT_EQ(Find<Slider>("OptionInterfaceSound")->Value(), 40);
  EXPECT_EQ(ValueOf(OptionType::MusicSound), 100);
  EXPECT_EQ(ValueOf(OptionType::Gamma), 0);
}

TEST_F(OptionsTest, CancelAndEscapeUndoWhatWasTriedOut) {
  // The first pass cancels by message, the second by key; the page is opened again at the end for
  // the second pass.
  for (const bool byKey : {false, true}) {
    Find<Slider>("OptionMusicSound")->SetValue(10);
    Find<Dropdown>("OptionQuality")->SetValue(0);
    Find<Dropdown>("OptionLanguage")->SetValue(1);
    EXPECT_EQ(ValueOf(OptionType::MusicSound), 10);
    EXPECT_EQ(Quality::Level(), QualityLevel::Low);
    EXPECT_EQ(Translate("label_yes"), "Да");

    byKey ? Press("Escape") : Hub::Send(Message::OptionCancel);
    EXPECT_EQ(hub->CurrentPage(), Page::Base);
    EXPECT_EQ(ValueOf(OptionType::MusicSound), 100);
    EXPECT_EQ(Quality::Level(), QualityLevel::High);
    EXPECT_EQ(Translate("label_yes"), "Yes");
    Hub::Send(Message::ToSettings);
    Frames(2);
  }
}

TEST_F(OptionsTest, EscapeClosesAnOpenListAloneAndThenTheScreen) {
  auto* language = Find<Dropdown>("OptionLanguage");
  const SceneObject* list = language->Owner()->FindDeep("List");
  const Page settings = hub->CurrentPage();
  language->SetValue(1);
  language->Open();
  Frames();
  ASSERT_TRUE(list->ActiveSelf());

  heard.Take();
  Press("Escape");
  EXPECT_FALSE(list->ActiveSelf());
  EXPECT_EQ(hub->CurrentPage(), settings);
  // Closing the list keeps the language picked in it; the second Escape takes it back.
  EXPECT_EQ(Translate("label_yes"), "Да");
  EXPECT_THAT(heard.Take(), testing::Not(testing::Contains(testing::StartsWith("CancelPage"))));

  Press("Escape");
  EXPECT_EQ(hub->CurrentPage(), Page::Base);
  EXPECT_EQ(Translate("label_yes"), "Yes");
}

TEST_F(OptionsTest, TheScreenChangesOnlyWhenAResolutionIsChosenAndConfirmed) {
  Hub::Send(Message::OptionOk);
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  const Resolution first = Screen::Resolutions().front();
  // The value 1 stands for the first listed resolution, and the screen does not change before
  // OptionOk.
  Hub::Send(Message::OptionChanged, {1.f, OptionType::Resolution});
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  Hub::Send(Message::OptionOk);
  EXPECT_EQ(Screen::Size(), Vec2(first.width, first.height));
}

TEST_F(OptionsTest, AStoredChoiceThatIsNotListedFallsBackToTheDefault) {
  // 17 is written straight into the entity, past the row that would refuse it, so the relaunch has
  // to bring back the default, 2.
  Resources::Load<OptionEntity>("Entities/Options/Quality")->SetValue(17);
  Hub::Send(Message::SettingsSave);
  Relaunch();
  EXPECT_EQ(ValueOf(OptionType::Quality), 2);
}

TEST_F(OptionsTest, ARowIgnoresChoicesOutsideItsListAndConfirmsItsOwn) {
  auto* row = Find<ItemOption>("OptionQuality");
  // 1.7 is cut to 1, while 3 and -1 leave the earlier 1 standing. The service still holds 2 until
  // ChangeParameter hands over the row's 0.
  for (const auto& [given, kept] : {std::pair(1.7f, 1.f), {3.f, 1.f}, {-1.f, 1.f}, {0.f, 0.f}}) {
    row->SetOptionValue(given);
    EXPECT_EQ(row->GetOptionValue(), kept);
  }
  EXPECT_EQ(ValueOf(OptionType::Quality), 2);
  row->ChangeParameter();
  EXPECT_EQ(ValueOf(OptionType::Quality), 0);
}

// The player took the window in or out of full screen through the window manager, the settings screen open.
TEST_F(OptionsTest, FullScreenTakenThroughTheWindowManagerShowsInTheOptionAndOutlastsCancelAndRelaunch) {
  for (const bool on : {true, false}) {
    Screen::SetFullscreen(on);
    // The test calls the handler itself, as a change from outside would; cancelling afterwards
    // must not undo it.
    Screen::FullscreenChangedElsewhere()(on);
    EXPECT_EQ(ValueOf(OptionType::FullScreen), on ? 1 : 0);
    EXPECT_EQ(Find<Toggle>("OptionFullScreen")->IsOn(), on);
    Hub::Send(Message::OptionCancel);
    EXPECT_EQ(Screen::IsFullscreen(), on);
    Relaunch();
    EXPECT_EQ(ValueOf(OptionType::FullScreen), on ? 1 : 0);
    EXPECT_EQ(Screen::IsFullscreen(), on);
  }
}

}  // namespace
}  // namespace Qavo
