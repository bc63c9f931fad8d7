#pragma once

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "support/world.h"

namespace Testing {

// Listens through the loopback device for as long as it lives.
class Ears {
 public:
  // Root-mean-square levels, 0..1.
  struct Loudness {
    float left = 0, right = 0;
  };

  Ears() { EXPECT_TRUE(Engine::Audio::Open(Engine::Audio::Output::Loopback)); }
  Ears(const Ears&) = delete;
  ~Ears() { Engine::Audio::Close(); }

  // Runs the game for that long.
  Loudness Listen(float seconds) {
    Engine::Audio::TakeHeard();
    RunFor(seconds);
    const std::vector<float> heard = Engine::Audio::TakeHeard();
    double sums[2] = {};
    for (size_t i = 0; i < heard.size(); ++i) sums[i % 2] += heard[i] * heard[i];
    const auto level = [&](double sum) { return static_cast<float>(std::sqrt(2 * sum / heard.size())); };
    return {level(sums[0]), level(sums[1])};
  }
};

// The loopback device may dither, so silence is not exactly zero.
inline constexpr float kSilence = 1e-4f;

}  // namespace Testing
