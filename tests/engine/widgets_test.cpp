/*
 * Works the widget library the way a player would: trees are built from JSON, input events are
 * injected, frames are let pass, and the outcome is read as screen areas, callbacks and texts.
 * Show mounts the kit, sets a square screen and builds the canvas; tests that need another screen
 * do these steps themselves. The lookup helpers search beneath that canvas by name, so it has to
 * be built first. Areas are counted from the bottom left corner, with y going up.
 */
#include "engine/widgets/widgets.h"

#include <gtest/gtest.h>

#include "engine/content/content_roots.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/hud_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/modal.h"
#include "engine/widgets/motion.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;

namespace {

// A canvas of 1000 x 1000 units, one to the pixel.
class Widgets : public testing::Test {
 protected:
  // The aspect range is global, and the tests of framed windows narrow it; left in place, it would
  // put bars around the screens of later tests.
  void TearDown() override { Screen::SetAspectRange(0, INFINITY); }

  // Takes the children as JSON objects separated by commas, without the brackets around them; an
  // empty string gives an empty canvas. The frame at the end lets the layout settle before a test
  // reads it.
  void Show(const std::string& children) {
    Content::MountGame("kit");
    Screen::SetResolution({1000, 1000});
    canvas = FromJson(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": 1000}, "children": [)" +
                      children + "]}");
    Frames();
  }

  SceneObject* At(std::string_view name) const { return canvas->FindDeep(name); }
  // The object has to exist and carry a T, as neither pointer is checked.
  template <class T>
  T& The(std::string_view name) const {
    return *At(name)->GetComponent<T>();
  }
  Vec2 Middle(std::string_view name) const { return The<Rect>(name).WorldCenter(); }
  // The em of a text's smallest letter on the screen.
  float Pixels(std::string_view name) const {
    // The em is in the text's own units; the height on the screen over the height in units gives
    // the pixels to a unit. An em of 30 at a quarter of a pixel to the unit, in a dialog grown 1.6
    // times, comes to 12.
    return The<Text>(name).Arranged().SmallestEm() * The<Rect>(name).ScreenArea().h /
           The<Rect>(name).Height();
  }
  // Gives x, y, width and height rounded to whole pixels, so that a test can compare an area as
  // one short string.
  std::string AreaOf(std::string_view name) const {
    const Area area = The<Rect>(name).ScreenArea();
    return fmt::format("{} {} {} {}", RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.w),
                       RoundToInt(area.h));
  }

  // A frame follows each event, so a press and its release fall into different frames. A test that
  // wants both in one frame injects them itself.
  static void Do(InputEvent event) {
    Input::Inject(std::move(event));
    Frames();
  }
  // The moves are spread evenly and the last one reaches the end point before the finger lifts
  // there. With no steps the finger goes down and up without a move between, which is how Tap uses
  // it.
  static void Drag(Vec2 from, Vec2 to, int steps = 5) {
    Do(InputEvent::FingerDown(from));
    for (int i = 1; i <= steps; ++i)
      Do(InputEvent::FingerMove(Lerp(from, to, static_cast<float>(i) / steps)));
    Do(InputEvent::FingerUp(to));
  }
  static void Tap(Vec2 point) { Drag(point, point, 0); }
  static void Key(const std::string& name) {
    Do(InputEvent::KeyDown(name));
    Do(InputEvent::KeyUp(name));
  }

  SceneObject* canvas = nullptr;
};

TEST_F(Widgets, RectShorthandPlacesAsWritten) {
  // Margins run left, top, right, bottom. For "stretch-top" the width is 1000 - 10 - 30 = 960,
  // whatever the size says (77), and the lower edge is 1000 - 20 - 100 = 880. Two margins stand
  // for the sides and for top and bottom: 10 and 20 leave 980 by 960.
  const std::pair<std::string, std::string> cases[] = {
      {R"({})", "0 0 1000 1000"},
      {R"({"size": [200, 100]})", "400 450 200 100"},
      {R"({"anchor": "top", "size": [200, 100], "pos": [10, -20]})", "410 880 200 100"},
      {R"({"anchor": "bottom-right", "size": 100, "margins": 30})", "870 30 100 100"},
      {R"({"anchor": "stretch-top", "size": [77, 100], "margins": [10, 20, 30, 0]})", "10 880 960 100"},
      {R"({"margins": [10, 20], "pivot": [0, 1]})", "10 20 980 960"},
      {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25]})", "500 0 500 250"},
  };
  Show("");
  for (const auto& [rect, area] : cases) {
    SceneObject* made = FromJson(R"({"Rect": )" + rect + "}", canvas);
    made->name = "Made";
    EXPECT_EQ(AreaOf("Made"), area) << rect;
    // A copy has to land on the same place as the object read from JSON, without the shorthand
    // being read again.
    Instantiate(made, canvas)->name = "Copy";
    EXPECT_EQ(AreaOf("Copy"), area) << rect;
    // Both go at once, since no frame passes in this loop and the next case looks up the same
    // names.
    DestroyNow(At("Copy"));
    DestroyNow(made);
  }
}

