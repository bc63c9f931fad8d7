/*
 * Sends messages, page requests and key presses through the UI hub, and checks which page becomes
 * current, which windows are on screen and which messages were heard on the way. The hub and the
 * state handler both keep a current page, and the two can differ when SetPage is sent by hand. The
 * transcript collects from the start of a test, so Take is often called just to drop what came
 * before the step being checked. Where time matters, RunFor stops shortly before and shortly after
 * the expected moment.
 */
#include "core/data/data_values.h"
#include "core/data/profile_base.h"
#include "core/types/button_key.h"
#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "ui/game_state_handler.h"
#include "ui/tutorial_records.h"
#include "ui/ui_fixture.h"
#include "ui/windows/window_language.h"
#include "ui/windows/window_loading_screen.h"
#include "ui/windows/window_rate_us.h"
#include "ui/windows/window_warning.h"

namespace Qavo {
namespace {

class Pages : public UITest {
 protected:
  // The fields are the inside of the WindowBase object, without its braces; an empty string gives
  // a window that names no pages.
  Window* AddWindow(const std::string& fields) { return Add<Window>(R"({"WindowBase": {)" + fields + "}}"); }
  // Names come in the order of the children, so a part that was removed and built again shows up
  // last.
  std::vector<std::string> Parts() const {
    std::vector<std::string> names;
    for (const SceneObject* part : hub->Owner()->Children()) names.push_back(part->name);
    return names;
  }
  void MountParts(UIInstantiateMode mode) const {
    Testing::MountFiles({{"A/Menu.json", R"({"Rect": {}})"},
                         {"B/Fight.json", R"({"Rect": {}})"},
                         {"C/Shared.json", R"({"Rect": {}})"}});
    hub->mode = mode;
    hub->pathToBase = "A";
    hub->pathToBattle = "B";
    hub->pathToCommon = "C";
  }
};

TEST_F(Pages, MessagesLeadToTheirPagesAfterBeingPassedOn) {
  // The steps depend on each other, as leaving the settings leads back to the page they were
  // opened from: Base for OptionOk, ExitMenu for OptionCancel.
  const std::pair<Message, Page> steps[] = {{Message::SignIn, Page::Base},
                                            {Message::ToShop, Page::Shop},
                                            {Message::ToSettings, Page::Settings},
                                            {Message::OptionOk, Page::Base},
                                            {Message::ToGameMode, Page::GameMode},
                                            {Message::ToEquipment, Page::Equipment},
                                            {Message::ToBattle, Page::Loading},
                                            {Message::ExitMenu, Page::ExitMenu},
                                            {Message::ToSettings, Page::Settings},
                                            {Message::OptionCancel, Page::ExitMenu},
                                            {Message::ApplyExitWindow, Page::ApplyExit},
                                            {Message::ApplyWindowCancel, Page::ExitMenu},
                                            {Message::ExitMenuReturn, Page::Battle},
                                            {Message::ToHangar, Page::Base}};
  for (const auto& [message, page] : steps) {
    Hub::Send(message);
    EXPECT_EQ(hub->CurrentPage(), page) << NameOf(message);
    // The message itself must be the first line, ahead of whatever it causes.
    EXPECT_EQ(heard.Take().front(), NameOf(message));
  }
  Hub::Send(Message::SetPage, {Page::Shop});
  EXPECT_EQ(hub->CurrentPage(), Page::Base);

  heard.Take();
  Hub::Send(Message::ApplyExitWindow, {"Sure?", Page::Base});
  EXPECT_THAT(heard.Take(),
              testing::IsSupersetOf({"ApplyExitWindowData Sure? Base", "SetPage ApplyExit Parameters"}));
}

TEST_F(Pages, PartsFollowRequestsOrScenesByMode) {
  const auto after = [&](Message message, const Parameters& parameters) {
    Hub::Send(message, parameters);
    Frames(2);
    return Parts();
  };
  MountParts(UIInstantiateMode::PageChanging);
  EXPECT_THAT(after(Message::SignIn, {}), IsEmpty());
  EXPECT_THAT(after(Message::RequestPage, {Page::Base}), ElementsAre("Menu", "Shared"));
  EXPECT_THAT(after(Message::LevelLoaded, {true}), ElementsAre("Menu", "Shared"));
  // Shared is kept across the change while Menu goes and Fight is added behind it, which is why
  // the order turns round.
  EXPECT_THAT(after(Message::RequestPage, {Page::Battle}), ElementsAre("Shared", "Fight"));
  EXPECT_THAT(after(Message::RequestPage, {Page::Base}), ElementsAre("Shared", "Menu"));

  hub->mode = UIInstantiateMode::SceneLoading;
  // In this mode the request changes the page but not the parts; the loaded level brings in Fight.
  EXPECT_THAT(after(Message::RequestPage, {Page::Battle}), ElementsAre("Shared", "Menu"));
  EXPECT_THAT(after(Message::LevelLoaded, {3, "arena", true}), ElementsAre("Shared", "Fight"));
  EXPECT_EQ(hub->CurrentPage(), Page::Battle);
}

TEST_F(Pages, ASecondHubGivesWayAndAFixedScaleFollowsTheScreen) {
  const Handle second = Testing::FromJson(R"({"extends": "Services/UILandscape"})");
  hub->canvasScaler->mode = ScaleMode::ConstantPixelSize;
  // Against the fixture's 1080 by 1920 the ratios are 720 / 1080 = 0.67 and 960 / 1920 = 0.5, and
  // the smaller one is expected.
  Screen::SetResolution({720, 960});
  Frames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(Instance<IUI>(), hub.Get());
  EXPECT_FLOAT_EQ(hub->K(), 0.5f);
}

TEST_F(Pages, AWindowAnnouncesRealChangesAndClosesToWhereItWasTold) {
  Window* shop = AddWindow(R"("pages": ["Shop", "GemShop"], "type": "Menu", "pageOnClose": "Base")");
  EXPECT_THAT(heard.Take(), ElementsAre("WindowClosed Menu"));
  Hub::RequestPage(Page::GemShop);
  // One window serves both pages, so moving from GemShop to Shop must not announce it again. The
  // second argument is the page to close to and takes precedence over pageOnClose.
  Hub::RequestPage(Page::Shop, Page::Quests);
  EXPECT_EQ(std::ranges::count(heard.Take(), "WindowOpened Menu"), 1);
  shop->Close();
  EXPECT_EQ(hub->CurrentPage(), Page::Quests);
  EXPECT_FALSE(shop->Owner()->Active());

  Hub::RequestPage(Page::Shop);
  shop->Close(1);
  // The later call replaces the first delay: the window is still there at 2.4 seconds, well past
  // 1, and gone by 2.6.
  shop->Close(2.5f);
  RunFor(2.4f);
  EXPECT_TRUE(shop->onScreen);
  RunFor(0.2f);
  EXPECT_EQ(hub->CurrentPage(), Page::Base);
}

TEST_F(Pages, QueuedPagesComeOneAfterAnotherAndEscapeTakesOneStep) {
  AddWindow(R"("pages": "Language", "pageOnClose": "Settings")");
  AddWindow(R"("pages": "Settings", "pageOnClose": "Base")");
  AddWindow(R"("pages": "LevelUp", "pageOnClose": "Base")");
  Hub::RequestPage(Page::Language);
  Frames();
  // Both windows answer Escape, so this one press must not also close Settings once it has opened.
  Press("Escape");
  EXPECT_EQ(hub->CurrentPage(), Page::Settings);

  // Queued pages wait while Settings is on screen. The first Escape closes it and brings LevelUp
  // in place of Base, and the second brings RateUs.
  Hub::QueuePage(Page::LevelUp);
  Hub::QueuePage(Page::RateUs);
  for (const Page next : {Page::LevelUp, Page::RateUs}) {
    Press("Escape");
    Frames(5);
    EXPECT_EQ(hub->CurrentPage(), next);
  }
}

TEST_F(Pages, EscapeWaitsForTheTutorialToEnd) {
  Testing::MountFiles({{"Lessons.json", R"({"class": "ReferenceTutorials",
      "items": [{"id": "tutorials.main", "steps": [{"id": "step", "order": 0}]}]})"}});
  Add(R"({"ReferencesContainer": {"collections": ["Design/Resources", "Lessons"]}})");
  struct TaughtProfile : ProfileBase {
    DataTutorials* const tutorials = Keep<DataTutorials>("tutorials");
  };
  SceneObject::Create("Profile")->AddComponent<TaughtProfile>();
  // Booted again now that the lesson collection and the profile that keeps tutorial data exist.
  Boot();
  const Window* shop = AddWindow(R"("pages": "Shop")");
  Hub::RequestPage(Page::Shop);
  Press("Escape");
  EXPECT_TRUE(shop->onScreen);
  ASSERT_TRUE(shop->Tutorial());
  // The tutorial has a single step, so one increment ends it and Escape works again.
  shop->Tutorial<DataTutorial>()->IncrementStep();
  Press("Escape");
  EXPECT_EQ(hub->CurrentPage(), Page::Main);
}

TEST_F(Pages, ADelayedActionRunsOnceEvenWhileHiddenButNotAfterItsWindow) {
  int calls = 0;
  Window *hidden = AddWindow(""), *doomed = AddWindow("");
  // Both windows ask for the same moment, 1 second on. With one destroyed first, a total of 1
  // shows that the hidden window's action ran and did not repeat.
  for (Window* window : {hidden, doomed}) window->DelayedAction(1, [&] { ++calls; });
  Destroy(doomed->Owner());
  RunFor(0.9f);
  EXPECT_EQ(calls, 0);
  RunFor(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(Pages, TheStateHandlerTurnsKeysAndConfirmationsIntoMessages) {
  auto* state = Instance<GameStateHandler>();
  AddWindow(R"("pages": "ExitMenu", "pageOnClose": "Battle")");
  Hub::RequestPage(Page::Battle);
  for (const Page page : {Page::ExitMenu, Page::Battle}) {
    Press("Escape");
    EXPECT_EQ(state->CurrentPage(), page);
  }

  heard.Take();
  state->Reaction(Message::Button, {ButtonKey::Tab, ButtonMode::Down});
  state->Reaction(Message::Button, {ButtonKey::Tab, ButtonMode::Up});
  state->Reaction(Message::Respawn, {true});
  state->Reaction(Message::ApplyWindowApply, {true, Page::Base});
  EXPECT_THAT(heard.Take(),
              ElementsAre("Result true TabPressed", "Result false TabPressed", "LockCursor true",
                          "LockCursor true", "Annoncement Back in the fight!", "Disconnect"));
  EXPECT_FALSE(Application::IsQuitRequested());
  // The page given tells the two confirmations apart: Base disconnects, None asks the application
  // to quit.
  state->Reaction(Message::ApplyWindowApply, {true, Page::None});
  EXPECT_TRUE(Application::IsQuitRequested());
  // The request is kept by the application and not by the fixture, so it is taken back for later
  // tests.
  Application::CancelQuit();
}

TEST_F(Pages, ASetPageSentStraightToTheHubIsShownButNotMadeCurrent) {
  auto* state = Instance<GameStateHandler>();
  state->pageRelations = {{Page::CongratulatePrice, Page::Quests, false}};
  Hub::RequestPage(Page::Base);
  Hub::RequestPage(Page::Quests);
  // Sent directly, SetPage moves the state handler and the shown page, while the hub's current
  // page stays at the last one requested.
  Hub::Send(Message::SetPage, {Page::CongratulatePrice, Page::Quests});
  EXPECT_EQ(hub->CurrentPage(), Page::Quests);
  EXPECT_EQ(hub->ShownPage(), Page::CongratulatePrice);
  EXPECT_EQ(state->CurrentPage(), Page::CongratulatePrice);
  EXPECT_EQ(state->LastPage(), Page::Quests);

  heard.Take();
  Press("Escape");
  EXPECT_THAT(heard.Take(), testing::IsSupersetOf({"CancelPage CongratulatePrice", "SetPage Quests"}));
  EXPECT_EQ(state->CurrentPage(), Page::Quests);
  EXPECT_EQ(state->LastPage(), Page::CongratulatePrice);
  EXPECT_EQ(hub->CurrentPage(), Page::Quests);
}

TEST_F(Pages, LoadingLeadsThroughConsentOnce) {
  auto* loading = Add<WindowLoadingScreen>(R"({"extends": "UI/Windows/Loading"})");
  Add(R"({"extends": "UI/Windows/Privacy", "with": {"quitPage": "ApplyExit"}})");
  Add(R"({"extends": "UI/Windows/PrivacyQuit"})");
  // 0.999 reads as 99% because the percentage is cut, not rounded.
  Hub::Send(Message::LoadingProgress, {0.999f});
  EXPECT_EQ(loading->percentText->text, "99%");
  Hub::Send(Message::ProfileLoaded);
  // Escape asks whether to leave, and Escape on that question comes back with nothing agreed.
  Press("Escape");
  EXPECT_EQ(hub->CurrentPage(), Page::ApplyExit);
  Press("Escape");
  EXPECT_EQ(hub->CurrentPage(), Page::PrivatePolicy);
  EXPECT_FALSE(GetData<DataBool>(ReferenceType::Bools, "bools.privacyPolicy")->value);

  heard.Take();
  Find<Button>("Agree")->Click();
  EXPECT_THAT(heard.Take(), testing::IsSupersetOf({"Reload", "PrivatePolicyAgreed", "SetPage Base"}));
  // Consent is recorded by now, so the same message that led to the policy page goes straight to
  // Base.
  Hub::Send(Message::ProfileLoaded);
  EXPECT_EQ(hub->CurrentPage(), Page::Base);
}

TEST_F(Pages, OnlyFiveStarsOpenTheStoreAndEveryWayOutEndsThePause) {
  int opened = 0;
  // Counts instead of opening an address. The lambda refers to a local variable, so it is removed
  // again at the end of the test.
  Application::SetAddressOpener([&](const std::string&) { ++opened; });
  auto* window = Add<WindowRateUs>(R"({"extends": "UI/Windows/RateUs"})");
  const auto* rated = GetData<DataBool>(ReferenceType::Bools, "bools.rateUs");
  for (const int rating : {0, 3, 5}) {
    Hub::RequestPage(Page::RateUs);
    heard.Take();
    window->SetRating(rating);
    window->OkButtonClick();
    // With no stars OK leaves the window open, and it has to be cancelled; 3 closes it without the
    // store, and 5 opens the store.
    EXPECT_EQ(window->onScreen, rating == 0);
    if (rating == 0) window->OnCancelClick();
    // Read through lines, not Take, since the next check needs the same transcript.
    EXPECT_EQ(std::ranges::count(heard.lines, fmt::format("Rate {}", rating)), rating > 0);
    EXPECT_THAT(heard.Take(), testing::Contains("PauseGame false false"));
    EXPECT_EQ(rated->value, rating > 0);
    EXPECT_EQ(opened, rating == 5);
  }
  Application::SetAddressOpener({});
}

TEST_F(Pages, WarningsIgnorePagesAndToastsRestartTheirTime) {
  auto* warning = Add<WindowWarning>(R"({"extends": "UI/Windows/Warning"})");
  Hub::Send(Message::Warning, {WarningMsg{"One", "First", ""}});
  Hub::Send(Message::Warning, {WarningMsg{"Two", "Second", "Congratulates"}});
  Hub::RequestPage(Page::Shop);
  EXPECT_TRUE(warning->onScreen);
  EXPECT_EQ(warning->warningText->text, "Second");
  Frames();
  Press("Escape");
  EXPECT_FALSE(warning->onScreen);
  EXPECT_EQ(hub->CurrentPage(), Page::Shop);

  const SceneObject* plate = Add(R"({"extends": "UI/Windows/Toast"})")->Find("Plate");
  Hub::Send(Message::ShowWarning, {"label_no"});
  RunFor(2);
  Hub::Send(Message::ShowWarning, {"label_yes", 5});
  // The 5 seconds count from the second message, so the plate stands after 4.9 and is gone after
  // 5.1.
  RunFor(4.9f);
  EXPECT_TRUE(plate->Active());
  EXPECT_EQ(plate->GetComponentInChildren<Text>()->text, "Yes");
  RunFor(0.2f);
  EXPECT_FALSE(plate->Active());
}

// A warning sent while no toast is there, as one at the end of loading, shows in the first toast that starts,
// and only there.
TEST_F(Pages, AWarningSentBeforeAnyToastShowsInTheFirstThatStarts) {
  Hub::Send(Message::ShowWarning, {"label_no", 4});
  const SceneObject* plate = Add(R"({"extends": "UI/Windows/Toast"})")->Find("Plate");
  Frames();
  EXPECT_TRUE(plate->Active());
  EXPECT_EQ(plate->GetComponentInChildren<Text>()->text, "No");
  RunFor(4.1f);
  EXPECT_FALSE(plate->Active());
  const SceneObject* later = Add(R"({"extends": "UI/Windows/Toast"})")->Find("Plate");
  Frames();
  EXPECT_FALSE(later->Active());
}

TEST_F(Pages, EscapeOverAMessageBoxClosesOnlyTheBox) {
  // Windows look at the key in the order of their making, so there is one on either side of the box.
  AddWindow(R"("pages": "Shop", "pageOnClose": "Base")");
  const auto* warning = Add<WindowWarning>(R"({"extends": "UI/Windows/Warning"})");
  AddWindow(R"("pages": "Shop", "pageOnClose": "Base")");
  // A button bound to the same key must stay silent too while the box is open.
  Add(R"({"Button": {}, "UIButtonSetPage": {"page": "Base", "key": "Cancel"}})");
  Hub::RequestPage(Page::Shop);
  Hub::Send(Message::Warning, {WarningMsg{"Title", "Text", ""}});
  Frames();
  heard.Take();
  Press("Escape");
  EXPECT_FALSE(warning->onScreen);
  // An empty transcript means that neither the windows nor the button turned the key into a page
  // change.
  EXPECT_THAT(heard.Take(), IsEmpty());
  Press("Escape");
  EXPECT_EQ(hub->CurrentPage(), Page::Base);
}

TEST_F(Pages, EscapeInATextFieldOnlyEndsTheTyping) {
  const auto* shop =
      Add<Window>(R"({"WindowBase": {"pages": "Shop"}, "children": [{"extends": "UI/Kit/InputField"}]})");
  Hub::RequestPage(Page::Shop);
  Frames();
  shop->GetComponentInChildren<InputField>()->Focus();
  Frames();
  Press("Escape");
  EXPECT_FALSE(Input::IsTyping());
  EXPECT_TRUE(shop->onScreen);
}

TEST_F(Pages, SettingsKeepTheirWayBackAcrossTheLanguageWindow) {
  Window* settings = AddWindow(R"("pages": "Settings", "pageOnClose": "Base")");
  auto* language = Add<WindowLanguage>(R"({"extends": "UI/Windows/Language"})");
  for (const bool pick : {true, false}) {
    // None stands for a request with no way back, so the settings fall back to their own
    // pageOnClose, Base. Battle has to survive the detour through the language window.
    for (const Page from : {Page::Battle, Page::None}) {
      Hub::RequestPage(Page::Settings, from);
      Hub::RequestPage(Page::Language);
      // Picking a language and closing the window unpicked both return to Settings.
      pick ? language->OnPick(0) : language->Close();
      ASSERT_TRUE(settings->onScreen);
      settings->Close();
      EXPECT_EQ(hub->CurrentPage(), from == Page::None ? Page::Base : from);
    }
  }
}

TEST_F(Pages, TheTrailShowsUnderAFingerOnly) {
  // A second hub gives way to one that exists, so the first has to be gone before the hub with a
  // trail is made.
  DestroyNow(hub->Owner());
  Testing::FromJson(R"({"extends": "Services/Effects"})");
  hub = Testing::FromJson(R"({"extends": "Services/UIPortrait",
      "UIMain": {"mode": "None", "pathToLoading": "None", "trailEffect": 1}})")
            ->GetComponent<UIMain>();
  Screen::SetResolution({540, 960});
  Frames(2);
  const SceneObject* trail = hub->Root()->Children().back();
  EXPECT_FALSE(trail->Active());
  Input::Inject(InputEvent::FingerDown({100, 300}));
  Frames();
  EXPECT_TRUE(trail->Active());
  EXPECT_LT(glm::distance(Vec2(trail->GetComponent<Rect>()->WorldCenter()), Vec2(100, 300)), 0.1f);
  Input::Inject(InputEvent::FingerUp({100, 300}));
  Frames(2);
  EXPECT_FALSE(trail->Active());
}

}  // namespace
}  // namespace Qavo
