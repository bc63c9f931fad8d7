#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics3d/bullet/solver.h"
#include "engine/physics3d/contact_listener.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/world/world.h"

namespace Engine::Sim3D {
namespace {

using Motion = Body::Motion;

constexpr float kSlop = 1e-3f;          // a slide stays this deep in what it meets, so that the contact lasts
constexpr float kWalkerGround = 0.7f;   // a walker stands on slopes up to 45 degrees
constexpr float kJostleShare = 0.5f;    // of an overlap, undone in a step; more makes a packed crowd shiver
constexpr float kSolverMargin = 0.25f;  // how far a solved body looks beyond where its velocity takes it
constexpr int kMostStrides = 64;
constexpr int kMostPushes = 4;

float MassOf(const Body& body) { return body.mass; }

// A walker shoves a lighter solved body aside, and is stopped by everything else.
bool Shoves(const Proxy& walker, const Proxy& other) {
  return other.body && other.body->motion == Motion::Solved && MassOf(*other.body) < MassOf(*walker.body);
}

bool OnOneBody(const Proxy& a, const Proxy& b) { return a.body && a.body == b.body; }

// Passes over the bodies and the colliders ask for the records of those a few turns ahead. The pass that
// moves the bodies does so in three stages, as each reads the addresses of the next from what the one before
// fetched.
constexpr size_t kAhead = 4;
constexpr size_t kPairedBytes = 128;  // of a collider's records: its bounds, solid, body, serial and handle

void PrefetchAhead(const std::vector<std::unique_ptr<Body>>& bodies, size_t i) {
  if (i + 3 * kAhead < bodies.size()) {
    const Body* far = bodies[i + 3 * kAhead].get();
    Prefetch<sizeof(Body)>(far);
  }
  if (i + 2 * kAhead < bodies.size()) {
    const Body& nearer = *bodies[i + 2 * kAhead];
    Prefetch<sizeof(Rigidbody)>(nearer.rigidbody);
    Prefetch<sizeof(SceneObject) / 2>(nearer.object);
    Prefetch(nearer.proxies.data());
  }
  if (i + kAhead < bodies.size()) {
    for (const Proxy* proxy : bodies[i + kAhead]->proxies) {
      Prefetch<sizeof(Proxy)>(proxy);
    }
  }
}

Aabb Swept(const Proxy& proxy, Vec3 motion, float margin) {
  return proxy.bounds.Joined(proxy.bounds.Moved(motion)).Grown(margin);
}

Motion MotionOf(const Body& body) {
  if (body.rigidbody->isKinematic) return Motion::Kinematic;
  if (body.solids == 0) return Motion::Free;
  return body.rigidbody->isWalker ? Motion::Walker : Motion::Solved;
}

}  // namespace

// Visits each two colliders, of these roles and of layers that meet, whose bounds meet.
template <class Visit>
void World::ForEachPair(Role first, Role second, Visit&& visit) {
  for (uint32_t layers = usedLayers[first]; layers != 0; layers &= layers - 1) {
    const int layer = std::countr_zero(layers);
    uint32_t others = usedLayers[second] & meets[layer];
    if (first == second) others &= ~0u << layer;
    for (; others != 0; others &= others - 1) {
      Group *few = &groups[first][layer], *many = &groups[second][std::countr_zero(others)];
      if (few->members.size() > many->members.size()) std::swap(few, many);
      few->Prepare();
      many->Prepare();
      if (!few->bounds.Intersects(many->bounds)) continue;
      const std::vector<Proxy*>& members = few->members;
      for (size_t i = 0; i < members.size(); ++i) {
        if (i + kAhead < members.size()) Prefetch<kPairedBytes>(members[i + kAhead]);
        Proxy* a = members[i];
        // Those that meet a are asked for all at once, and then visited in the order the grid found them.
        // Within one group each two meet once, the one of the lower serial first.
        paired.clear();
        Query(
            *many, a->bounds,
            [&](Proxy& b) {
              Prefetch<kPairedBytes>(&b);
              paired.push_back(&b);
            },
            few == many ? a->serial : 0);
        for (Proxy* b : paired) {
          if (!OnOneBody(*a, *b)) visit(*a, *b);
        }
      }
    }
  }
}

void World::Step(float seconds) {
  if (proxies.empty() && bodies.empty()) return;
  const PhysicsSettings& settings = PhysicsSettings::Current();
  gravity = settings.gravity;
  meets = settings.Matrix();

  Gather();
  bool anySolved = false;
  continuous.clear();
  interpolated.clear();
  for (const auto& body : bodies) {
    Adopt(*body);
    body->motion = MotionOf(*body);
    body->mass = std::max(body->rigidbody->mass, 1e-4f);
    anySolved |= body->motion == Motion::Solved;
    if (body->rigidbody->continuous) continuous.push_back(body.get());
    if (body->rigidbody->interpolate) interpolated.push_back(body.get());
  }
  Jostle();
  // Without a solver, nothing that moves later in this loop looks at a walker's colliders or at the objects,
  // so a walker whose object has no parent is placed and shown at once, while its records are in the cache.
  // Any other body waits for the others, as it is shown after the bodies above it.
  finishing.clear();
  for (size_t i = 0; i < bodies.size(); ++i) {
    PrefetchAhead(bodies, i);
    Body* body = bodies[i].get();
    Advance(*body, seconds);
    if (!anySolved && body->motion == Motion::Walker && !body->object->Parent()) {
      Finish(*body);
    } else {
      finishing.push_back(body);
    }
  }
  anySolved ? Solve(seconds) : solver.reset();
  for (Body* body : finishing) Finish(*body);
  FindOverlaps();
  ReportTouches();
}

void World::Finish(Body& body) {
  for (Proxy* proxy : body.proxies) Place(*proxy);
  body.pose.Show(*body.object, 1, body.motion != Motion::Kinematic);
  body.teleported = false;
  body.push = body.twist = {};
}

void World::Jostle() {
  ForEachPair(kWalker, kWalker, [](Proxy& a, Proxy& b) {
    const auto contact = FindContact(a.solid, b.solid);
    if (!contact) return;
    // Level, so that nobody climbs on another. Two on one spot part in a direction of their own.
    Vec3 away(contact->normal.x, 0, contact->normal.z);
    if (a.solid.center.x == b.solid.center.x && a.solid.center.z == b.solid.center.z) {
      const auto angle = static_cast<float>((a.serial * 7 + b.serial * 3) % 44);
      away = {std::cos(angle), 0, std::sin(angle)};
    }
    const Vec3 push = away * (contact->depth * kJostleShare / (MassOf(*a.body) + MassOf(*b.body)));
    a.body->jostle += push * MassOf(*b.body);
    b.body->jostle -= push * MassOf(*a.body);
  });
}

void World::Advance(Body& body, float seconds) {
  Rigidbody& rigidbody = *body.rigidbody;
  BodyPose& pose = body.pose;
  pose.BeginStep();
  if (body.targetPosition || body.targetRotation) {
    pose.position = std::exchange(body.targetPosition, {}).value_or(pose.position);
    pose.rotation = std::exchange(body.targetRotation, {}).value_or(pose.rotation);
    body.teleported = true;
  }
  if (body.motion == Motion::Kinematic) return;

  rigidbody.velocity += body.push.change + body.push.impulse / MassOf(body);
  rigidbody.angularVelocity += body.twist.change;
  if (!std::isfinite(glm::dot(rigidbody.velocity, Vec3(1)) + glm::dot(rigidbody.angularVelocity, Vec3(1)))) {
    Log::Error("The velocity of '{}' is not a number", body.object->name);
    rigidbody.velocity = rigidbody.angularVelocity = Vec3(0);
  }
  if (rigidbody.freezeRotation || body.motion == Motion::Walker)
    rigidbody.angularVelocity = body.twist.impulse = Vec3(0);
  if (body.motion == Motion::Solved) return;

  if (rigidbody.useGravity) rigidbody.velocity += gravity * seconds;
  rigidbody.velocity /= 1 + rigidbody.drag * seconds;
  if (body.motion == Motion::Walker) return Walk(body, seconds);

  pose.position += rigidbody.velocity * seconds;
  Vec3& spin = rigidbody.angularVelocity;
  spin = (spin + body.twist.impulse / MassOf(body)) / (1 + rigidbody.angularDrag * seconds);
  if (const float speed = glm::length(spin); speed > 1e-6f) {
    pose.rotation = glm::normalize(glm::angleAxis(speed * seconds, spin / speed) * pose.rotation);
  }
}

void World::Walk(Body& body, float seconds) {
  Vec3 jostle = std::exchange(body.jostle, Vec3(0));
  const Vec3 moved = body.pose.position - body.pose.previousPosition;
  Vec3 motion = moved + body.rigidbody->velocity * seconds;
  // In a heap the pushes add up; nobody is thrown farther than his own width.
  for (const Proxy* own : body.proxies) {
    if (jostle == Vec3(0) || own->IsTrigger()) continue;
    const float length = glm::length(jostle), most = own->solid.Thickness();
    if (length > most) jostle *= most / length;
  }
  motion += jostle;
  obstacles.clear();
  for (Proxy* own : body.proxies) {
    if (own->IsTrigger()) continue;
    Query(Swept(*own, motion, own->solid.Thickness() / 2), meets[own->layer], 1 << kScenery | 1 << kMoving,
          [&](Proxy& other) {
            if (!Shoves(*own, other)) obstacles.push_back({own, &other});
          });
  }
  body.pose.position =
      body.pose.previousPosition + SlideAlong(motion, kWalkerGround, &body.rigidbody->velocity).offset;
}

Slide World::MoveCharacter(Proxy& proxy, Vec3 offset, float levelEnough) {
  RefreshNow(proxy);
  obstacles.clear();
  const uint32_t layers = PhysicsSettings::Current().Matrix()[proxy.layer];
  for (Proxy* other : Near(Swept(proxy, offset, proxy.solid.Thickness()), layers, kSolidRoles)) {
    if (other != &proxy && !OnOneBody(proxy, *other)) obstacles.push_back({&proxy, other});
  }
  return SlideAlong(offset, levelEnough, nullptr);
}

// Moves in strides too short to pass through anything, leaving `obstacles` after each. With a `velocity` it
// is a walker's move: that loses what runs into them, and the contacts are reported.
Slide World::SlideAlong(Vec3 motion, float levelEnough, Vec3* velocity) {
  if (obstacles.empty()) return {motion};
  float longest = 1e6f;
  for (const Obstacle& obstacle : obstacles)
    longest = std::min(longest, obstacle.own->solid.Thickness() * 0.9f);
  const int strides =
      static_cast<int>(std::min<float>(kMostStrides, 1 + glm::length(motion) / std::max(longest, 0.01f)));
  Slide slide;
  for (int stride = 0; stride < strides; ++stride) {
    slide.offset += motion / static_cast<float>(strides);
    // It ends once every obstacle in turn has been found clear.
    size_t clear = 0;
    for (size_t turn = 0; clear < obstacles.size() && turn < kMostPushes * obstacles.size();
         ++turn, ++clear) {
      const auto [own, other] = obstacles[turn % obstacles.size()];
      if (!own->bounds.Moved(slide.offset).Intersects(other->bounds)) continue;
      Solid solid = own->solid;
      solid.center += slide.offset;
      const auto contact = FindContact(solid, other->solid);
      if (!contact) continue;
      const bool ground = contact->normal.y >= levelEnough;
      slide.grounded |= ground;
      // Ground lifts straight up, so that nobody slips down it; a steep slope only turns aside.
      Vec3 way = contact->normal;
      if (ground) {
        way = {0, 1, 0};
      } else if (way.y > 0) {
        way = glm::normalize(Vec3(way.x, 0, way.z));
      }
      if (velocity) {
        *velocity -= way * std::min(0.f, glm::dot(*velocity, way));
        AddImpact(*own, *other, *contact);
      }
      if (contact->depth <= 1.5f * kSlop) continue;
      slide.offset += way * ((contact->depth - kSlop) / glm::dot(way, contact->normal));
      // A mesh can be touched in several places, and so needs another look.
      clear = other->solid.kind == Solid::Kind::Mesh ? static_cast<size_t>(-1) : 0;
    }
  }
  return slide;
}

void World::Solve(float seconds) {
  if (!solver) solver = std::make_unique<Solver>();
  for (const auto& body : bodies) {
    if (body->motion != Motion::Solved) continue;
    near.clear();
    for (const Proxy* own : body->proxies) {
      if (own->IsTrigger()) continue;
      const Vec3 moved = body->pose.position - body->pose.previousPosition;
      Query(Swept(*own, moved + body->rigidbody->velocity * seconds, kSolverMargin), meets[own->layer],
            kSolidRoles, [&](Proxy& other) {
              if (!OnOneBody(*own, other) && (other.role != kWalker || Shoves(other, *own)))
                near.push_back(&other);
            });
    }
    solver->Include(*body, near);
  }
  solver->Step(seconds, gravity, meets,
               [&](const Proxy& a, const Proxy& b, const Contact& contact) { AddImpact(a, b, contact); });
}

void World::FindOverlaps() {
  auto test = [&](const Proxy& a, const Proxy& b) {
    if (FindContact(a.solid, b.solid)) AddOverlap(a, b);
  };
  for (Role role : {kScenery, kMoving, kWalker, kSceneryTrigger, kMovingTrigger})
    ForEachPair(kMovingTrigger, role, test);
  for (Role role : {kMoving, kWalker}) ForEachPair(kSceneryTrigger, role, test);

  for (const Body* body : continuous) {
    const Vec3 back = body->pose.previousPosition - body->pose.position;
    for (const Proxy* own : body->proxies) {
      if (!own->IsTrigger()) continue;
      const Solid trail = Solid::Capsule(own->solid.center + back, own->solid.center, own->solid.Thickness());
      Query(trail.Bounds(), meets[own->layer], kAllRoles, [&](const Proxy& other) {
        if (!OnOneBody(*own, other) && FindContact(trail, other.solid)) AddOverlap(*own, other);
      });
    }
  }
}

void World::AddOverlap(const Proxy& a, const Proxy& b) {
  if (a.serial > b.serial) return AddOverlap(b, a);
  overlaps.Add({PairKey(a.serial, b.serial), a.handle, b.handle});
}

void World::AddImpact(const Proxy& a, const Proxy& b, Contact contact) {
  impacts.Add({{PairKey(a.serial, b.serial), a.handle, b.handle}, contact});
}

void World::ReportTouches() {
  overlaps.Report([](const Overlap& touch) { touch.NotifyBoth(&IContactListener::OnTriggerExit); },
                  [](const Overlap& touch, bool isNew) {
                    if (!isNew || !touch.BothEnabled()) return;
                    touch.NotifyBoth(&IContactListener::OnTriggerEnter);
                  });
  impacts.Report([](const Impact& touch) { touch.NotifyBoth(&IContactListener::OnCollisionExit); },
                 [](const Impact& touch, bool isNew) {
                   if (!isNew || !touch.BothEnabled()) return;
                   auto tell = [&](const Handle<Collider>& own, const Handle<Collider>& other, Vec3 normal) {
                     Notify<IContactListener>(own, other, [&](IContactListener& listener) {
                       listener.OnCollisionEnter({*other, *own, touch.contact.point, normal});
                     });
                   };
                   tell(touch.first, touch.second, touch.contact.normal);
                   tell(touch.second, touch.first, -touch.contact.normal);
                 });
}

}  // namespace Engine::Sim3D