TEST_F(Widgets, RectFollowsTheScreenItsObjectAndANewParent) {
  Show(R"({"name": "Box", "Rect": {"anchor": "top-right", "size": 100}},
          {"name": "Shelf", "active": false, "Rect": {"anchor": "left", "size": 300}})");
  At("Box")->SetPosition({900, 950, 0});
  // The anchor is the corner at (1000, 1000), so a world position of (900, 950) is 100 to the left
  // of it and 50 below.
  EXPECT_EQ(The<Rect>("Box").AnchoredPosition(), Vec2(-100, -50));
  Instantiate(At("Box"), canvas)->name = "Copy";
  EXPECT_EQ(AreaOf("Copy"), "800 850 100 100");

  // The new parent is hidden and has another size and anchor; the copy still has to keep its place
  // on the screen, there and on the way back.
  At("Copy")->SetParent(At("Shelf"), Keep::World);
  EXPECT_EQ(AreaOf("Copy"), "800 850 100 100");
  At("Copy")->SetParent(canvas, Keep::World);
  EXPECT_EQ(AreaOf("Copy"), "800 850 100 100");

  Screen::SetResolution({800, 500});
  Frames();
  // The height decides here: 500 pixels for 1000 units is half a pixel to the unit, so the 800
  // pixels across hold 1600 units. The box keeps its distance from the top right corner, at half
  // the size.
  EXPECT_EQ(canvas->GetComponent<Rect>()->Size(), Vec2(1600, 1000));
  EXPECT_EQ(AreaOf("Box"), "700 425 50 50");
}

TEST_F(Widgets, GroupsPlaceChildrenAndFollowChanges) {
  Show(
      R"({"name": "List", "Rect": {"anchor": "top-left", "size": [400, 0]}, "ContentFitter": {"vertical": true},
           "Column": {"spacing": 10, "padding": 20}, "children": [
            {"name": "Row", "Rect": {"size": [0, 50]}, "Row": {}, "children": [
              {"name": "A", "Rect": {"size": [60, 30]}}, {"name": "Gap"}, {"name": "B", "Rect": {"size": [40, 0]}}]},
            {"name": "Words", "Text": {"text": "one", "size": 50}},
            {"name": "Grid", "Grid": {"cellSize": 100, "spacing": 20},
             "children": [{"each": [{}, {}, {}, {"name": "Fourth"}]}]}]})");
  // The padding of 20 puts the row at 930, and A, 30 high in a row of 50, is centred 10 above
  // that.
  EXPECT_EQ(AreaOf("A"), "20 940 60 30");
  // The gap, which has no size of its own, takes up the free width and pushes B to the row's right
  // end: 380 - 40 = 340. B's height of 0 lets it fill the row's 50.
  EXPECT_EQ(AreaOf("B"), "340 930 40 50");
  // Three cells of 100 with two gaps of 20 take 340 of the 360 units, so the columns begin 10 in
  // from the padding, at 30. The fourth cell opens a second row under the first column.
  EXPECT_EQ(AreaOf("Fourth"), "30 630 100 100");
  EXPECT_EQ(AreaOf("List"), "0 610 400 390");
  The<Grid>("Grid").centreLastRow = true;
  Frames();
  // Centred alone in the 360 units: 20 + (360 - 100) / 2 = 150.
  EXPECT_EQ(AreaOf("Fourth"), "150 630 100 100");

  The<Text>("Words").text = "a line that has to wrap";
  At("Fourth")->SetActive(false);
  Frames();
  // The text now takes two lines, 60 more, and the grid loses a row of 100 and its gap of 20: 390
  // + 60 - 120 = 330.
  EXPECT_EQ(AreaOf("List"), "0 670 400 330");

  At("Row")->SetAsLastSibling();
  Frames();
  EXPECT_EQ(AreaOf("Row"), "20 690 360 50");
  The<Column>("List").SetEnabled(false);
  At("Words")->SetActive(false);
  Frames();
  // With the column switched off, hiding a child no longer moves the others.
  EXPECT_EQ(AreaOf("Row"), "20 690 360 50");
}

TEST_F(Widgets, AnIdleTreeDoesNoLayout) {
  Show(R"({"extends": "UI/Gallery"})");
  // Counted after Show has laid the tree out, so a run that follows comes from a widget that keeps
  // asking for layout without having changed.
  const int runs = Layout::RunCount();
  RunFor(1);
  EXPECT_EQ(Layout::RunCount(), runs);
  for (const VisibleWidget& widget : VisibleWidgets())
    EXPECT_FALSE(widget.overflows) << widget.object->Path();
}

// A window is often shown by a frame's logic after its widgets' clocks have moved, so the frame drawn next is
// the first of its entrance: that frame already shows what fades or pops in, and it can be tapped.
TEST_F(Widgets, AnEntranceIsSeenFromItsFirstFrame) {
  Show(R"({"name": "Fading", "Rect": {"size": 200, "pos": [-300, 0]}, "Image": {}, "Button": {},
           "Motion": {"fade": true, "slide": [100, 0]}},
          {"name": "Popping", "Rect": {"size": 200, "pos": [300, 0]}, "Image": {}, "Button": {},
           "Motion": {"pop": true}})");
  // Lists the tappable widgets as they stand at the call. No frame is run between showing the
  // objects and asking, so the answer has to be right before the motion has made its first step.
  const auto seen = [] {
    std::string names;
    for (const VisibleWidget& widget : VisibleWidgets()) {
      if (widget.tappable) names += (names.empty() ? "" : " ") + widget.object->name;
    }
    return names;
  };
  for (const char* name : {"Fading", "Popping"}) At(name)->SetActive(false);
  EXPECT_EQ(seen(), "");
  for (const char* name : {"Fading", "Popping"}) At(name)->SetActive(true);
  EXPECT_EQ(seen(), "Fading Popping");
  RunFor(0.5f);
  The<Motion>("Popping").Replay();
  EXPECT_EQ(seen(), "Fading Popping");
}

