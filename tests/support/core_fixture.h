#pragma once

#include <gtest/gtest.h>

#include "core/messages/bus.h"
#include "core/registry/register.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "support/world.h"

namespace Testing {

// A subscriber that keeps what it hears.
struct Listener : Engine::Object, virtual Qavo::ISubscriber {
  void Reaction(Qavo::Message message, const Engine::Parameters& parameters) override {
    heard.push_back(message);
    last = parameters;
    if (onReaction) onReaction();
  }

  std::vector<Qavo::Message> heard;
  Engine::Parameters last;
  std::function<void()> onReaction;
};

// The core's types, an English device, an empty data folder, and the log. Faults still fail the test.
class CoreTest : public testing::Test {
 protected:
  CoreTest() {
    Qavo::RegisterCore();
    Engine::Device::OverrideLanguage(Engine::SystemLanguage::English);
    Engine::DataFolder::Close();
  }
  ~CoreTest() override {
    for (const std::string& line : log.lines) EXPECT_FALSE(line.starts_with("Fault")) << line;
    Engine::Scene::Reset();
    Engine::DataFolder::Close();
  }

  // On a new object of its own.
  template <class T>
  static T* Add(std::string name = "Object") {
    return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
  }

  LogCapture log;
};

}  // namespace Testing
