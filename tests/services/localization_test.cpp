/*
 * Checks how texts are looked up, which language is chosen and kept, and how labels and the
 * exchange file follow. Text arrays hold English first and Russian second, and a plain string
 * serves both. Most tests add the Localization service and then translate by key; the
 * second-launch test asks a static function that needs only a folder.
 */
#include "services/localization/localization.h"

#include <filesystem>

#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/widgets/text.h"
#include "services/app_services_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;
using LocalizationTest = AppServicesTest;
using enum SystemLanguage;

TEST_F(LocalizationTest, TextsAreMergedAndFallBackToEnglish) {
  MountFiles({{"Texts/A.json",
               R"({"label_days": [" days", " дн."], "logo": "Qavo", "got": ["Got {0}", "Есть {0}"]})"}});
  Device::OverrideLanguage(Thai);
  auto* localization = Add<Localization>("Localization");
  // Thai is the device's language but is not offered, so the lookups below answer in English.
  // "label_hours" is not in the mounted file, which shows that the files are merged.
  EXPECT_EQ(localization->GetAvailableLanguages(), (std::vector{English, Russian}));
  EXPECT_EQ(Translate("label_days"), " days");
  EXPECT_EQ(Translate("label_hours"), "h");

  localization->Item("english").SetValue(English, "Only");
  localization->Item("thai").SetValue(Thai, "ไทย");
  localization->SetSystemLanguage(Russian);
  EXPECT_EQ(Translate("got", 5), "Есть 5");
  EXPECT_EQ(Translate("logo"), "Qavo");
  // The item has no Russian text, so the English one is shown.
  EXPECT_EQ(Translate("english"), "Only");
  EXPECT_EQ(Translate(""), "");
  localization->SetSystemLanguage(Thai);
  // Thai is not offered even though this item has a Thai text. English is used instead, the item
  // lacks it, and the key itself comes back.
  EXPECT_EQ(Translate("thai"), "thai");
}

TEST_F(LocalizationTest, APickedLanguageIsKeptForTheNextRun) {
  Add<Localization>("Localization")->SetSystemLanguage(Russian);
  Restart();
  auto* next = Add<Localization>("Localization");
  EXPECT_EQ(next->CurrentLanguage(), Russian);
  EXPECT_EQ(Translate("label_days"), "д");

  // One that the game no longer offers gives way to the device's.
  next->SetSystemLanguage(Thai);
  Restart();
  EXPECT_EQ(Add<Localization>("Localization")->CurrentLanguage(), English);
}

// A second launch reads the texts and the running game's language from its files, with no scene of its own.
TEST_F(LocalizationTest, ASecondLaunchSpeaksThePlayersLanguage) {
  MountFiles({{"Texts/A.json", R"({"running": ["Running", "Запущена"], "plain": "Qavo"})"}});
  const std::string folder = DataFolder::PathOf("held");
  std::filesystem::create_directories(folder);
  // A null settings field means that there is no file, and then the device's language decides.
  // Thai is offered by neither route, so that case ends in English.
  const struct {
    const char* settings;
    SystemLanguage device;
    const char* shown;
  } cases[] = {
      {R"({"Language": "Russian"})", English, "Запущена"},
      {R"({"Language": "English"})", Russian, "Running"},
      {nullptr, Russian, "Запущена"},
      {R"({"Language": "Thai"})", Thai, "Running"},
      {"not JSON", English, "Running"},
  };
  for (const auto& [settings, device, shown] : cases) {
    // Without this the null case would find the previous round's file and show "Running" instead
    // of the Russian text.
    std::filesystem::remove(folder + "/settings.json");
    if (settings) ASSERT_TRUE(Disk::Write(folder + "/settings.json", settings));
    Device::OverrideLanguage(device);
    EXPECT_EQ(Localization::TextForFolder("running", folder), shown) << (settings ? settings : "none");
  }
  EXPECT_EQ(Localization::TextForFolder("plain", folder), "Qavo");
  // An unknown key gives an empty string here, whereas Translate gives back the key.
  EXPECT_EQ(Localization::TextForFolder("missing", folder), "");
}

TEST_F(LocalizationTest, AMissingTranslationIsAContentFault) {
  MountFiles({{"Texts/A.json", R"({"half": ["English only"]})"}});
  // The capture has to exist before Add, because the fault is written while the service is being
  // added.
  const LogCapture capture;
  Add("Localization");
  EXPECT_EQ(capture.Count("Fault"), 1);
  EXPECT_EQ(Translate("half"), "English only");
}

TEST_F(LocalizationTest, LabelsFollowALanguageChange) {
  auto* localization = Add<Localization>("Localization");
  const SceneObject* root = FromJson(R"({
      "Localizator": {"labels": [{"key": "label_days", "text": "Once"}]},
      "LocalizatorScribbet": {"labels": [{"key": "lost"}, {"key": "label_days", "text": "Live"}]},
      "children": [{"name": "Once", "Text": {}}, {"name": "Live", "Text": {}}, {"name": "Own", "Text": {"key": "label_days"}}]})");
  Frames();
  localization->SetSystemLanguage(Russian);
  Frames();
  std::string shown;
  for (const Text* label : root->GetComponentsInChildren<Text>()) shown += label->text;
  // "Once" was filled in the first frame and keeps the English "d". The label under
  // LocalizatorScribbet and the one with its own key both change to the Russian letter.
  EXPECT_EQ(shown, "dдд");
  EXPECT_TRUE(Logged("Text field for key 'lost' was not found!"));
}

TEST_F(LocalizationTest, TheExchangeFileLeavesPlaceholdersOut) {
  auto* written = Add<Localization>("Localization");
  // The item starts with placeholders for English and Russian. Only English and PT-EU are then
  // filled in, so Russian must be absent from the file that the second instance loads.
  written->Item("new") = LocalizedItem("new", {English, Russian});
  written->Item("new").Deserealize(Json::Object({{"EN", "New"}, {"PT-EU", "Novo"}}));
  written->Save();

  auto* read = Add<Localization>("Localization");
  read->Load();
  EXPECT_EQ(read->Serialize()["new"].Dump(), R"({"EN":"New","PT-EU":"Novo"})");
}

}  // namespace
}  // namespace Qavo