TEST_F(Widgets, HitsRespectOrderClipsAndIgnoring) {
  Show(R"({"name": "Lifted", "Rect": {"anchor": "left", "size": 100}, "Canvas": {"order": 2}, "Image": {}},
          {"Canvas": {}, "children": [{"name": "Confined", "Canvas": {"order": 3}, "Image": {}}]},
          {"name": "Back", "Image": {}},
          {"name": "Window", "Rect": {"size": 200}, "Clip": {}, "children": [{"name": "Big", "Rect": {"size": 600}, "Image": {}}]},
          {"name": "Mirrored", "Rect": {"size": [20, 300], "pos": [0, 300]}, "scale": [-1, 1], "rotation": 45, "Image": {}},
          {"Image": {"ignorePointer": true}},
          {"CanvasGroup": {"ignorePointer": true}, "children": [{"Button": {}}]})");
  // Lifted beats its later siblings by its order of 2. Confined has 3, but inside a canvas without
  // an order, and there it counts only against its neighbours.
  EXPECT_EQ(Pointer::HitAt({50, 500}), At("Lifted"));
  EXPECT_EQ(Pointer::HitAt({500, 500}), At("Big"));
  // Big reaches from 200 to 800, but its parent clips it to 400 to 600, so a point at 700 falls
  // through to Back.
  EXPECT_EQ(Pointer::HitAt({700, 500}), At("Back"));
  // The thin bar leans to the upper left: it is mirrored first and turned afterwards. The point to
  // the upper right, tested next, would be on it if the order were the other way round.
  EXPECT_EQ(Pointer::HitAt({450, 850}), At("Mirrored"));
  EXPECT_EQ(Pointer::HitAt({550, 850}), At("Back"));
  At("Back")->SetActive(false);
  At("Confined")->SetActive(false);
  // The images and the button that ignore the pointer still cover this point, and yet it does not
  // count as over the interface.
  EXPECT_FALSE(Pointer::IsOverUI({700, 500}));
}

TEST_F(Widgets, PointerEventsComeInOrder) {
  // To is covered by a child that hears pointer events itself, so enter and drop have to reach To
  // through that child.
  Show(R"({"name": "From", "Rect": {"anchor": "left", "size": 200}, "PointerEvents": {}},
          {"name": "To", "Rect": {"anchor": "right", "size": 200}, "PointerEvents": {}, "children": [{"PointerEvents": {}}]})");
  std::string heard;
  const auto listen = [&](BoundEvent<>& event, std::string word) {
    event.Add(canvas, [&heard, word] { heard += word + ' '; });
  };
  auto &from = The<PointerEvents>("From"), &to = The<PointerEvents>("To");
  listen(from.onDown, "down");
  listen(from.onUp, "up");
  listen(from.onClick, "click");
  listen(from.onDragStart, "start");
  listen(from.onDragEnd, "end");
  listen(from.onExit, "exit");
  listen(to.onEnter, "enter");
  listen(to.onDrop, "drop");

  // Five units are too short for a drag and make a click. The exit comes last, since a lifted
  // finger is no longer over anything.
  Drag(Middle("From"), Middle("From") + Vec2(5, 0));
  EXPECT_EQ(std::exchange(heard, ""), "down up click exit ");
  Drag(Middle("From"), Middle("To"), 10);
  // The press becomes a drag, so there is no click, and the drop is told before the end of the
  // drag: a handler of the end can already see where it landed.
  EXPECT_EQ(std::exchange(heard, ""), "down start exit enter up drop end ");

  // The object goes away inside its own press. The rest of the gesture must run on without it: To
  // still hears the finger enter, but nothing is dropped.
  from.onDown.Add(canvas, [&] { DestroyNow(At("From")); });
  Drag(Middle("From"), Middle("To"));
  EXPECT_EQ(heard, "down enter ");
}

TEST_F(Widgets, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  Show(
      R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Go", "extends": "UI/Kit/ButtonGreen"}]})");
  int clicks = 0, announced = 0, refused = 0;
  The<Button>("Go").onClick.Add(canvas, [&] { ++clicks; });
  Control::AnyClicked().Add(canvas, [&] { ++announced; });
  Control::AnyRefused().Add(canvas, [&] { ++refused; });
  Tap(Middle("Go"));
  // The finger moves but lifts on the button, so this counts as a click like the tap before it.
  Drag(Middle("Go"), Middle("Go") + Vec2(60, 0));
  EXPECT_EQ(clicks, 2);

  Drag(Middle("Go"), {10, 10});
  // A tap under a group that is switched off is neither a click nor a refusal; the refusal counted
  // below comes from the button's own switch.
  The<CanvasGroup>("Group").interactable = false;
  Tap(Middle("Go"));
  The<CanvasGroup>("Group").interactable = true;
  The<Button>("Go").interactable = false;
  Tap(Middle("Go"));
  Drag(Middle("Go"), {10, 10});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(refused, 1) << "only a tap on the greyed-out button, not a drag from it";
}

