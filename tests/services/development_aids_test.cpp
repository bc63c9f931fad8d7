/*
 * Tries out a screenshot key, objects limited to certain platforms and an editor's cached settings
 * files. The first two tests add a service template and step frames so that it can act before they
 * check the log, the disk or the object. The third steps no frames and works straight on files in
 * the data folder.
 */
#include <filesystem>

#include "core/development/editor_window_settings.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "services/app_services_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;
using DevelopmentAids = AppServicesTest;

TEST_F(DevelopmentAids, HoldingTheKeyTakesOneScreenshot) {
  // The pictures go beside the data folder.
  Shutdown();
  // Opening a subfolder makes "/Screenshots" its sibling, which still lies inside dataFolder.
  DataFolder::Open(dataFolder + "/game");
  Display::Open({.size = {64, 64}, .mode = DisplayMode::Offscreen});
  Add("ScreenshotMaker");
  const LogCapture capture;
  Input::Inject(InputEvent::KeyDown("F3"));
  // Five frames pass with the key held, so a picture per frame would make the count 5.
  Frames(5);
  Input::Inject(InputEvent::KeyUp("F3"));
  Frames();
  Display::Close();
  Screen::SetResolution({540, 960});
  EXPECT_EQ(capture.Count("Screenshot saved"), 1);
  EXPECT_FALSE(std::filesystem::is_empty(dataFolder + "/Screenshots"));
}

TEST_F(DevelopmentAids, AnObjectStaysOnlyOnItsPlatforms) {
  Add("DevelopmentData");
  const SceneObject* phone = FromJson(R"({"PlatformEnabler": {"platforms": ["Mobile"]}})");
  const SceneObject* desktop = FromJson(R"({"PlatformEnabler": {"platforms": ["WebGL", "Standalone"]}})");
  Frames();
  EXPECT_FALSE(phone->Active());
  EXPECT_TRUE(desktop->Active());
}

TEST_F(DevelopmentAids, AnEditorsFilesAreLoadedOnceUntilRefreshed) {
  const std::string folder = DataFolder::Path();
  Disk::Write(folder + "/units.json", R"({"speed": 1})");
  EditorWindowSettings editor;
  editor.files.push_back({.path = "units.json", .type = FileType::Profile});
  const auto loaded = [&]() -> Json& {
    return editor.Dictionaries(folder).at(FileType::Profile)->dictionary;
  };
  loaded().Set("speed", 2);
  ASSERT_TRUE(editor.Save(folder));
  loaded().Set("speed", 3);
  EXPECT_EQ(loaded()["speed"].AsInt(), 3);
  // The unsaved 3 survives repeated lookups because the cached dictionary is handed back. After
  // Refresh the file is read again, and it holds the 2 that Save wrote.
  editor.Refresh();
  EXPECT_EQ(loaded()["speed"].AsInt(), 2);
}

}  // namespace
}  // namespace Qavo
