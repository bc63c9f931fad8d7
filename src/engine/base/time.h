#pragma once

#include <cstdint>

namespace Engine {

namespace Detail {
struct TimeState {
  double now = 0;
  double unscaledNow = 0;
  double physicsLag = 0;  // scaled time that no physics step has covered yet
  int64_t frame = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float physicsDelta = 0.02f;
  int targetFrameRate = 60;
};
extern TimeState time;
}  // namespace Detail

// Game time, in seconds. It stands still within a frame.
namespace Time {

inline constexpr float kLongestFrame = 1.f / 3;

// The scaled length of this frame; inside a physics step, of that step.
inline float Delta() { return Detail::time.delta; }
inline float UnscaledDelta() { return Detail::time.unscaledDelta; }
// Since the game began.
inline double Now() { return Detail::time.now; }
inline double UnscaledNow() { return Detail::time.unscaledNow; }
inline int64_t Frame() { return Detail::time.frame; }

inline float Scale() { return Detail::time.scale; }
// From the next frame on. Held to 0..100; 0 stops game time and physics, but not the frames.
void SetScale(float scale);

inline float PhysicsDelta() { return Detail::time.physicsDelta; }
// How far this frame lies between the last physics step and the next, in 0..1.
float PhysicsBlend();

inline int TargetFrameRate() { return Detail::time.targetFrameRate; }
// Zero or less leaves the pace to the display.
inline void SetTargetFrameRate(int rate) { Detail::time.targetFrameRate = rate; }

}  // namespace Time

// The calendar. It is the system's until somebody sets it.
namespace Clock {

struct Date {
  int year, month, day;  // month and day from 1
  int dayOfYear;         // from 1
  int hour, minute, second;
};

// Seconds since 1970.
double UtcNow();
// Makes the clock virtual: from here on it moves with the frames' unscaled time, in the UTC zone.
void Set(double utcSeconds);
// Keeps a virtual clock where it is while game time goes back to 0.
void Rebase();

Date LocalDate();

}  // namespace Clock
}  // namespace Engine