TEST_F(Widgets, APressAndReleaseWithinOneFrameClick) {
  // A touchpad's tap or a scripted click: the press and the release come between the same two frames, on a
  // button that has only just popped in.
  Show(R"({"name": "Go", "extends": "UI/Kit/ButtonGreen", "Motion": {"pop": true, "pulse": 0.02}})");
  int clicks = 0;
  The<Button>("Go").onClick.Add(canvas, [&] { ++clicks; });
  const Vec2 middle = Middle("Go");
  for (const bool byFinger : {false, true}) {
    SCOPED_TRACE(byFinger ? "finger" : "mouse");
    At("Go")->SetActive(false);
    At("Go")->SetActive(true);
    // A mouse button's event carries no position, so the pointer has to be moved there first; a
    // finger brings its own.
    if (!byFinger) Input::Inject(InputEvent::MouseMove(middle));
    Input::Inject(byFinger ? InputEvent::FingerDown(middle) : InputEvent::KeyDown("MouseLeft"));
    Input::Inject(byFinger ? InputEvent::FingerUp(middle) : InputEvent::KeyUp("MouseLeft"));
    Frames(3);
    EXPECT_EQ(std::exchange(clicks, 0), 1);
  }
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndTellsOfRealChanges) {
  Show(R"({"extends": "UI/Kit/TabBar", "children": [
            {"name": "A", "extends": "UI/Kit/Tab", "with": {"on": true}}, {"name": "B", "extends": "UI/Kit/Tab"}]})");
  std::string heard;
  for (const std::string name : {"A", "B"}) {
    The<Toggle>(name).onValueChanged.Add(canvas,
                                         [&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
  }
  Tap(Middle("B"));
  Tap(Middle("B"));
  The<Toggle>("B").SetOn(true);
  The<Toggle>("A").SetOn(true);
  // The one switched off is told before the one switched on. The second tap and SetOn on B, which
  // is already on, add nothing.
  EXPECT_EQ(heard, "A-B+B-A+");
  EXPECT_TRUE(At("A")->Find("On")->Active() && !At("B")->Find("On")->Active());
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
  Show(
      R"({"name": "S", "extends": "UI/Kit/Slider", "with": {"min": 10, "max": 20}, "Slider": {"wholeNumbers": true}})");
  std::vector<float> heard;
  The<Slider>("S").onValueChanged.Add(canvas, [&](float value) { heard.push_back(value); });
  Drag(Middle("S"), {990, 100}, 1);
  The<Slider>("S").SetValue(99);
  The<Slider>("S").SetRange(0, 5);
  // The press in the middle gives 15 and the move past the right end gives 20. SetValue(99) is
  // held to 20, which is no change and not told; the range of 0 to 5 then pulls the value down to
  // 5.
  EXPECT_EQ(heard, (std::vector<float>{15, 20, 5}));
}

TEST_F(Widgets, ADropdownOpensOverWhatFollowsAndOnTheScreen) {
  Show(
      R"({"name": "D", "extends": "UI/Kit/Dropdown", "with": {"options": ["a", "b", "c"]}, "Rect": {"anchor": "bottom"}},
          {"Rect": {"margins": [0, 0, 0, 110]}, "Image": {}})");
  Tap(Middle("D"));
  // The first child is not an option, so the third option is at index 3. The list opens upwards
  // over an image that comes later in the tree, and the tap has to reach the list and not the
  // image.
  Tap(At("Items")->Child(3)->GetComponent<Rect>()->WorldCenter());
  EXPECT_EQ(The<Dropdown>("D").Value(), 2);
  EXPECT_EQ(The<Text>("Label").text, "c");

  Tap(Middle("D"));
  Tap({10, 990});
  // With three options, 3 is one past the end and leaves the value at 2.
  The<Dropdown>("D").SetValue(3);
  EXPECT_FALSE(At("List")->Active());
  EXPECT_EQ(The<Dropdown>("D").Value(), 2);
}

TEST_F(Widgets, EscapeClosesTheTopmostOpenListAlone) {
  Show(
      R"({"name": "A", "extends": "UI/Kit/Dropdown", "with": {"options": ["a", "b"]}, "Rect": {"anchor": "top"}},
          {"name": "B", "extends": "UI/Kit/Dropdown", "with": {"options": ["c", "d"]}, "Rect": {"anchor": "bottom"}})");
  const auto open = [this](std::string_view name) { return At(name)->FindDeep("List")->ActiveSelf(); };
  // The lists are opened one after the other, so B's is the topmost and the first Escape must
  // close that one and leave A's.
  The<Dropdown>("A").Open();
  The<Dropdown>("B").Open();
  Frames();
  Key("Escape");
  EXPECT_TRUE(open("A"));
  EXPECT_FALSE(open("B"));
  EXPECT_TRUE(Modal::KeepsCancelFrom(nullptr));
  Key("Escape");
  EXPECT_FALSE(open("A"));
  EXPECT_FALSE(Modal::KeepsCancelFrom(nullptr)) << "a closed list whose object stays shown";
}

TEST_F(Widgets, AnInputFieldEditsCharactersWhileItHasTheFocus) {
  Show(R"({"name": "F", "extends": "UI/Kit/InputField", "with": {"limit": 4, "masked": true}})");
  std::string ended;
  int announced = 0;
  The<InputField>("F").onEndEdit.Add(canvas, [&](const std::string& text) { ended += text; });
  Control::AnyClicked().Add(canvas, [&] { ++announced; });
  // The field does not have the focus yet, so this text is lost.
  Do(InputEvent::Text("unheard"));
  Tap(Middle("F"));
  Tap(Middle("F"));
  EXPECT_EQ(announced, 1);  // the tap that starts editing, not the one that moves the caret
  // The tab is dropped and the limit of 4 cuts the rest, which leaves "Жуки". Left puts the caret
  // before the last letter, Backspace takes out the "к", and the "<" goes in there as a plain
  // character: "Жу<и".
  Do(InputEvent::Text("Жук\tи!!"));
  Key("Left");
  Key("Backspace");
  Do(InputEvent::Text("<"));
  EXPECT_TRUE(Input::IsTyping());
  // One dot to a character, not to a byte: two of these letters take two bytes each in UTF-8, and
  // so does the last.
  EXPECT_EQ(The<Text>("Label").text, "••••");

  Tap({10, 10});
  EXPECT_EQ(ended, "Жу<и");
  EXPECT_FALSE(Input::IsTyping());
}

// A name offered in the field must give way to the first key, as in any desktop text box.
TEST_F(Widgets, AnInputFieldSelectsItsTextOnFocusAndReplacesWhatIsSelected) {
  Show(R"({"name": "F", "extends": "UI/Kit/InputField", "with": {"limit": 7}})");
  auto& field = The<InputField>("F");
  // The control key is held while the letter goes down and up, and let go afterwards, so that it
  // does not change the keys that follow.
  const auto selectAll = [](const std::string& control, const std::string& key) {
    Do(InputEvent::KeyDown(control));
    Key(key);
    Do(InputEvent::KeyUp(control));
  };
  field.SetValueWithoutNotify("Recruit");
  Tap(Middle("F"));
  ASSERT_NE(At("Selection"), nullptr);
  EXPECT_TRUE(At("Selection")->ActiveSelf());
  Do(InputEvent::Text("Bo"));
  EXPECT_EQ(field.Value(), "Bo");
  EXPECT_FALSE(At("Selection")->ActiveSelf());

  selectAll("Left Ctrl", "A");
  Key("Backspace");
  EXPECT_EQ(field.Value(), "");
  Key("A");  // Ctrl is up: this selects nothing
  Do(InputEvent::Text("Жанна"));
  EXPECT_EQ(field.Value(), "Жанна");

  // Arrows leave a selection on its own side; the limit counts what typing leaves.
  selectAll("Right Ctrl", "a");
  // Left puts the caret at the start, so "<" goes in front. Delete at the end removes nothing, and
  // of ">>>" one character fits into the limit of 7.
  Key("Left");
  Do(InputEvent::Text("<"));
  Key("End");
  Key("Delete");
  Do(InputEvent::Text(">>>"));
  EXPECT_EQ(field.Value(), "<Жанна>");
  selectAll("Left Ctrl", "A");
  // Right puts the caret at the end, so Backspace takes one character and not the whole selection.
  Key("Right");
  Key("Backspace");
  selectAll("Left Ctrl", "A");
  // The old text is selected and makes room for the new; the control character at the end is
  // dropped.
  Do(InputEvent::Text("Ann\x01"));
  EXPECT_EQ(field.Value(), "Ann");

  Tap({10, 10});
  Tap(Middle("F"));
  Key("Delete");
  EXPECT_EQ(field.Value(), "");
}

TEST_F(Widgets, AScrollViewDragsCoastsAndStopsAtItsEnds) {
  Show(
      R"({"name": "List", "extends": "UI/Kit/ScrollList", "Rect": {"size": 400}, "override": {"Items": {"children": [
            {"name": "Row", "Rect": {"size": 600}, "Button": {}, "each": [{}, {}, {}, {}]}]}}})");
  auto& scroll = The<ScrollView>("List");
  int clicks = 0;
  Control::AnyClicked().Add(canvas, [&] { ++clicks; });
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);

  // The finger moves up and the content with it, so the position falls from 1, the top, towards 0.
  // After the release the list has to coast on by itself, and the drag must not click the row it
  // began on.
  Drag({500, 400}, {500, 600});
  const float released = scroll.NormalizedPosition().y;
  RunFor(3);
  EXPECT_LT(scroll.NormalizedPosition().y, released - 0.1f);
  EXPECT_EQ(clicks, 0);

  // From the bottom end, the drag pulls the list past 0, and it springs back once the finger is
  // gone.
  scroll.SetVerticalPosition(0);
  Drag({500, 400}, {500, 600});
  EXPECT_LT(scroll.NormalizedPosition().y, 0);
  RunFor(2);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.001f);

  // The wheel goes to what lies under the mouse, so the mouse is put over the list first. The turn
  // is far longer than the list and has to end at 1.
  Do(InputEvent::MouseMove({500, 500}));
  Do(InputEvent::Wheel(100));
  RunFor(2);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 0.001f);
}

