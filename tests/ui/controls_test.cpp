/*
 * Drives buttons, toggles, sliders and the input service as a player would, with clicks, fingers
 * and keys, and compares what they send with the expected lines. `heard` collects the hub's
 * messages and a Transcript those of the input service; Take hands over the lines and empties the
 * list, so that the next check sees new ones alone. Many buttons act after a short tween, which is
 * why a click is followed by RunFor before its effect is checked.
 */
#include "core/data/data_values.h"
#include "core/references/offers.h"
#include "engine/audio/audio.h"

#include "engine/platform/application.h"
#include "services/local/local_ad_mediation.h"
#include "ui/controls/toggle_container.h"
#include "ui/controls/ui_button_ads.h"
#include "ui/controls/ui_toggle.h"
#include "ui/input/input_controller.h"
#include "ui/main_camera.h"
#include "ui/ui_fixture.h"

namespace Qavo {
namespace {

using Controls = UITest;

// The second click comes two frames after the first, while the tween still runs, and must not add
// a request.
TEST_F(Controls, PageButtonsWorkAfterTheTweenAndOncePerTween) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("sendCurrentPage": false)", "RequestPage Shop"},
      {R"("sendCurrentPage": true)", "RequestPage Shop Quests"},
      {R"("returningPage": "Main")", "RequestPage Shop Main"}};
  for (const auto& [with, request] : cases) {
    auto* button = Add<Button>(R"({"extends": "UI/Buttons/Page", "with": {"page": "Shop", )" + with + "}}");
    // Run for each case, because the case before ended on Shop. It makes Quests the current page,
    // which `sendCurrentPage` adds to the request; a `returningPage` is sent in its place.
    Hub::RequestPage(Page::Quests);
    heard.Take();
    button->Click();
    Frames(2);
    button->Click();
    EXPECT_THAT(heard.lines, IsEmpty());
    RunFor(0.3f);
    EXPECT_THAT(heard.Take(), ElementsAre(request, testing::StartsWith("SetPage Shop")));
  }
}

// The message is due at the end of the tween, so hiding the button before then has to cancel it.
TEST_F(Controls, AButtonHiddenDuringItsTweenDoesNothing) {
  auto* button = Add<Button>(R"({"extends": "UI/Buttons/Message", "with": {"message": "OptionCancel"}})");
  button->Click();
  button->Owner()->SetActive(false);
  RunFor(0.3f);
  EXPECT_THAT(heard.lines, IsEmpty());
}

// Counts from after the button is made until its tween is over, so a second sound at the end of
// the tween would show.
TEST_F(Controls, EveryTapMakesExactlyOneSound) {
  Testing::FromJson(R"({"extends": "Services/Sounds"})");
  Testing::FromJson(R"({"extends": "Services/ResourcesLoader"})");
  for (const std::string kind : {"Kit/ButtonGreen", "Buttons/Page"}) {
    // The pieces join to {"extends": "UI/Kit/ButtonGreen"} for the first kind.
    auto* button = Add<Button>(R"({"extends": "UI/)" + kind + "\"}");
    const int before = Audio::SoundsPlayed();
    button->Click();
    RunFor(0.3f);
    EXPECT_EQ(Audio::SoundsPlayed(), before + 1) << kind;
  }
}

TEST_F(Controls, AMessageButtonShowsHidesAndAnswersItsKey) {
  // Hit stands in both lists, and hiding wins. The hidden button must go on listening, or Spawn
  // could not bring it back. Space is the key of Jump, and answering it hides the button again.
  const SceneObject* button = Add(R"({"Button": {}, "UIButton": {"key": "Jump", "messageOnClick": "Reload",
      "messagesToShow": ["Spawn", "Hit"], "messagesToHide": "Hit"}})");
  Hub::Send(Message::Hit);
  EXPECT_FALSE(button->Active());
  Hub::Send(Message::Spawn);
  heard.Take();
  Press("Space");
  EXPECT_THAT(heard.Take(), ElementsAre("Reload"));
  EXPECT_FALSE(button->Active());
}

TEST_F(Controls, AnAdButtonPaysOnlyForAWatchedAd) {
  Shutdown();
  // The list is read when the game launches, hence the Shutdown before and the Start after. Adding
  // at the end keeps the services that the fixture chose.
  onlyServices.insert(onlyServices.end(), {"Ads", "AdsProvider"});
  Start();

  Testing::MountFiles({{"AdActions.json", R"({"class": "ReferenceActionsADS", "items": [
      {"id": "actions.getfreepeoples", "price": {}, "reward": {"resourceId": "resources.gems", "amount": 5}}]})"}});
  Add(R"({"ReferencesContainer": {"collections": ["Design/Resources", "AdActions"]}})");
  // The one button has to take four clicks, so it must neither start hidden nor hide after a
  // click.
  auto* button =
      Add<Button>(R"({"Button": {}, "UIButtonADS": {"hideOnStart": false, "hideOnClick": false}})");
  const auto* gems = GetData<DataResource>(ReferenceType::Resources, "resources.gems");

  // Reward comes last: it raises the gems from 10 to 15 for good, and the outcomes before it
  // expect 10.
  for (const AdOutcome outcome : {AdOutcome::Fail, AdOutcome::Skip, AdOutcome::None, AdOutcome::Reward}) {
    LocalAdMediation::outcome = outcome;
    RunFor(5);
    heard.Take();
    button->Click();
    RunFor(3);
    EXPECT_EQ(gems->value, outcome == AdOutcome::Reward ? 15 : 10);
    // The comparison counts as 0 or 1: one warning for Fail and None, and none for Skip, where an
    // ad was there but not watched to its end.
    EXPECT_EQ(std::ranges::count(heard.lines, "ShowWarning caption_ads_no_available"),
              outcome == AdOutcome::Fail || outcome == AdOutcome::None);
  }
}

