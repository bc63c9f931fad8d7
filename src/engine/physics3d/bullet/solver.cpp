/*
 * Runs bodies through a Bullet world that mirrors them and the obstacles near them. Before a step,
 * Include is called for each body to be solved and marks its mirror and those of its neighbours.
 * Step drops unmarked mirrors, rebuilds those whose form has changed, writes poses and velocities
 * in, advances Bullet, reads the bodies back and reports the contacts. Mirrors last between steps,
 * so that Bullet can keep its contacts and let bodies sleep.
 */
#include "engine/physics3d/bullet/solver.h"

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics3d/bullet/convert.h"
#include "engine/physics3d/bullet/shapes.h"
#include "engine/physics3d/rigidbody.h"

namespace Engine::Sim3D {
namespace {

constexpr float kFastestSpin = 30;  // radians a second
// Points up to this far apart still count as touching.
constexpr float kTouching = 0.01f;

// The multiplication makes the order of the values matter, and overflow simply wraps.
uint64_t Mixed(uint64_t signature, uint64_t value) { return signature * 0x9e3779b97f4a7c15 + value; }

// A body, or one collider that is in its way, as Bullet has it.
struct Mirror {
  Body* body = nullptr;  // null for an obstacle
  // In the order of the compound's children, so that a child's index finds its collider.
  std::vector<const Proxy*> parts;
  uint64_t form = 0;          // changes when it must be built again
  uint64_t surroundings = 0;  // changes when it must wake
  bool included = false;
  bool disturbed = false;
  Vec3 centerOfMass{0};
  Vec3 velocity{0}, angularVelocity{0};  // as the last step left them
  // Keeps mesh data alive for the shapes, which read it. The order of these three members lets the
  // rigid body go first, then the shapes, then the meshes.
  std::vector<std::shared_ptr<MeshShape>> meshes;
  std::vector<std::shared_ptr<btCollisionShape>> shapes;  // the last is the whole
  std::unique_ptr<btRigidBody> rigid;
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  // Obstacles are given their velocities; Bullet would take a teleport for one.
  void saveKinematicState(btScalar) override {}
};

// The mirror holds on to both the shape and its mesh; the caller only borrows the pointer.
btCollisionShape* AddShape(Mirror& mirror, const Proxy& part) {
  mirror.meshes.push_back(part.mesh);
  return mirror.shapes.emplace_back(MakeShape(part.local)).get();
}

void BuildObstacle(Mirror& mirror) {
  // In Bullet a mass of 0 means that nothing can push it.
  mirror.rigid = std::make_unique<btRigidBody>(0, nullptr, AddShape(mirror, *mirror.parts[0]));
  if (mirror.parts[0]->role != kScenery)
    mirror.rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

void BuildBody(Mirror& mirror) {
  Vec3 moment(0);
  float volume = 0;
  for (const Proxy* part : mirror.parts) {
    // A rough box stands for each part's volume. The small addition keeps a flat part from
    // weighing nothing, which could end in a division by zero.
    const Vec3 size = part->local.half + part->local.radius + 1e-3f;
    volume += size.x * size.y * size.z;
    moment += part->local.center * size.x * size.y * size.z;
  }
  // Parts of volume 1 at x = 0 and 3 at x = 4 have their centre at 12 / 4 = 3.
  mirror.centerOfMass = moment / volume;
  // Bullet bounces a compound poorly, so one that would hold a single unturned shape is left out.
  if (mirror.parts.size() == 1 && mirror.parts[0]->local.rotation == Quat(1, 0, 0, 0)) {
    // No offset is needed: with one part, the centre of mass is that part's own centre.
    AddShape(mirror, *mirror.parts[0]);
  } else {
    auto whole = std::make_shared<btCompoundShape>(false);
    for (const Proxy* part : mirror.parts) {
      // Bullet turns a body about its origin, so the children are shifted to put the centre of
      // mass there.
      whole->addChildShape(ToBullet(part->local.center - mirror.centerOfMass, part->local.rotation),
                           AddShape(mirror, *part));
    }
    // The compound must come last, because the rigid body is made from the last shape.
    mirror.shapes.push_back(whole);
  }
  // A mass of zero would make the body immovable to Bullet.
  const float mass = std::max(mirror.body->rigidbody->mass, 1e-4f);
  btVector3 inertia;
  mirror.shapes.back()->calculateLocalInertia(mass, inertia);
  mirror.rigid = std::make_unique<btRigidBody>(mass, nullptr, mirror.shapes.back().get(), inertia);
  // Lower than Bullet's defaults, so that a slowly moving body is not put to sleep in mid motion.
  mirror.rigid->setSleepingThresholds(0.1f, 0.15f);
  mirror.disturbed = true;
}

void WriteSurface(const Mirror& mirror) {
  static const PhysicsMaterial plain;
  // The first collider's material counts for the whole body.
  const PhysicsMaterial* material = mirror.parts[0]->collider->material.get();
  if (!material) material = &plain;
  mirror.rigid->setFriction(material->friction);
  mirror.rigid->setRestitution(material->bounciness);
}

void WriteObstacle(const Mirror& mirror, float seconds) {
  const Proxy& part = *mirror.parts[0];
  mirror.rigid->setCenterOfMassTransform(ToBullet(part.solid.center, part.solid.rotation));
  if (!part.body) return;
  // Bullet needs the velocity to push and carry what touches the obstacle: a move of 0.1 in a step
  // of 0.02 s is 5 units a second.
  mirror.rigid->setLinearVelocity(
      ToBullet((part.body->pose.position - part.body->pose.previousPosition) / seconds));
}

void WriteBody(const Mirror& mirror, float seconds, Vec3 gravity) {
  const Body& body = *mirror.body;
  const Rigidbody& source = *body.rigidbody;
  btRigidBody& rigid = *mirror.rigid;
  const btVector3 pull = ToBullet(source.useGravity ? gravity : Vec3(0));
  // Velocities that differ from what the last step left were changed by the game, and that must
  // wake the body, as must a new pull of gravity.
  if (mirror.disturbed || body.teleported || !body.twist.IsZero() || source.velocity != mirror.velocity ||
      source.angularVelocity != mirror.angularVelocity || pull != rigid.getGravity()) {
    rigid.activate();
  }
  // A sleeping body is left alone, or writing to it would disturb its rest.
  if (!rigid.isActive()) return;
  // The pose describes the object's origin, Bullet's transform the centre of mass. ReadBody undoes
  // this shift.
  rigid.setCenterOfMassTransform(
      ToBullet(body.pose.position + body.pose.rotation * mirror.centerOfMass, body.pose.rotation));
  rigid.setGravity(pull);
  rigid.setAngularFactor(source.freezeRotation ? 0 : 1);
  // Dividing cannot reverse the motion, however great the drag: with a drag of 1 and a step of
  // 0.02 s, 10.2 becomes 10.
  rigid.setLinearVelocity(ToBullet(source.velocity / (1 + source.drag * seconds)));
  // The world inertia follows from the rotation, so the transform has to be written before this.
  btVector3 spin =
      ToBullet(source.angularVelocity) + rigid.getInvInertiaTensorWorld() * ToBullet(body.twist.impulse);
  // Slows the spin but keeps its axis.
  if (spin.length() > kFastestSpin) spin *= kFastestSpin / spin.length();
  rigid.setAngularVelocity(spin / (1 + source.angularDrag * seconds));
  const float thickness = mirror.parts[0]->local.Thickness();
  // A threshold of 0 turns Bullet's continuous test off. Otherwise it sets in once a step's motion
  // exceeds the first part's thickness.
  rigid.setCcdMotionThreshold(source.continuous ? thickness : 0);
  rigid.setCcdSweptSphereRadius(thickness * 0.8f);
}

void ReadBody(Mirror& mirror) {
  const btRigidBody& rigid = *mirror.rigid;
  Body& body = *mirror.body;
  // The copies in the mirror let the next WriteBody tell the game's changes from Bullet's own.
  body.rigidbody->velocity = mirror.velocity = FromBullet(rigid.getLinearVelocity());
  body.rigidbody->angularVelocity = mirror.angularVelocity = FromBullet(rigid.getAngularVelocity());
  // The pose of a sleeping body stays exactly as it was.
  if (!rigid.isActive()) return;
  if (!body.rigidbody->freezeRotation)
    body.pose.rotation = glm::normalize(FromBullet(rigid.getOrientation()));
  // Uses the rotation just read, so it has to come second.
  body.pose.position = FromBullet(rigid.getCenterOfMassPosition()) - body.pose.rotation * mirror.centerOfMass;
}

const Proxy& PartOf(const btCollisionObject& object, int child) {
  const auto& parts = static_cast<const Mirror*>(object.getUserPointer())->parts;
  // Bullet gives -1 for a shape that is not in a compound. As a size_t that is huge, so it falls
  // back to the first part.
  return *parts[static_cast<size_t>(child) < parts.size() ? child : 0];
}

}  // namespace

struct Solver::State {
  State() {
    // The mixing rules of PhysicsMaterial, in place of Bullet's products.
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
      // Frictions of 0.4 and 0.9 give 0.6.
      return std::sqrt(a->getFriction() * b->getFriction());
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
      return std::max(a->getRestitution(), b->getRestitution());
    };
    // Bodies get their own gravity in WriteBody, since each may switch it off.
    world.setGravity({0, 0, 0});
    // Slower impacts do not bounce, so resting bodies settle instead of trembling.
    world.getSolverInfo().m_restitutionVelocityThreshold = 1;
  }
  ~State() {
    // The mirrors are destroyed before the world, which must not be left with pointers to their
    // bodies.
    for (auto& [serial, mirror] : mirrors) Clear(mirror);
  }