TEST_F(Widgets, AStripInAListTakesOnlySidewaysSwipes) {
  Show(R"({"name": "List", "extends": "UI/Kit/ScrollList", "override": {"Items": {"children": [
            {"name": "Strip", "extends": "UI/Kit/ScrollStrip", "Rect": {"size": 3000},
             "override": {"Items": {"children": [{"Rect": {"size": 3000}}]}}}]}}})");
  auto &list = The<ScrollView>("List"), &strip = The<ScrollView>("Strip");
  // Both drags begin on the strip; their direction decides which view moves. This one goes 400
  // across and 20 up, so the list must not move at all.
  Drag({700, 500}, {300, 520});
  EXPECT_GT(strip.NormalizedPosition().x, 0.1f);
  EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);
  Drag({500, 300}, {520, 700});
  EXPECT_LT(list.NormalizedPosition().y, 0.9f);
}

// A landscape screen framed in a square window of 480: a 480 x 270 box, a quarter of a pixel to the unit.
TEST_F(Widgets, ADialogFramedSmallGrowsIntoTheWindowAndItsTextsReachTheFloor) {
  Screen::SetAspectRange(16.f / 9, 21.f / 9);
  Content::MountGame("kit");
  Screen::SetResolution({480, 480});
  canvas = FromJson(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": [1920, 1080]}, "children": [
    {"name": "Frame", "Rect": {"size": [920, 900]}, "Legible": {}, "children": [
      {"name": "Label", "Rect": {"size": [600, 100]}, "Text": {"text": "Sound", "size": 24}},
      {"name": "Knob", "Rect": {"anchor": "top", "size": [200, 100]}, "Image": {"color": "#FFFFFF"}, "Button": {}},
      {"name": "List", "Rect": {"anchor": "bottom", "size": [600, 200]}, "Clip": {}, "children": [
        {"name": "Row", "Rect": {"size": [600, 400]}, "Image": {"color": "#FFFFFF"}}
      ]}
    ]},
    {"name": "Hud", "Rect": {"anchor": "top-left", "size": [300, 60]}, "Text": {"text": "Sound", "size": 40}}
  ]})");
  Frames(3);
  EXPECT_EQ(Screen::Size(), Vec2(480, 270));
  // At a quarter of a pixel to the unit, 30 units are 7.5 pixels, and 12 / 7.5 is 1.6. The label's
  // 24 units then come to 9.6, and the text itself grows by the rest.
  EXPECT_NEAR(At("Frame")->LocalScale().x, 1.6f, 0.01f) << "until a text of 30 units is 12 px";
  EXPECT_NEAR(Pixels("Label"), 12, 0.3f) << "a smaller one grows to the floor in its box";
  EXPECT_NEAR(Pixels("Hud"), 12, 0.3f) << "outside the dialog too";
  const std::vector<VisibleWidget> shown = VisibleWidgets();
  const auto knob =
      std::ranges::find(shown, At("Knob"), [](const VisibleWidget& w) { return w.object.Get(); });
  ASSERT_NE(knob, shown.end());
  EXPECT_GT(knob->area.Max().y, 270) << "past the box";
  EXPECT_TRUE(knob->tappable);
  const auto row = std::ranges::find(shown, At("Row"), [](const VisibleWidget& w) { return w.object.Get(); });
  ASSERT_NE(row, shown.end());
  // The grown frame is 900 * 0.25 * 1.6 = 360 pixels high around the middle of the box at 135, so
  // it reaches from -45 to 315. Cut at the box, the row would begin at 0.
  EXPECT_LT(row->area.y, 0) << "a list is cut by its own clip, past the box";
  EXPECT_NEAR(row->area.h, 200 * 0.25f * 1.6f, 1) << "and by nothing else";

  The<Rect>("Frame").SetSizeDelta({1800, 1000});
  Frames(3);
  const Area frame = The<Rect>("Frame").ScreenArea();
  EXPECT_GT(At("Frame")->LocalScale().x, 1);
  // The window goes 105 pixels past the box above and below, hence -105 to 375. At 1800 units the
  // frame is already 450 of the 480 pixels wide, so little growth is left.
  EXPECT_TRUE(frame.y >= -105 && frame.Max().y <= 375 && frame.x >= 0 && frame.Max().x <= 480)
      << "as far as the window goes: " << frame.y << " " << frame.Max().y;
}