// Press is sent in each frame of holding, so two frames give two. Hiding sends the Up, and the
// finger that lifts afterwards must not send another.
TEST_F(Controls, AnInputButtonHiddenWhileHeldSendsOneUp) {
  SceneObject* key = Add(R"({"Button": {}, "UIButtonInput": {"buttonKey": "Jump"}})");
  Transcript input;
  Registry::AddSubscriber(StaticType::Input, &input);
  Input::Inject(InputEvent::FingerDown({500, 500}));
  Frames(2);
  key->SetActive(false);
  Input::Inject(InputEvent::FingerUp({500, 500}));
  Frames(2);
  EXPECT_THAT(input.Take(),
              ElementsAre("Button Jump Down", "Button Jump Press", "Button Jump Press", "Button Jump Up"));
}

TEST_F(Controls, ASwitchMirrorsAndSetsItsRecord) {
  auto* control = Add<UIToggle>(R"({"Slider": {}, "Image": {}, "UIToggle": {"slider": ".", "message": "Zoom",
      "targetImage": ".", "onOptionSprite": "UI/Kit/Icons/Star", "offOptionSprite": "UI/Kit/Icons/StarEmpty"}})");
  // The switch takes its position from the stored record, and doing so must not send its message
  // as if the player had moved it.
  EXPECT_EQ(control->slider->Value(), 1);
  EXPECT_EQ(control->targetImage->sprite, control->onOptionSprite);
  EXPECT_THAT(heard.lines, IsEmpty());

  // 0.9 is nearer to on than to off, yet moving the slider away from 1 switches it off.
  control->slider->SetValue(0.9f);
  EXPECT_THAT(heard.Take(), ElementsAre("Zoom false"));
  EXPECT_EQ(control->targetImage->sprite, control->offOptionSprite);
  EXPECT_FALSE(GetData<DataBool>(ReferenceType::Bools, "bools.settings.sound")->value);
}

