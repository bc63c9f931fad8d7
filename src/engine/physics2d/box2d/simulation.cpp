/*
 * Mirrors bodies and colliders into a Box2D world, steps it, reads the results back and tells
 * listeners what touched. Place makes the native body and splits its rotation into an angle and a
 * tilt; Write needs both to build fixtures, and Drive then settles the mass that new fixtures have
 * upset. Step collects impacts through PreSolve, while FindOverlaps tests triggers separately;
 * ReportTouches turns both lists into events. Native bodies and fixtures hold raw pointers to
 * their Body and Proxy, which must therefore stay at one address while those exist.
 */
#include "engine/physics2d/box2d/simulation.h"

#include "engine/base/log.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace Engine::Sim2D {
namespace {

using Kind = ColliderShape2D::Kind;

constexpr float kSmallest = 4 * b2_linearSlop;  // Box2D cannot hold a shape with a shorter side
constexpr float kSnap = 0.02f;                  // about a degree
// Box2D's polygon bounds include the polygon radius, so two boxes that lie flush already overlap
// by two radii. The third leaves room for slight sinking.
constexpr float kSeam = 3 * b2_polygonRadius;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

Proxy& ProxyOf(b2Fixture* fixture) { return *reinterpret_cast<Proxy*>(fixture->GetUserData().pointer); }

b2AABB BoundsOf(b2Fixture* fixture) {
  b2AABB bounds;
  fixture->GetShape()->ComputeAABB(&bounds, fixture->GetBody()->GetTransform(), 0);
  return bounds;
}

// Whether a polygon is wide enough, across each of its edges, to be more than a line.
bool HasRoom(const std::vector<Vec2>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = points[i], edge = points[(i + 1) % points.size()] - from;
    const Vec2 next = points[(i + 2) % points.size()] - from;
    if (!(std::abs(edge.x * next.y - edge.y * next.x) > kSmallest * glm::length(edge))) return false;
  }
  return true;
}

// A shape that is too small gets no fixture at all, so `fixtures` may stay empty. CreateFixture
// copies the shape, which is why local ones will do.
void AddFixtures(Proxy& proxy) {
  auto add = [&](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = proxy.isTrigger;
    // Triggers weigh nothing, so they do not shift the centre of mass found by Weigh.
    definition.density = proxy.isTrigger ? 0 : 1;
    definition.friction = proxy.collider->friction;
    definition.restitution = proxy.collider->bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
    proxy.fixtures.push_back(proxy.holder->CreateFixture(&definition));
  };
  std::vector<b2Vec2> points;
  for (Vec2 point : proxy.shape.points) points.push_back(ToBox(point));
  if (proxy.shape.kind == Kind::Polygon && HasRoom(proxy.shape.points)) {
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    add(polygon);
  } else if (proxy.shape.kind == Kind::Circle && proxy.shape.radius > kSmallest) {
    b2CircleShape circle;
    circle.m_p = points[0];
    circle.m_radius = proxy.shape.radius;
    add(circle);
  } else if (proxy.shape.kind == Kind::Edges) {
    for (size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i - 1], points[i]);
      if (b2Distance(points[i - 1], points[i]) > kSmallest) add(edge);
    }
  }
}

// Gives the body its authored mass, spread as its solid shapes are.
void Weigh(Body& body) {
  body.native->ResetMassData();
  const float found = body.native->GetMass();
  b2MassData data{body.mass, body.native->GetLocalCenter(), 0};
  // Solid fixtures have density 1, so the mass found is their area, and the inertia is scaled by
  // the same ratio as the mass: an area of 2 with a mass of 6 triples it. A body without solid
  // shapes still needs some inertia to turn.
  data.I = found > 0 ? body.native->GetInertia() * body.mass / found : body.mass * 0.1f;
  body.native->SetMassData(&data);
}

// Makes a nearly level or upright normal exactly so: (0.01, 0.99995) becomes (0, 1). IsSeam relies
// on the exact zero.
Vec2 Snapped(Vec2 normal) {
  if (std::abs(normal.x) < kSnap) return {0, std::copysign(1.f, normal.y)};
  if (std::abs(normal.y) < kSnap) return {std::copysign(1.f, normal.x), 0};
  return normal;
}

// A box that slides over a row of boxes grazes the side of the next one, which would stop it like a wall.
bool IsSeam(b2Contact& contact, Vec2 normal) {
  b2Fixture *a = contact.GetFixtureA(), *b = contact.GetFixtureB();
  if (normal.x * normal.y != 0 || a->GetType() != b2Shape::e_polygon || b->GetType() != b2Shape::e_polygon)
    return false;
  const b2AABB first = BoundsOf(a), second = BoundsOf(b);
  // The overlap is measured along the touching faces. A box resting on a floor shares its whole
  // width with it, but one grazing the next tile's side shares only a sliver of height.
  const b2Vec2 shared =
      b2Min(first.upperBound, second.upperBound) - b2Max(first.lowerBound, second.lowerBound);
  return (normal.x == 0 ? shared.x : shared.y) < kSeam;
}

}  // namespace