// A list dialog as tall as the window: it cannot grow far, so it widens, and a row's caption that shrank to
// fit its box grows to the floor on one line. In a large window it keeps its authored size.
TEST_F(Widgets, ADialogThatTheWindowsHeightHoldsBackWidensInstead) {
  Screen::SetAspectRange(16.f / 9, 21.f / 9);
  Content::MountGame("kit");
  Screen::SetResolution({480, 480});
  canvas = FromJson(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": [1920, 1080]}, "children": [
    {"name": "Frame", "Rect": {"size": [600, 1700]}, "Legible": {"widen": true}, "children": [
      {"name": "Row", "Rect": {"anchor": "stretch-top", "size": 60, "margins": [20, 0, 300, 0]},
       "Text": {"text": "Earnings a trip", "size": 30, "wrap": false}}
    ]}
  ]})");
  Frames(4);
  const Legible& legible = The<Legible>("Frame");
  // The frame is 1700 * 0.25 = 425 pixels high, and the window's 480 less a margin of 7.2 at both
  // ends leaves 465.6.
  EXPECT_NEAR(legible.Growth(), 465.6f / 425, 0.01f) << "as far as the window's height goes";
  EXPECT_NEAR(legible.Growth() * legible.Widening(), 1.6f, 0.01f) << "as wide as a full growth";
  // Growth scales the frame, while widening changes its width in its own units: 1.6 / 1.096 is
  // about 1.46, so 600 becomes about 876. The caption's box gains all of that and has room for
  // larger letters.
  EXPECT_NEAR(The<Rect>("Frame").Width(), 600 * legible.Widening(), 0.5f);
  EXPECT_NEAR(Pixels("Row"), 12, 0.3f);
  EXPECT_EQ(The<Text>("Row").Arranged().LineCount(), 1);

  Screen::SetResolution({1920, 1080});
  Frames(4);
  EXPECT_FLOAT_EQ(legible.Growth(), 1);
  EXPECT_FLOAT_EQ(The<Rect>("Frame").Width(), 600);
}

