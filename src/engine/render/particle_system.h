#pragma once

#include <optional>
#include <vector>

#include "engine/render/effect_renderer.h"

namespace Engine {

// Where particles start and which way they fly, in the object's own space.
NAMED_ENUM(EmitterShape,
           Circle,  // within `radius` in the xy plane, outward
           Fan,     // the same, but within `spread` degrees of `direction`
           Sphere,  // within `radius`, outward
           Cone,    // the same, but within `spread` degrees of `direction`
           Ring,    // at `radius` in the xz plane, outward
           Box);    // within `box`, along `direction`

// Sprites that fly, fade and face the camera. A Vec2 marked "range" is the least and the most; each particle
// draws its own value. They draw on no generator of the game's, so an effect never changes a run.
class ParticleSystem : public EffectRenderer {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  // `withChildren` does the same to the systems below it.
  void Play(bool withChildren = true);   // resumes when paused, goes on when emitting, else starts over
  void Stop(bool withChildren = true);   // emits no more; the particles live out their time
  void Pause(bool withChildren = true);  // freezes emission and particles
  void Clear(bool withChildren = true);  // removes the particles

  void Emit(int count);

  bool IsEmitting() const { return emitting && !paused; }
  bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  BoundingSphere WorldBounds() const override;
  void Draw(QuadBatch& batch, const View& view, float opacity) const override;

  // Emission.
  float duration = 1;  // seconds of one round
  float delay = 0;     // seconds before the first round
  bool loop = false;
  bool playOnEnable = true;
  bool prewarm = false;  // a loop starts as if it had been running
  bool unscaledTime = false;
  int burst = 0;   // particles at the start of each round
  float rate = 0;  // particles a second
  int maxParticles = 500;
  EmitterShape shape = EmitterShape::Circle;
  float radius = 0;
  Vec3 direction{0, 1, 0};
  float spread = 25;
  Vec3 box{1, 1, 0};

  // Motion.
  Vec2 lifetime{1, 1};  // range, seconds
  Vec2 speed{1, 1};     // range, units a second
  Vec3 gravity{0};      // units a second squared, along the world's axes
  float drag = 0;       // a second: the speed falls to 1/e in 1/drag seconds
  Vec2 rotation{0, 0};  // range, degrees
  Vec2 spin{0, 0};      // range, degrees a second
  bool follow = false;  // particles move with the object after they are emitted

  // Look.
  std::vector<Shared<Sprite>> sprites;  // each particle takes one; a soft dot without any
  std::vector<Color> colors;            // likewise; white without any
  std::optional<Color> endColor;        // what the colour turns to over a particle's life
  Vec2 size{0.2f, 0.2f};                // range: the width
  std::optional<Curve> sizeOverLife;    // a factor over life from 0 to 1
  std::optional<Curve> alphaOverLife;   // likewise; without it particles fade in their last third
  float stretch = 0;  // above 0, turns the sprite's x along the motion and adds this many seconds of it

 private:
  struct Particle {
    Vec3 origin;    // the object's position at emission
    Vec3 offset;    // from there, in the effect's units
    Vec3 velocity;  // likewise
    float age, lifetime, size, angle, spin;
    uint16_t sprite, color;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  template <class Action>
  void ForFamily(bool withChildren, Action action);
  void Restart();
  void Advance(float seconds);
  void AdvanceEmission(float seconds);
  Particle NewParticle();

  std::vector<Particle> particles;
  bool emitting = false;
  bool paused = false;
  bool burstDue = false;
  bool warmingDue = false;
  float clock = 0;  // seconds into the round; negative during the delay
  float owed = 0;   // the fraction of a particle that the rate has built up
};

}  // namespace Engine