World::Simulation::Simulation() {
  // Box2D does not call PreSolve for a sleeping pair, so the touch would drop out of `impacts` and
  // be reported as ended while the bodies still lie together.
  world.SetAllowSleeping(false);
  world.SetContactListener(this);
  world.SetContactFilter(this);
}

void World::Simulation::Place(Body& body) {
  body.Adopt();
  if (!std::exchange(body.teleported, false)) return;
  const Quat& rotation = body.pose.rotation;
  // An object that is turned over to face the other way has no angle of its own.
  const bool hasAngle = std::abs(rotation.z) + std::abs(rotation.w) > 1e-3f;
  // A pure turn about z has z = sin(angle / 2) and w = cos(angle / 2). With both near zero, as
  // after half a turn about y, atan2 would return noise.
  body.angle = hasAngle ? 2 * std::atan2(rotation.z, rotation.w) : 0;
  // The tilt is what remains of the rotation once the angle is taken off. Read puts the two
  // together again.
  body.tilt = glm::angleAxis(-body.angle, kForward) * rotation;
  if (std::abs(body.tilt.w) > 0.999999f) body.tilt = Quat();
  if (!body.native) {
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.native = world.CreateBody(&definition);
  }
  body.native->SetTransform(ToBox(body.pose.position), body.angle);
}

void World::Simulation::Write(Proxy& proxy) {
  const Collider2D& collider = *proxy.collider;
  Body& body = *proxy.body;
  // Box2D bodies have neither scale nor tilt, so both are worked into the shape. The placement is
  // relative to the body, so mere movement of the body does not rebuild fixtures.
  Placement placement = Placement::Within(*collider.Owner(), body.object).Scaled(body.object->WorldScale());
  placement.position = body.tilt * placement.position;
  placement.rotation = body.tilt * placement.rotation;
  ColliderShape2D shape = Placed(collider.Shape(), placement);
  const b2Fixture* old = proxy.fixtures.empty() ? nullptr : proxy.fixtures[0];
  // Rebuilding discards contacts and calls for a new weighing, so it happens only on a difference.
  // The first fixture speaks for all, since AddFixtures gives them the same friction and
  // bounciness.
  if (proxy.holder == body.native && shape == proxy.shape && collider.isTrigger == proxy.isTrigger &&
      collider.Owner()->Layer() == proxy.layer &&
      (!old || (old->GetFriction() == collider.friction && old->GetRestitution() == collider.bounciness))) {
    return;
  }
  // Must come before `holder` changes, because the fixtures belong to the old body, whose mass
  // becomes stale too.
  Erase(proxy);
  proxy.holder = body.native;
  proxy.shape = std::move(shape);
  proxy.isTrigger = collider.isTrigger;
  proxy.layer = collider.Owner()->Layer();
  AddFixtures(proxy);
  body.massStale = true;
}

void World::Simulation::Drive(Body& body) {
  body.pose.BeginStep();
  if (!body.rigidbody) return;
  Rigidbody2D& source = *body.rigidbody;
  b2Body& native = *body.native;
  const b2BodyType type = source.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  const float mass = std::max(source.mass, 1e-4f);
  if (body.massStale || type != native.GetType() || source.freezeRotation != native.IsFixedRotation() ||
      mass != body.mass) {
    // SetType and SetFixedRotation can make Box2D recompute the mass from density, so Weigh has to
    // follow them.
    native.SetType(type);
    native.SetFixedRotation(source.freezeRotation);
    body.mass = mass;
    body.massStale = false;
    Weigh(body);
  }
  // Taken out even for a kinematic body, so that a pending change is dropped and not saved until
  // the body turns dynamic.
  const Vec2 change = std::exchange(body.velocityChange, Vec2(0));
  if (!source.isKinematic) source.velocity += change;
  // One NaN or infinity spoils the sum, so a single test covers all three numbers.
  if (!std::isfinite(source.velocity.x + source.velocity.y + source.angularVelocity)) {
    Log::Error("The velocity of '{}' is not a number", body.object->name);
    source.velocity = Vec2(source.angularVelocity = 0);
  }
  native.SetLinearVelocity({source.freezeX ? 0 : source.velocity.x, source.velocity.y});
  native.SetAngularVelocity(source.freezeRotation ? 0 : source.angularVelocity * kDegToRad);
  native.SetGravityScale(source.gravityScale);
  native.SetLinearDamping(source.drag);
  native.SetAngularDamping(source.angularDrag);
  native.SetBullet(source.continuous);
}

void World::Simulation::Erase(Proxy& proxy) {
  for (b2Fixture* fixture : proxy.fixtures) proxy.holder->DestroyFixture(fixture);
  proxy.fixtures.clear();
  if (proxy.holder) reinterpret_cast<Body*>(proxy.holder->GetUserData().pointer)->massStale = true;
  proxy.holder = nullptr;
}

// Destroying a native body destroys its fixtures as well, so proxies that still list them must be
// erased first.
void World::Simulation::Erase(Body& body) {
  if (body.native) world.DestroyBody(body.native);
}