// A window dragged from large to small: the dialog grows a frame after the window shrank, and its row's
// caption, whose floor was set before that growth, comes to two lines of 12 px all the same.
TEST_F(Widgets, ATextInADialogReachesTheFloorAfterTheWindowShrinks) {
  Screen::SetAspectRange(16.f / 9, 21.f / 9);
  Content::MountGame("kit");
  Screen::SetResolution({2560, 1440});
  canvas = FromJson(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": [1920, 1080]}, "children": [
    {"name": "Frame", "Rect": {"size": [1600, 900]}, "Legible": {}, "children": [
      {"name": "Row", "Rect": {"size": [380, 110]}, "Text": {"text": "Seasons harvested", "size": 34}}
    ]}
  ]})");
  Frames(3);
  EXPECT_EQ(The<Text>("Row").Arranged().LineCount(), 1);
  Screen::SetResolution({480, 480});
  Frames(60);
  // The frame's 1600 units are 400 pixels, so the window's width stops the growth at about 1.16.
  // That brings the caption's 34 units to less than 10 pixels, and the text has to make up the
  // rest.
  EXPECT_GT(The<Legible>("Frame").Growth(), 1.1f);
  EXPECT_GE(Pixels("Row"), 11.95f);
  EXPECT_EQ(The<Text>("Row").Arranged().LineCount(), 2);
}

// A board of cards wider than the window allows at full growth, with the height to spare: it grows as far as
// its texts need, narrower in its own units, so that its grid takes fewer cards to a row and more rows, all
// in the window. In a large window it keeps its authored size.
TEST_F(Widgets, ABoardThatTheWindowsWidthHoldsBackNarrowsInstead) {
  Screen::SetAspectRange(16.f / 9, 21.f / 9);
  Content::MountGame("kit");
  Screen::SetResolution({480, 480});
  canvas = FromJson(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": [1920, 1080]}, "children": [
    {"name": "Board", "Rect": {"size": [1600, 500]}, "Legible": {"narrow": true}, "children": [
      {"name": "Cards", "Rect": {"margins": 20}, "Grid": {"cellSize": [300, 100], "spacing": [10, 10]}, "children": [
        {"name": "Card0", "Rect": {}}, {"Rect": {}}, {"Rect": {}}, {"Rect": {}}, {"Rect": {}}, {"Rect": {}},
        {"Rect": {}}, {"name": "Card7", "Rect": {}}
      ]}
    ]}
  ]})");
  Frames(4);
  const Legible& legible = The<Legible>("Board");
  EXPECT_NEAR(legible.Growth(), 1.6f, 0.01f) << "until a text of 30 units is 12 px";
  const float margin = Legible::WindowMargin();
  // Full growth alone would make the board 400 * 1.6 = 640 pixels wide. The widening is therefore
  // below 1 here, and the two together come to the window's width less its margins.
  EXPECT_NEAR(legible.Growth() * legible.Widening(), (480 - 2 * margin) / 400, 0.01f)
      << "as wide as the window";
  const Area board = The<Rect>("Board").ScreenArea();
  EXPECT_GE(board.x, -0.5f);
  EXPECT_LE(board.Max().x, 480.5f);
  EXPECT_LT(board.h, 480);
  // 1560 units took five cards to a row; about 1120 take three.
  const Area first = The<Rect>("Card0").ScreenArea(), last = The<Rect>("Card7").ScreenArea();
  // With three to a row, the eighth card is in the third row, two steps of 100 + 10 units below
  // the first.
  EXPECT_NEAR(first.y - last.y, 2 * 110 * 0.25f * legible.Growth(), 1) << "on a third row";
  EXPECT_LE(last.Max().x, board.Max().x);

  Screen::SetResolution({1920, 1080});
  Frames(4);
  EXPECT_FLOAT_EQ(legible.Growth(), 1);
  EXPECT_FLOAT_EQ(The<Rect>("Board").Width(), 1600);
  EXPECT_FLOAT_EQ(The<Rect>("Card0").ScreenArea().y, The<Rect>("Card7").ScreenArea().y + 110) << "two rows";
}

