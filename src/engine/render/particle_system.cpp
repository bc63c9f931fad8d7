/*
 * Moves particles and draws them as quads that face the camera. Play, Stop, Pause and Clear just
 * set flags or empty the list; the work is done in the late step, where Advance moves the
 * particles, drops the expired ones and then lets AdvanceEmission add new ones. Positions are kept
 * as an origin and an unscaled offset, which WorldBounds and Draw combine in the same way, so a
 * change to one belongs in the other.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/quad_batch.h"
#include "engine/render/quality.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kShortestRound = 0.01f;  // seconds
constexpr float kPrewarmStep = 0.05f;    // seconds

// Drawn once on first use and shared by all systems.
const Sprite& SoftDot() {
  static const Sprite dot(R"svg(<svg width="64" height="64">
    <radialGradient id="g" cx="32" cy="32" r="31" gradientUnits="userSpaceOnUse">
      <stop offset="0.35" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
    </radialGradient><circle cx="32" cy="32" r="31" fill="url(#g)"/></svg>)svg");
  return dot;
}

Vec3 InPlane(float angle) { return {std::cos(angle), std::sin(angle), 0}; }

float Within(Vec2 range) {
  // One sequence serves all systems and starts from the same default seed at each launch.
  static std::minstd_rand generator;
  return Lerp(range.x, range.y, std::generate_canonical<float, 24>(generator));
}

// Evenly over the part of the unit sphere from `leastZ` up.
Vec3 RandomDirection(float leastZ) {
  // Equal steps in z cut equal areas from a sphere, so an even z gives even directions. The max
  // keeps rounding from putting a negative number under the root.
  const float z = Within({leastZ, 1});
  return InPlane(Within({0, kTurn})) * std::sqrt(std::max(1 - z * z, 0.0f)) + Vec3(0, 0, z);
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Base<EffectRenderer>()
      .Optional("duration", &ParticleSystem::duration)
      .Optional("delay", &ParticleSystem::delay)
      .Optional("loop", &ParticleSystem::loop)
      .Optional("playOnEnable", &ParticleSystem::playOnEnable)
      .Optional("prewarm", &ParticleSystem::prewarm)
      .Optional("unscaledTime", &ParticleSystem::unscaledTime)
      .Optional("burst", &ParticleSystem::burst)
      .Optional("rate", &ParticleSystem::rate)
      .Optional("maxParticles", &ParticleSystem::maxParticles)
      .Optional("shape", &ParticleSystem::shape)
      .Optional("radius", &ParticleSystem::radius)
      .Optional("direction", &ParticleSystem::direction)
      .Optional("spread", &ParticleSystem::spread)
      .Optional("box", &ParticleSystem::box)
      .Optional("lifetime", &ParticleSystem::lifetime)
      .Optional("speed", &ParticleSystem::speed)
      .Optional("gravity", &ParticleSystem::gravity)
      .Optional("drag", &ParticleSystem::drag)
      .Optional("rotation", &ParticleSystem::rotation)
      .Optional("spin", &ParticleSystem::spin)
      .Optional("follow", &ParticleSystem::follow)
      .Optional("sprites", &ParticleSystem::sprites)
      .Optional("colors", &ParticleSystem::colors)
      .Optional("endColor", &ParticleSystem::endColor)
      .Optional("size", &ParticleSystem::size)
      .Optional("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Optional("alphaOverLife", &ParticleSystem::alphaOverLife)
      .Optional("stretch", &ParticleSystem::stretch);
}

template <class Action>
void ParticleSystem::ForFamily(bool withChildren, Action action) {
  if (!withChildren) return action(*this);
  // Systems on inactive objects are included.
  for (ParticleSystem* system : Owner()->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) {
    // A restart leaves the particles of the last run alive.
    if (!system.paused && !system.emitting) system.Restart();
    system.paused = false;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.emitting = system.paused = false; });
}

void ParticleSystem::Pause(bool withChildren) {
  // An idle system is not marked as paused, because the next Play would then resume it and not
  // start it.
  ForFamily(withChildren,
            [](ParticleSystem& system) { system.paused = system.paused || system.IsPlaying(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnabled() {
  EffectRenderer::OnEnabled();
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisabled() {
  EffectRenderer::OnDisabled();
  // Clears `emitting`, so that Play starts over when the object is enabled again.
  Stop(false);
  Clear(false);
}

// Nothing is emitted before the late step, so the caller may still place the effect, or stop it.
void ParticleSystem::Restart() {
  emitting = true;
  burstDue = true;
  warmingDue = loop && prewarm;
  // Below zero the clock counts down the delay: at -0.5 the first round is half a second away.
  clock = -delay;
  owed = 0;
}

void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  // Runs once after a restart. Going through the delay and the longest lifetime leaves particles
  // of all ages, and small steps spread out their births. A lifetime of 1 second without delay
  // takes about 20 steps.
  if (std::exchange(warmingDue, false)) {
    for (float time = 0; time < delay + lifetime.y; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  // An exponential makes the slowing independent of the frame rate: a drag of 2 leaves 0.37 of the
  // speed after half a second, however it is divided into frames.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + gravity * seconds;
    particle.offset += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Done before emission, so that the expired make room under `maxParticles`.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting) AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
  // A duration of 0 would make the fmod below return NaN.
  const float round = std::max(duration, kShortestRound);
  // Time within the delay earns no particles: from -0.1, a step of 0.3 counts as 0.2.
  const float from = std::max(clock, 0.0f);
  clock += seconds;
  if (clock < 0) return;
  if (std::exchange(burstDue, false)) Emit(burst);

  // A single round earns nothing past its end, whereas in a loop the excess already belongs to the
  // next round.
  owed += rate * ((loop ? clock : std::min(clock, round)) - from);
  // The small addition lets 0.9999 count as a whole particle. At 1.5 particles a step, this emits
  // 1, then 2, carrying the half over.
  const int count = static_cast<int>(owed + 1e-3f);
  owed -= count;
  Emit(count);

  if (clock < round) return;
  // The excess is kept, so rounds do not drift: with a duration of 1, 1.05 becomes 0.05. The next
  // burst comes with the following step.
  clock = std::fmod(clock, round);
  emitting = burstDue = loop;
}

void ParticleSystem::Emit(int count) {
  // When the system is full, or `maxParticles` was lowered below the present count, the loop does
  // not run.
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count)
    particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  // Normalizing a zero direction would give NaN.
  const Vec3 axis = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0, 1, 0);
  const float around = Within({0, kTurn});
  Vec3 place{0}, heading = axis;
  switch (shape) {
    case EmitterShape::Circle:
    case EmitterShape::Fan:
      // The square root spreads particles evenly over the disc, where a plain factor would crowd
      // the centre: half of them land beyond 0.71 of the radius. The cube root does the same for
      // the ball below.
      place = InPlane(around) * radius * std::sqrt(Within({0, 1}));
      heading = InPlane(shape == EmitterShape::Circle
                            ? around
                            : std::atan2(axis.y, axis.x) + glm::radians(Within({-spread, spread})));
      break;
    case EmitterShape::Sphere:
    case EmitterShape::Cone:
      heading = RandomDirection(-1);
      place = heading * radius * std::cbrt(Within({0, 1}));
      // The start stays anywhere in the ball. The heading is drawn from a cap around z and then
      // turned to the axis.
      if (shape == EmitterShape::Cone)
        heading = FromToRotation(kForward, axis) * RandomDirection(std::cos(glm::radians(spread)));
      break;
    case EmitterShape::Ring:
      heading = {std::cos(around), 0, std::sin(around)};
      place = heading * radius;
      break;
    case EmitterShape::Box:
      place = box * Vec3{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
      break;
  }
  // The rotation is applied once, at birth, so turning the object later does not swing particles
  // already in flight.
  const Quat turn = Owner()->Rotation();
  return {.origin = Owner()->Position(),
          .offset = turn * place,
          .velocity = turn * heading * Within(speed),
          .age = 0,
          .lifetime = std::max(Within(lifetime), 1e-3f),
          .size = Within(size),
          .angle = glm::radians(Within(rotation)),
          .spin = glm::radians(Within(spin)),
          .sprite = static_cast<uint16_t>(Within({0, 65535})),
          .color = static_cast<uint16_t>(Within({0, 65535}))};
}

// Adds a particle's full width to its distance, where the corner of a square reaches just 0.71 of
// it. Without particles the sphere has no radius.
BoundingSphere ParticleSystem::WorldBounds() const {
  const Vec3 center = Owner()->Position();
  const float scale = UnitScale();
  float reach = 0;
  for (const Particle& particle : particles) {
    const Vec3 position = (follow ? center : particle.origin) + particle.offset * scale;
    const float growth = sizeOverLife ? sizeOverLife->Evaluate(particle.age / particle.lifetime) : 1;
    reach = std::max(reach, glm::distance(center, position) + particle.size * growth * scale);
  }
  return {center, reach};
}

void ParticleSystem::Draw(QuadBatch& batch, const View& view, float opacity) const {
  if (particles.empty()) return;
  const Vec3 center = Owner()->Position();
  const float scale = UnitScale();
  // One raster serves every particle, however they grow.
  const float largestOnScreen =
      std::min(std::max(size.x, size.y) * scale * view.PixelsPerUnit(center), 256.0f);

  // New particles are added at the back, so the quality limit leaves out the youngest. They are
  // still simulated.
  for (const Particle& particle :
       std::span(particles).first(std::min(particles.size(), Quality::ParticleLimit()))) {
    // The stored number is random and not an index, so the remainder picks a valid sprite even
    // after the list has changed.
    const Sprite* picked = sprites.empty() ? nullptr : sprites[particle.sprite % sprites.size()].get();
    const Sprite& sprite = picked ? *picked : SoftDot();
    const float life = particle.age / particle.lifetime;

    Color color = colors.empty() ? Color{1, 1, 1, 1} : colors[particle.color % colors.size()];
    if (endColor) color = Lerp(color, *endColor, life);
    // The default stays at 1 until two thirds of the life have passed; at 0.9 it is 0.3.
    color.a *= opacity * (alphaOverLife ? alphaOverLife->Evaluate(life) : std::min(3 * (1 - life), 1.0f));

    // The size is the width, and the height follows the sprite's proportions: at size 0.2, a 64 by
    // 32 sprite is 0.2 by 0.1.
    Vec2 extent =
        sprite.Size() / sprite.Size().x * particle.size * (sizeOverLife ? sizeOverLife->Evaluate(life) : 1);
    float angle = particle.angle;
    if (stretch > 0) {
      // Just the motion seen on screen counts, and its angle replaces the particle's own. A speed
      // of 4 with a stretch of 0.1 adds 0.4 to the length.
      const Vec2 motion(glm::dot(particle.velocity, view.right), glm::dot(particle.velocity, view.up));
      angle = std::atan2(motion.y, motion.x);
      extent.x += glm::length(motion) * stretch;
    }
    const Vec3 turn = InPlane(angle) * scale;
    // The first two columns are the camera's right and up, turned by the angle: at 90 degrees, x
    // runs along up and y against right. The third is zero because the quad is flat.
    const Mat4 transform(Vec4(view.right * turn.x + view.up * turn.y, 0),
                         Vec4(view.up * turn.x - view.right * turn.y, 0), Vec4(0),
                         Vec4((follow ? center : particle.origin) + particle.offset * scale, 1));
    batch.Add(sprite.Region(largestOnScreen / sprite.Size().x), transform,
              {-extent.x / 2, -extent.y / 2, extent.x, extent.y}, Premultiply(color, blend));
  }
}

}  // namespace Engine