  void Clear(Mirror& mirror) {
    // The world lets go first, then the body, its shapes and their mesh data, each of which is
    // used by the one before.
    if (mirror.rigid) world.removeRigidBody(mirror.rigid.get());
    mirror.rigid.reset();
    mirror.shapes.clear();
    mirror.meshes.clear();
  }

  void Build(Mirror& mirror, std::span<const uint32_t> meets) {
    // The mass goes in bit for bit, so that a change of it leads to new inertia.
    uint64_t form = mirror.body ? std::bit_cast<uint32_t>(mirror.body->rigidbody->mass) : 0;
    uint32_t layers = 0, mask = 0;
    for (const Proxy* part : mirror.parts) {
      // An obstacle without a body is reshaped whenever it moves.
      form = Mixed(Mixed(Mixed(form, part->serial), part->revision), meets[part->layer] + part->role);
      // A body counts as being on all its parts' layers: 1 and 3 give binary 1010.
      layers |= 1u << part->layer;
      mask |= meets[part->layer];
    }
    // Building again would throw away Bullet's contacts and wake the body, so an unchanged form is
    // kept.
    if (mirror.rigid && form == mirror.form) return;
    Clear(mirror);
    mirror.form = form;
    mirror.body ? BuildBody(mirror) : BuildObstacle(mirror);
    // The address stays valid because a std::map does not move its entries.
    mirror.rigid->setUserPointer(&mirror);
    // Placed before it is added, or it would meet whatever lies at the origin.
    mirror.rigid->setCenterOfMassTransform(
        ToBullet(mirror.parts[0]->solid.center, mirror.parts[0]->solid.rotation));
    world.addRigidBody(mirror.rigid.get(), static_cast<int>(layers), static_cast<int>(mask));
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  DynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
  std::map<uint32_t, Mirror> mirrors;  // by the serial of the body or collider
};

Solver::Solver() : state(std::make_unique<State>()) {}
Solver::~Solver() = default;

void Solver::Include(Body& body, std::span<Proxy* const> neighbours) {
  Mirror& mirror = state->mirrors[body.serial];
  mirror.body = &body;
  mirror.included = true;
  mirror.disturbed = false;
  mirror.parts.clear();
  for (const Proxy* proxy : body.proxies) {
    if (!proxy->IsTrigger()) mirror.parts.push_back(proxy);
  }
  uint64_t surroundings = 0;
  for (const Proxy* other : neighbours) {
    // A sum does not depend on the order of the neighbours, so only their coming, going or
    // changing alters it.
    surroundings += Mixed(other->serial, other->revision);
    const Body* mover = other->body;
    // A solved neighbour gets its mirror from its own Include, not as an obstacle.
    if (mover && mover->motion == Body::Motion::Solved) continue;
    mirror.disturbed |= mover && (mover->teleported || mover->pose.position != mover->pose.previousPosition);
    // Several bodies may share an obstacle; they find the same entry and fill it alike.
    Mirror& obstacle = state->mirrors[other->serial];
    obstacle.parts = {other};
    obstacle.included = true;
  }
  mirror.disturbed |= std::exchange(mirror.surroundings, surroundings) != surroundings;
}

void Solver::Step(float seconds, Vec3 gravity, std::span<const uint32_t> meets, const Touch& touch) {
  for (auto entry = state->mirrors.begin(); entry != state->mirrors.end();) {
    Mirror& mirror = entry->second;
    // Clearing the mark here means that a mirror must be included again for the next step, or it
    // is dropped.
    if (!std::exchange(mirror.included, false)) {
      state->Clear(mirror);
      entry = state->mirrors.erase(entry);
      continue;
    }
    state->Build(mirror, meets);
    WriteSurface(mirror);
    mirror.body ? WriteBody(mirror, seconds, gravity) : WriteObstacle(mirror, seconds);
    ++entry;
  }
  // With 0 substeps Bullet advances once by exactly this time, instead of dividing it into its own
  // fixed steps.
  state->world.stepSimulation(seconds, 0);
  for (auto& [serial, mirror] : state->mirrors) {
    if (mirror.body) ReadBody(mirror);
  }
  for (int i = 0; i < state->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *state->dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points that are merely close. With a gap of 0.02 one is reported only if
      // it pushed during the step, as in a quick bounce.
      if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
      touch(PartOf(*manifold.getBody0(), point.m_index0), PartOf(*manifold.getBody1(), point.m_index1),
            {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
             -point.getDistance()});
    }
  }
}

}  // namespace Engine::Sim3D