// The same framed box, between bars of 105 above and below it: the HUD's groups grow into the bars, as far as
// they keep clear of each other and of a dialog, and not at all in a window where their texts are large
// enough.
TEST_F(Widgets, HudGroupsFramedSmallGrowIntoTheBarsAndKeepClear) {
  Screen::SetAspectRange(16.f / 9, 21.f / 9);
  Content::MountGame("kit");
  Screen::SetResolution({480, 480});
  canvas = FromJson(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": [1920, 1080]}, "children": [
    {"name": "Purse", "Rect": {"anchor": "top-left", "size": [400, 100], "pos": [10, -10]}, "HudGroup": {}, "Canvas": {"order": 3}, "children": [
      {"name": "Gold", "Rect": {"margins": 10}, "Text": {"text": "1,250", "size": 30}}
    ]},
    {"name": "Counters", "Rect": {"anchor": "bottom-left", "size": [1000, 100]}, "HudGroup": {}},
    {"name": "Buttons", "Rect": {"anchor": "bottom-right", "size": [800, 100]}, "HudGroup": {"textSize": 40}},
    {"name": "Notice", "active": false, "Rect": {"anchor": "top", "size": [400, 100], "pos": [0, -10]}, "Legible": {}}
  ]})");
  Frames(3);
  const auto growth = [&](std::string_view name) { return The<HudGroup>(name).Growth(); };
  const auto area = [&](std::string_view name) { return The<Rect>(name).ScreenArea(); };
  // The wider of the gaps across and up between two areas. It is negative when they overlap, as
  // they are then apart in neither direction.
  const auto apart = [&](std::string_view a, std::string_view b) {
    const Vec2 gap = glm::max(area(a).Min() - area(b).Max(), area(b).Min() - area(a).Max());
    return std::max(gap.x, gap.y);
  };

  EXPECT_NEAR(growth("Purse"), 1.6f, 0.01f) << "until a text of 30 units is 12 px";
  // Its lower edge, 10 + 100 units below the top of the box, is at 270 - 27.5 = 242.5 pixels and
  // stays there; the group grows upwards from it.
  EXPECT_NEAR(area("Purse").y, 242.5f, 0.5f) << "it covers no more of the box than before";
  EXPECT_GT(area("Purse").Max().y, 270) << "but reaches into the bar above";
  EXPECT_GE(Pixels("Gold"), 11.9f);

  // At their full growth, 400 and 240 px wide, the two would meet in a window of 480: the smaller stands on
  // the other.
  EXPECT_NEAR(growth("Counters"), 1.6f, 0.01f);
  // This group's texts are 40 units, 10 pixels, so it needs to grow by 1.2 to reach 12.
  EXPECT_NEAR(growth("Buttons"), 1.2f, 0.01f);
  EXPECT_LT(area("Counters").y, 0) << "into the bar below";
  EXPECT_GE(area("Buttons").y - area("Counters").Max().y, 7) << "as far apart as the window's margin";
  EXPECT_LE(area("Buttons").Max().x, 480);

  // Grown by 1.6, the notice would reach from 160 to 320 across and the purse to 162.5. The purse
  // has to give up some of its growth, though not all of it.
  At("Notice")->SetActive(true);
  Frames(3);
  EXPECT_GE(apart("Purse", "Notice"), 7) << "clear of the dialog beside and under it, as big as that grew";
  EXPECT_GT(growth("Purse"), 1.3f);

  Screen::SetResolution({1920, 1080});
  Frames(3);
  for (const std::string_view name : {"Purse", "Counters", "Buttons"}) EXPECT_EQ(growth(name), 1) << name;
  EXPECT_EQ(AreaOf("Purse"), "10 970 400 100") << "where it was authored";
  EXPECT_EQ(AreaOf("Counters"), "0 0 1000 100");
}

TEST_F(Widgets, AGameRecoloursEveryDialogWithOneFile) {
  // The file has the path of the kit's own panel and extends that same path, which therefore has
  // to lead to the kit's panel and not back to this file.
  MountFiles({{"UI/Kit/Panel.json", R"({"extends": "UI/Kit/Panel", "with": {"color": "#B9824A"}})"}});
  Resources::Mount(FolderSource(Content::FolderOf("common")));
  Screen::SetResolution({1200, 900});
  canvas = FromJson(R"({"extends": "UI/Kit/CanvasLandscape", "children": [{"extends": "UI/Kit/Dialog"}]})");
  EXPECT_EQ(The<Image>("Frame").color.Hex(), "B9824A");
  // The width decides for this canvas: 1200 pixels hold 1920 units, and 900 at the same scale hold
  // 1440.
  EXPECT_EQ(canvas->GetComponent<Rect>()->Size(), Vec2(1920, 1440));
}

TEST_F(Widgets, KeysFollowTheLanguageUntilCodeWritesTheText) {
  std::string language = "en:";
  Text::SetTranslator([&](const std::string& key) { return language + key; });
  Show(
      R"({"name": "Hidden", "active": false, "Text": {"key": "a"}}, {"name": "Written", "Text": {"key": "b"}})");
  EXPECT_EQ(The<Text>("Hidden").text, "en:a");
  // Writing the text cuts it loose from its key, so the change of language below must leave it
  // alone.
  The<Text>("Written").text = "42";
  language = "ru:";
  Text::RefreshTranslations();
  At("Hidden")->SetActive(true);
  Frames();
  EXPECT_EQ(The<Text>("Hidden").text, "ru:a");
  EXPECT_EQ(The<Text>("Written").text, "42");
  // The translator refers to a local variable of this test, so it has to be taken out before the
  // test ends.
  Text::SetTranslator(nullptr);
}

}  // namespace