void World::Simulation::Step(float seconds) {
  const PhysicsSettings& settings = PhysicsSettings::Current();
  world.SetGravity(ToBox(settings.gravity));
  // Box2D asks ShouldCollide about a pair when its contact is made, so existing contacts need
  // Refilter before a changed matrix affects them.
  if (std::exchange(meets, settings.Matrix()) != settings.Matrix()) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
    }
  }
  world.Step(seconds, 8, 3);
}

void World::Simulation::Read(Body& body) {
  if (!body.rigidbody) return;
  Rigidbody2D& target = *body.rigidbody;
  b2Body& native = *body.native;
  target.velocity = FromBox(native.GetLinearVelocity());
  // Only a real change is converted back, so that a free spin keeps the very number it was given.
  if (native.GetAngularVelocity() != target.angularVelocity * kDegToRad) {
    target.angularVelocity = native.GetAngularVelocity() * kRadToDeg;
  }
  if (target.freezeX) {
    target.velocity.x = 0;
    // The solver may still have pushed the body sideways, so x returns to its value from before
    // the step.
    native.SetTransform({body.pose.position.x, native.GetPosition().y}, native.GetAngle());
  }
  body.pose.position = {FromBox(native.GetPosition()), body.pose.position.z};
  // An unchanged angle leaves the rotation exactly as it was, free of rounding from a conversion.
  if (native.GetAngle() == body.angle) return;
  body.angle = native.GetAngle();
  body.pose.rotation = glm::angleAxis(body.angle, kForward) * body.tilt;
  // Keeps the angle small enough for float precision. It wraps by two full turns because a
  // quaternion uses half the angle, and a single turn would flip its sign.
  if (std::abs(body.angle) > 8 * kPi)
    native.SetTransform(native.GetPosition(), body.angle = std::fmod(body.angle, 4 * kPi));
}

// Box2D pairs a sensor only when a dynamic body is involved, so triggers are kept from it and tested here.
bool World::Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() && (meets[ProxyOf(a).layer] >> ProxyOf(b).layer & 1);
}

void World::Simulation::FindOverlaps(const Proxy& trigger) {
  struct Nearby : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(fixture);
      return true;
    }
    std::vector<b2Fixture*> found;
  };
  for (b2Fixture* own : trigger.fixtures) {
    Nearby nearby;
    // The query compares bounds only, and Box2D keeps those enlarged, so b2TestOverlap decides.
    // Colliders with several fixtures, or two triggers that find each other, may add one pair
    // repeatedly; the shared key reduces them to one.
    world.QueryAABB(&nearby, BoundsOf(own));
    for (b2Fixture* fixture : nearby.found) {
      const Proxy& other = ProxyOf(fixture);
      if (other.body == trigger.body || (!other.body->rigidbody && !trigger.body->rigidbody)) continue;
      if (!(meets[trigger.layer] >> other.layer & 1)) continue;
      if (b2TestOverlap(own->GetShape(), 0, fixture->GetShape(), 0, own->GetBody()->GetTransform(),
                        fixture->GetBody()->GetTransform())) {
        overlaps.Add({PairKey(trigger.serial, other.serial), trigger.handle, other.handle});
      }
    }
  }
}

void World::Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const Vec2 normal = Snapped(FromBox(manifold.normal));  // from A to B
  // Disabling lasts for this step only, so a seam is judged afresh each time. Returning here also
  // keeps it out of the reported impacts.
  if (IsSeam(*contact, normal)) return contact->SetEnabled(false);
  const Proxy &a = ProxyOf(contact->GetFixtureA()), &b = ProxyOf(contact->GetFixtureB());
  // B comes first because the normal points towards it: a listener is given a normal that points
  // from the other collider to its own.
  Impact impact{{PairKey(a.serial, b.serial), b.handle, a.handle}, {}, 0};
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    impact.contacts[impact.count++] = {FromBox(manifold.points[i]), normal};
  }
  impacts.Add(impact);
}

void World::Simulation::ReportTouches() {
  using Listener = IContactListener2D;
  // Exits are sent even when a collider has been disabled, since that may be why the pair parted.
  overlaps.Report([](const Overlap& touch) { touch.NotifyBoth(&Listener::OnTriggerExit); },
                  [](const Overlap& touch, bool isNew) {
                    if (isNew && touch.BothEnabled()) touch.NotifyBoth(&Listener::OnTriggerEnter);
                  });
  impacts.Report([](const Impact& touch) { touch.NotifyBoth(&Listener::OnCollisionExit); },
                 [](Impact touch, bool isNew) {
                   if (!touch.BothEnabled()) return;
                   const auto event = isNew ? &Listener::OnCollisionEnter : &Listener::OnCollisionStay;
                   for (int side = 0; side < 2; ++side) {
                     Notify<Listener>(touch.first, touch.second, [&](Listener& listener) {
                       (listener.*event)({*touch.second, *touch.first, {touch.contacts.data(), touch.count}});
                     });
                     std::swap(touch.first, touch.second);
                     // Subtracting from zero keeps a zero component at 0, where negation would
                     // give -0.
                     for (ContactPoint2D& contact : touch.contacts) contact.normal = Vec2(0) - contact.normal;
                   }
                 });
}

}  // namespace Engine::Sim2D