TEST_F(Controls, AToggleContainerKeepsItsChoiceWithinItsToggles) {
  // With three toggles, 7 becomes 2 and -4 becomes 0, and the corrected index is saved too.
  // Neither is 1, so turning on toggle 1 below is a real change in both cases.
  for (const auto& [stored, chosen] : {std::pair(7, 2), {-4, 0}}) {
    Saves::Set(SaveKey::Unit, stored);
    auto* row = Add<ToggleContainer>(R"({"ToggleContainer": {"saveKey": "Unit", "message": "SelectItem"},
        "children": [{"Toggle": {}, "each": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})");
    EXPECT_EQ(Saves::Get(SaveKey::Unit, 0), chosen);
    row->toggles[1]->SetOn(true);
    // The first message comes from the creation of the row, the second from the toggle.
    EXPECT_THAT(heard.Take(), ElementsAre(fmt::format("SelectItem {}", chosen), "SelectItem 1"));
    EXPECT_FALSE(row->toggles[chosen]->IsOn());
    EXPECT_EQ(Saves::Get(SaveKey::Unit, 0), 1);
  }
}

TEST_F(Controls, TheInputServiceSendsKeysAndTheLookOfAFingerOnTheRight) {
  auto* service = Instance<InputController>(StaticType::Input);
  Transcript input;
  service->AddSubscriber(&input);
  service->AddButtons({ButtonKey::Jump});
  Press("Space");
  EXPECT_THAT(input.Take(), ElementsAre("Button Jump Down", "Button Jump Press", "Button Jump Up"));
  // A key already down when it is listened for, as the click that hands the controls back, is not heard.
  service->AddButtons({});
  // The service listens for no key now, so this Down leaves no line, and the Up after Jump is
  // listed again must not leave one either.
  Input::Inject(InputEvent::KeyDown("Space"));
  Frames();
  service->AddButtons({ButtonKey::Jump});
  Frames();
  Input::Inject(InputEvent::KeyUp("Space"));
  Frames();
  EXPECT_THAT(input.Take(), IsEmpty());
  Press("Space");
  EXPECT_THAT(input.Take(), ElementsAre("Button Jump Down", "Button Jump Press", "Button Jump Up"));

  service->AddAxises({Axis::Mouse_X});
  service->mouseLookSmoothSteps = 1;
  // The same move of 50 is made on both sides: begun at 100 it does not turn the look, begun at
  // 700 it does. One smoothing step keeps earlier values out of the result.
  for (const auto& [x, look] : {std::pair(100.f, "Axis Mouse_X 0"), {700.f, "Axis Mouse_X 1"}}) {
    Input::Inject(InputEvent::FingerDown({x, 100}));
    Frames();
    Input::Inject(InputEvent::FingerMove({x + 50, 100}));
    Frames();
    // The frame of the touch leaves lines as well, so the last one is taken, which belongs to the
    // move.
    EXPECT_EQ(input.Take().back(), look);
    Input::Inject(InputEvent::FingerUp({x + 50, 100}));
    Frames(2);
  }
}

TEST_F(Controls, TheLookIsSmoothedAndStandsStillWithTheTime) {
  auto* service = Instance<InputController>(StaticType::Input);
  const auto look = [&](float x) {
    Frames();
    return service->GetSmoothLook(x, 0).x;
  };
  // The first sample gives 0 and is left out of the later ones. The newest then weighs 1 and the
  // one before it 0.5: after 3, a 6 gives (6 + 1.5) / 1.5 = 5.
  EXPECT_EQ(look(9), 0);
  EXPECT_FLOAT_EQ(look(3), 3);
  EXPECT_FLOAT_EQ(look(6), (6 + 3 * 0.5f) / 1.5f);
  Time::SetScale(0);
  EXPECT_EQ(look(6), 0);
}

TEST_F(Controls, PlainControlsDoTheirOneJob) {
  Add<Slider>(R"({"Slider": {}, "UISlider": {"slider": "."}})")->SetValue(0.25f);
  EXPECT_THAT(heard.Take(), ElementsAre("ZoomPercent 0.25"));

  const SceneObject* onShop = Add(R"({"PanelMain": {"page": "Shop"}})");
  Hub::RequestPage(Page::Base);
  EXPECT_FALSE(onShop->Active());
  // No RunFor follows, so this button has to change the page at once, unlike the one with the
  // address below.
  Add<Button>(R"({"Button": {}, "PageButton": {"page": "Shop"}})")->Click();
  EXPECT_TRUE(onShop->Active());

  std::string opened;
  // Catches the address in place of opening it. The lambda refers to a local of this test, so it
  // is taken off before the test ends.
  Application::SetAddressOpener([&](const std::string& address) { opened = address; });
  Add<Button>(R"({"Button": {}, "UIButtonURL": {"url": "https://qavo.example"}})")->Click();
  RunFor(0.3f);
  EXPECT_EQ(opened, "https://qavo.example");
  Application::SetAddressOpener({});
}

TEST_F(Controls, AFingerSteersOnlyIfItCameDownAfterTheSteeringBegan) {
  struct Walker : Component, IAxisReceiver {
    void SetAxis(float x, float z) override { walked += Vec2(x, z); }
    Vec2 walked{0};
  };
  const auto touch = [](InputEvent event) {
    Input::Inject(std::move(event));
    Frames();
  };
  // This finger is down before InputMono exists, so neither its move nor its lifting may reach the
  // walker.
  touch(InputEvent::FingerDown({10, 10}));
  const auto* walker = Add(R"({"InputMono": {}})")->AddComponent<Walker>();
  touch(InputEvent::FingerMove({20, 20}));
  touch(InputEvent::FingerUp({20, 20}));
  EXPECT_EQ(walker->walked, Vec2(0));
  // From (10, 10) to (15, 30) is a step of (5, 20): the walker sums what it is sent, and the
  // screen's y arrives as z.
  touch(InputEvent::FingerDown({10, 10}));
  touch(InputEvent::FingerMove({15, 30}));
  touch(InputEvent::FingerUp({15, 30}));
  EXPECT_EQ(walker->walked, Vec2(5, 20));
}

TEST_F(Controls, InBattleTheInputServiceSendsTheCamerasAim) {
  // Stands in for the main camera under its service key. GetCamera answers null, so the aim has to
  // come from PointFromCamera.
  struct Eye : StaticBehaviour, IMainCamera {
    StaticType ServiceKey() const override { return kKey; }
    Camera* GetCamera() override { return nullptr; }
    SceneObject* Transform() override { return Owner(); }
    Vec3 PointFromCamera() override { return {1, 2, 3}; }
    void SetTarget(SceneObject*) override {}
  };
  auto* service = Instance<InputController>(StaticType::Input);
  Transcript input;
  service->AddSubscriber(&input);
  service->sendAimer = true;
  SceneObject::Create("Eye")->AddComponent<Eye>();
  Frames();
  // A camera and `sendAimer` are not enough: without a battle map nothing is sent. Once Scenes has
  // one, a single frame sends a single aim.
  EXPECT_THAT(input.Take(), IsEmpty());
  Testing::MountFiles({{"Entities/Maps/0.json", R"({"path": "arena", "isBattle": true})"}});
  Testing::FromJson(R"({"Scenes": {}})");
  Frames();
  EXPECT_THAT(input.Take(), ElementsAre(testing::StartsWith("Aiming")));
}

}  // namespace
}  // namespace Qavo
