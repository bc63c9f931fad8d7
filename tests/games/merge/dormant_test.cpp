// What no button of the game leads to.
#include "app/game.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "games/merge/harbour.h"
#include "games/merge/office/office_views.h"
#include "games/merge/shop/spare_items.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

using Testing::FromJson;

class Dormant : public Harbour {
 protected:
  // The canvas has no fixed name here, so it is reached as the parent of the harbour's object.
  static SceneObject* Canvas() { return Scene::Find("Harbour")->Parent(); }

  // Adds the window on first use only, so a later call for the same window reuses it and just
  // sends the new request. The two frames let a new window start up before the page is requested;
  // the values travel with the request.
  template <class... Values>
  void Open(const std::string& window, Page page, const Values&... values) {
    if (!Canvas()->Find(window + "(Clone)"))
      Instantiate(Resources::LoadTemplate("UI/Dormant/" + window), Canvas());
    game.Frames(2);
    Hub::RequestPage(page, values...);
    game.Wait(0.4);
  }
};

TEST_F(Dormant, WindowsShowWhatTheirRequestsName) {
  Open("WindowAchievements", Page::Achievements);
  game.Run(
      "expect visible Content/Member\ntap TabBoosts\nexpect visible Content/Boosts\nexpect hidden "
      "Content/Member");

  Open("WindowStore", Page::Order);
  game.Run("expect visible Auto\nexpect hidden Cancel\nkey Escape");
  // The same window serves both pages, so what the first request showed must be hidden again by
  // the second.
  Open("WindowStore", Page::Store);
  game.Run("expect hidden Auto\nexpect visible Cancel");

  DataPermanentBonus* bonus = Profile().permanentBonuses->Get("permanentBonuses.engines");
  // The text is worked out from the grade: 3 must read as 30%.
  bonus->grade = 3;
  Open("WindowGrade", Page::CongratulationReward, bonus);
  game.Run("expect text WindowGrade/About \"Ships sail 30% faster\"");
}

TEST_F(Dormant, SpareItemsCanBeMadeAndTheGradeCellBuysItsBonus) {
  DataPermanentBonus* bonus = Profile().permanentBonuses->Get("permanentBonuses.engines");
  Resource("gold").Set(1000);
  // The cell is made straight on the canvas, outside any list that would lay it out, so its size
  // is set by hand. It offers the next grade, and buying it takes the bonus from 0 to 1.
  Create(UIItemType::ItemBoostShop, Canvas(), {bonus->NextGrade()})->GetRect()->SetSize({900, 210});
  game.Run("wait 0.1\ntap ItemBoostShop/Buy\nwait 0.2");
  EXPECT_EQ(bonus->grade, 1);

  const auto* icon = Create<ItemBoostIconMergeGames>(UIItemType::ItemBoostIcon, Canvas(),
                                                     {"Art", "c_claim", 7, BoostIconType::TimeLap});
  // Comparing tuples checks the text, id and type together. The key c_claim must come out as its
  // translated text.
  EXPECT_EQ(std::tuple(icon->boostInfoText->text, icon->ID(), icon->type),
            std::tuple("Claim", 7, BoostIconType::TimeLap));
  for (const UIItemType kind : {UIItemType::ItemSpecButton, UIItemType::ItemLevelReward}) {
    EXPECT_EQ(Create(kind, Canvas())->ItemType(), kind);
  }
}

TEST_F(Dormant, TheMergeGameHasNoOffice) {
  auto* view = FromJson(R"({"DepartmentsView": {"departmentsRoot": "."}})")->GetComponent<DepartmentsView>();
  // The message is handed to the view directly, and with no departments in this game it must add
  // no children.
  view->Reaction(Message::ProfileLoaded);
  EXPECT_EQ(view->Owner()->ChildCount(), 0);
}

// An office scene in place of the game's own services.
class Office : public testing::Test {
 protected:
  void Load(const std::string& roomDesigns, const std::string& savedRooms) {
    LoadGame({"merge", &Register});
    // The prefabs that the designs below name. The collider on the room is what lets a touch find
    // it.
    Testing::MountFiles({{"Department.json", R"({"DepartmentView": {"roomsRoot": "."}})"},
                         {"Room.json", R"({"RoomView": {}, "BoxCollider": {}})"}});
    FromJson(R"({"ReferencesContainer": {"collections": [
        {"class": "ReferenceDepartments", "items": [{"id": "sales", "prefab": "Department", "roomReference": "hall"}]},
        {"class": "ReferenceRooms", "items": [)" +
             roomDesigns + "]}]}}");
    // The profile is created disabled and filled by hand below, after a frame in which the view
    // can start, so that the view is there when the data comes.
    profile = FromJson(R"({"ProfileCommon": {"enabled": false}})")->GetComponent<ProfileCommon>();
    root = FromJson(R"({"DepartmentsView": {"departmentsRoot": "."}})");
    Testing::Frames();
    profile->Deserealize(
        Json::Parse(R"({"departments": {"items": [{"id": "0", "refId": "sales", "rooms": {"items": [)" +
                    savedRooms + "]}}]}}"));
  }

  // Serializes the profile anew at each call, so tests see what would be saved and not what the
  // views hold.
  Json SavedRooms() const {
    return profile->Serialize()["departments"]["items"].Items().at(0)["rooms"]["items"];
  }

  Handle<ProfileCommon> profile;
  Handle<SceneObject> root;
};

TEST_F(Office, GivesEachDepartmentEveryRoomAndKeepsWhatWasBought) {
  Load(
      R"({"id": "hall", "prefab": "Room"}, {"id": "lab", "prefab": "Room"})",
      R"({"id": "0", "refId": "hall", "bought": true, "workplaces": {"items": [{"id": "0", "refId": "desk", "grade": 3}]}})");
  // Rooms are named by their place and design. The save knows only the hall, so the lab must have
  // been added from the designs.
  ASSERT_TRUE(root->Find("sales/(0)hall") && root->Find("sales/(1)lab"));
  const Json hall = SavedRooms().Items().at(0);
  EXPECT_TRUE(hall["bought"].AsBool());
  // The desk has no design in this scene, yet its saved grade must survive the round trip.
  EXPECT_EQ(hall["workplaces"]["items"].Items().at(0)["grade"].AsInt(), 3);

  // Moves the hall aside, leaving the lab alone under the middle of the screen, where the finger
  // goes down. The camera stands back at -10 to look at it.
  root->Find("sales/(0)hall")->SetPosition({5, 0, 0});
  FromJson(R"({"position": [0, 0, -10], "Camera": {}})");
  const Testing::LogCapture log;
  Testing::Frames(3);
  Input::Inject(InputEvent::FingerDown(Screen::Size() / 2.f));
  Testing::Frames();
  EXPECT_TRUE(log.Has("Down on: (1)lab"));
  EXPECT_FALSE(log.Has("Down on: (0)hall"));
}

TEST_F(Office, GivesADepartmentWithoutRoomsItsFirst) {
  Load("", "");
  // With no room designs and none saved, the first room can come only from the department's own
  // roomReference.
  EXPECT_EQ(SavedRooms().Items().at(0)["refId"].AsString(), "hall");
}

}  // namespace
}  // namespace Qavo::Merge
