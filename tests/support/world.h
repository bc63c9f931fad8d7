#pragma once

#include "engine/prelude.h"

// What every test may use. Each test begins with an empty scene and no content mounted
// (Content::MountGame gives it some), and fails on any fault that it does not capture.
namespace Testing {

inline constexpr float kFrame = 1.f / 60;

inline void Frames(int count = 1) {
  for (int i = 0; i < count; ++i) Engine::Scene::Step(kFrame);
}

inline void RunFor(float seconds) { Frames(Engine::RoundToInt(seconds / kFrame)); }

// Steps until the condition holds; false when it still does not after `seconds`.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition, float seconds = 10) {
  for (int left = Engine::RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) Frames();
  return static_cast<bool>(condition());
}

inline void MountFiles(std::vector<std::pair<std::string, std::string>> files) {
  Engine::Resources::Mount(Engine::MemorySource(std::move(files)));
}

// Instantiates a template written in the test.
inline Engine::SceneObject* FromJson(std::string json, Engine::SceneObject* parent = nullptr) {
  static int count = 0;
  const std::string path = "Inline" + std::to_string(++count);
  MountFiles({{path + ".json", std::move(json)}});
  return Engine::Instantiate(Engine::Resources::LoadTemplate(path), parent);
}

// Keeps the log, faults included, for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : previous(Engine::Log::SetHandler([this](const Engine::LogEntry& entry) {
          lines.push_back(fmt::format("{}: {}", entry.level, entry.text));
        })) {}
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { Engine::Log::SetHandler(std::move(previous)); }

  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> lines;  // "Error: text"

 private:
  Engine::Log::Handler previous;
};

}  // namespace Testing
