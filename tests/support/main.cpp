#include <gtest/gtest.h>

#include "engine/install.h"
#include "engine/platform/data_folder.h"
#include "engine/prelude.h"

namespace {

using namespace Engine;

// Gives every test an empty scene, no content, no saves, fixed random numbers and a virtual clock.
class FreshWorld : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Random::Seed(1);
    Clock::Set(1'750'000'000);
  }
  void OnTestEnd(const testing::TestInfo&) override {
    Scene::Reset();
    DataFolder::Close();
    Resources::UnmountAll();
    Layers::Declare({});
  }
};

}  // namespace

int main(int count, char** arguments) {
  testing::InitGoogleTest(&count, arguments);
  Install();
  Log::SetHandler([](const LogEntry& entry) {
    if (entry.level == LogLevel::Fault) ADD_FAILURE() << entry.text;
  });
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshWorld>().release());
  return RUN_ALL_TESTS();
}
