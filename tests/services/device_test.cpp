/*
 * Checks vibration, notifications and remote values through local components whose results a test
 * can read: the list of vibrations, the list of scheduled notifications and the data records.
 * Services are added first, then frames or time are run before the results are compared.
 */
#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "services/app_services_fixture.h"
#include "services/local/local_device.h"

namespace Qavo {
namespace {

using namespace Testing;
using DeviceTest = AppServicesTest;
using Patterns = std::vector<VibroPattern>;

TEST_F(DeviceTest, VibrationPlaysPatternsAndObeysTheSwitch) {
  auto* vibration = Add<VibrationSystem>("Vibration");
  const auto& felt = vibration->GetComponent<LocalVibrator>()->vibrations;
  Boot();
  // The 200 has no wait, so it is felt within its call, ahead of the 150 asked for earlier.
  // Fractions are cut, as 150.7 gives 150.
  vibration->Vibrate(Patterns{{150.7f, 100}, {999, 0}});
  vibration->Vibrate(Patterns{{200, 0}, {30, 50}});
  EXPECT_EQ(felt, (std::deque<int64_t>{200}));
  RunFor(1);
  // A call without a value adds the closing 100. The 300 asked for after the switch is off adds
  // nothing.
  vibration->Vibrate(std::nullopt);
  GetData<DataBool>(ReferenceType::Bools, "bools.settings.vibration")->Set(false);
  vibration->Vibrate(300);
  EXPECT_EQ(felt, (std::deque<int64_t>{200, 150, 30, 100}));
}

TEST_F(DeviceTest, StartNotificationsAreScheduledAfreshAndTranslated) {
  Add("Localization");
  auto* local = Add<LocalNotifications>("Notifications", R"("NotificationSystem": {"startNotifications": [
      {"title": "inclination_days_1", "text": "no.such.key", "minutes": 60}]})");
  // Scheduled before the first frame, this entry must be gone afterwards; a size of 2 would mean
  // the start list was merely appended.
  local->Shedule("", "from the last run", "", 1);
  Frames();
  ASSERT_EQ(local->scheduled.size(), 1);
  EXPECT_EQ(local->scheduled[0].notification.title, "day");
  EXPECT_EQ(local->scheduled[0].notification.text, "no.such.key");
}

TEST_F(DeviceTest, RemoteValuesOverwriteTheirRecords) {
  auto* remote = Add<LocalRemoteValues>("RemoteSettings", R"(
      "VeylaRemoteSettingsAPI": {"longKeys": ["longs.absent", "longs.kills", "longs.season"]},
      "LocalRemoteValues": {"values": {"longs.kills": 3}})");
  const auto value = [](const char* id) { return GetData<DataLong>(ReferenceType::Longs, id)->value; };
  Boot();
  EXPECT_EQ(value("longs.kills"), 3);
  EXPECT_EQ(value("longs.season"), 0);

  // The order matters: 8 is stored first, then a value of the wrong type and broken JSON must both
  // leave it alone.
  for (const char* content : {R"({"longs.kills": 8})", R"({"longs.kills": "many"})", "{"}) {
    Disk::Write(DataFolder::PathOf("remote_settings.json"), content);
    remote->Reload();
    EXPECT_EQ(value("longs.kills"), 8) << content;
  }
}

}  // namespace
}  // namespace Qavo
