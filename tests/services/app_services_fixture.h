#pragma once

#include "core/files/json_helper.h"
#include "core/formats/text_format.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/disk.h"
#include "services/register.h"
#include "support/game_fixture.h"

namespace Qavo {

// The test game's profile, launched but not yet loaded, with the services that a test adds to it.
class AppServicesTest : public GameFixture {
 protected:
  AppServicesTest() {
    RegisterServices();
    Device::OverrideLanguage(SystemLanguage::English);
    onlyServices = {"Files", "ReferencesContainer", "Profile", "Coroutines"};
    Launch();
  }

  // From a template of content/common/Services, with these members over it.
  template <class T = Component>
  static T* Add(std::string_view service, std::string_view members = "") {
    const std::string json =
        fmt::format(R"({{"extends": "Services/{}"{}{}}})", service, members.empty() ? "" : ",", members);
    return Testing::FromJson(json)->GetComponent<T>();
  }

  // Each event of a local provider's file, as "name: key: value; ...".
  static std::vector<std::string> EventsIn(std::string_view file) {
    std::vector<std::string> events;
    for (const std::string& line : Split(Disk::Read(DataFolder::PathOf(file)).value_or(""), '\n')) {
      if (line.empty()) continue;
      const Json event = Json::Parse(line);
      events.push_back(event["name"].AsString() + ": " + JsonHelper::GetString(event["parameters"]));
    }
    return events;
  }
};

}  // namespace Qavo
