// Keeps the world in agreement with the scene. The step itself is in world_step.cpp.
#include "engine/physics3d/world/world.h"

#include <bitset>

#include "engine/base/prefetch.h"
#include "engine/physics3d/bullet/solver.h"
#include "engine/physics3d/character_mover.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine::Sim3D {
namespace {

// A query reads every unfiled collider from the scene; beyond this many it is cheaper to file them.
constexpr size_t kMostUnfiled = 64;

Proxy* AddressOf(Proxy* proxy) { return proxy; }
template <class T>
T* AddressOf(const std::unique_ptr<T>& owner) {
  return owner.get();
}

// A pass over the colliders asks for the records that it will read a few turns ahead, in three stages, as
// each stage reads the addresses of the next from what the one before it fetched.
constexpr size_t kAhead = 4;
constexpr size_t kComparedBytes = 160;  // of a collider's records, from its body to its mesh
constexpr size_t kAdoptedBytes = 168;   // of a body's, up to its scale

void PrefetchAhead(const std::vector<std::unique_ptr<Proxy>>& proxies, size_t i) {
  if (i + 3 * kAhead < proxies.size()) {
    const Proxy* far = proxies[i + 3 * kAhead].get();
    Prefetch<kComparedBytes>(&far->body);
  }
  if (i + 2 * kAhead < proxies.size()) {
    const Proxy& nearer = *proxies[i + 2 * kAhead];
    if (nearer.collider) Prefetch<sizeof(SphereCollider)>(nearer.collider);
    if (nearer.body) Prefetch<kAdoptedBytes>(nearer.body);
  }
  if (i + kAhead < proxies.size()) {
    const Proxy& next = *proxies[i + kAhead];
    // Its layer and parent, and then its local pose.
    if (next.collider) Prefetch<sizeof(SceneObject) / 2>(next.collider->Owner());
    if (next.body && next.body->rigidbody) Prefetch<sizeof(Rigidbody)>(next.body->rigidbody);
  }
}

// Takes the `removed` out of `list`, keeping the order of the rest, and says how many went. They are told
// apart by their addresses alone, so that the others stay out of the cache.
template <class List, class T>
size_t EraseRemoved(List& list, std::vector<T*>& removed) {
  if (removed.empty()) return 0;
  // A bit for each removed address sends most of the others past the search at once.
  std::bitset<4096> marked;
  const auto mark = [](const T* address) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(address) >> 4) * 0x9E3779B97F4A7C15u >> 52);
  };
  for (const T* address : removed) marked.set(mark(address));
  std::ranges::sort(removed);
  const size_t erased = std::erase_if(list, [&](const auto& item) {
    const T* address = AddressOf(item);
    return marked[mark(address)] && std::ranges::binary_search(removed, address);
  });
  removed.clear();
  return erased;
}

Role RoleOf(const Proxy& proxy) {
  const bool moves = proxy.body || proxy.isCharacter;
  if (proxy.collider->isTrigger) return moves ? kMovingTrigger : kSceneryTrigger;
  if (!proxy.body) return moves ? kMoving : kScenery;
  return proxy.body->rigidbody->isWalker && !proxy.body->rigidbody->isKinematic ? kWalker : kMoving;
}

}  // namespace

World& World::Get() {
  // Never destroyed: the scene may still be disabling colliders while the program ends.
  static World* const world = std::make_unique<World>().release();
  return *world;
}

World::World() = default;
World::~World() = default;

Proxy& World::Add(Collider& collider) {
  Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
  proxy.collider = &collider;
  proxy.handle = &collider;
  proxy.serial = ++lastSerial;
  proxy.isCharacter = dynamic_cast<CharacterMover*>(&collider) != nullptr;
  unfiled.push_back(&proxy);
  groupsStale = true;
  return proxy;
}

Body& World::Add(Rigidbody& rigidbody) {
  Body& body = *bodies.emplace_back(std::make_unique<Body>());
  body.rigidbody = &rigidbody;
  body.object = rigidbody.Owner();
  body.serial = ++lastSerial;
  body.depth = DepthOf(*body.object);
  bodiesUnsorted = true;
  body.pose.Reset(*body.object);
  RelinkBelow(*body.object);
  return body;
}

void World::Remove(Proxy& proxy) {
  if (proxy.isFiled) groups[proxy.role][proxy.layer].departed.push_back(&proxy);
  if (proxy.body) std::erase(proxy.body->proxies, &proxy);
  proxy.body = nullptr;
  proxy.collider = nullptr;
  removedProxies.push_back(&proxy);
  groupsStale = true;
}

void World::Remove(Body& body) {
  for (Proxy* proxy : body.proxies) {
    proxy->body = nullptr;
    proxy->isLinked = false;
    proxy->revision = 0;
  }
  body.proxies.clear();
  body.rigidbody = nullptr;
  removedBodies.push_back(&body);
}

void World::Reset() {
  Sync();
  solver.reset();
  overlaps = {};
  impacts = {};
  // Serials order the pairs and the pushes between bodies on one spot, so a new session numbers as the first
  // did, and plays as it would in a program of its own.
  if (proxies.empty() && bodies.empty()) lastSerial = 0;
}

void World::RelinkBelow(SceneObject& object) {
  for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
    if (collider->proxy) collider->proxy->isLinked = false;
  }
}

void World::Link(Proxy& proxy) {
  if (proxy.isLinked) return;  // read before it is written, so that the line stays clean
  proxy.isLinked = true;
  SceneObject& object = *proxy.collider->Owner();
  Body* body = nullptr;
  for (SceneObject* up = &object; up && !body; up = up->Parent()) {
    if (const Rigidbody* rigidbody = up->GetComponent<Rigidbody>()) body = rigidbody->body;
  }
  if (body) {
    const int depth = DepthOf(*body->object);
    if (depth != body->depth) bodiesUnsorted = true;
    body->depth = depth;
  }
  if (body == proxy.body) return;
  if (proxy.body) std::erase(proxy.body->proxies, &proxy);
  if (body) body->proxies.push_back(&proxy);
  proxy.body = body;
  proxy.revision = 0;
}

void World::Refresh(Proxy& proxy) {
  Link(proxy);
  const SceneObject& object = *proxy.collider->Owner();
  const ColliderShape shape = proxy.collider->Shape();
  const Role role = RoleOf(proxy);
  const int layer = object.Layer();
  const bool renewed = proxy.revision == 0 || shape != proxy.shape;
  if (renewed || layer != proxy.layer || (role >= kSceneryTrigger) != proxy.IsTrigger()) {
    // The grids hold it too.
    if (proxy.isFiled) {
      proxy.serial = ++lastSerial;
      groups[proxy.role][proxy.layer].boundsStale = true;
    }
  }
  if (role != proxy.role || layer != proxy.layer) Unfile(proxy);
  proxy.role = role;
  proxy.layer = layer;

  const Placement placement = proxy.body
                                  ? Placement::Within(object, proxy.body->object).Scaled(proxy.body->scale)
                                  : Placement::Within(object, nullptr);
  if (renewed) proxy.mesh.reset();
  if (renewed || placement != proxy.placement) {
    proxy.shape = shape;
    proxy.placement = placement;
    proxy.Reshape();
  } else if (!proxy.body || !proxy.body->teleported) {
    return;
  }
  Place(proxy);
}

void World::RefreshNow(Proxy& proxy) {
  Link(proxy);
  if (proxy.body) {
    proxy.body->Adopt();
    proxy.body->scale = proxy.body->object->WorldScale();
  }
  Refresh(proxy);
}

void World::Place(Proxy& proxy) {
  if (proxy.Place() && proxy.isFiled) groups[proxy.role][proxy.layer].boundsStale = true;
}

void World::Unfile(Proxy& proxy) {
  if (std::exchange(proxy.isFiled, false)) {
    unfiled.push_back(&proxy);
    groups[proxy.role][proxy.layer].departed.push_back(&proxy);
  }
  groupsStale = true;
}

void World::Sync() {
  Gather();
  for (const auto& body : bodies) Adopt(*body);
}

// A body is read just before its first collider, while both are at hand; one without colliders is left to
// the caller. Bodies are read apart from each other, so the order does not matter.
void World::Gather() {
  std::erase_if(interpolated, [](const Body* body) { return !body->rigidbody; });
  EraseRemoved(bodies, removedBodies);
  ++syncs;
  for (size_t i = 0; i < proxies.size(); ++i) {
    PrefetchAhead(proxies, i);
    Proxy* proxy = proxies[i].get();
    if (!proxy->collider) continue;
    Link(*proxy);
    if (proxy->body) Adopt(*proxy->body);
    Refresh(*proxy);
    if (proxy->body && !proxy->IsTrigger()) ++proxy->body->solids;
  }
  auto depth = [](const auto& body) { return body->depth; };
  if (std::exchange(bodiesUnsorted, false) && !std::ranges::is_sorted(bodies, {}, depth))
    std::ranges::stable_sort(bodies, {}, depth);
  if (groupsStale) Regroup();
}

void World::Adopt(Body& body) {
  if (std::exchange(body.adopted, syncs) == syncs) return;
  body.solids = 0;
  body.Adopt();
  body.scale = body.object->WorldScale();
}

void World::Regroup() {
  for (auto& row : groups) {
    for (Group& group : row) {
      group.boundsStale |= EraseRemoved(group.members, group.departed) > 0;
    }
  }
  for (Proxy* proxy : unfiled) {
    if (!proxy->collider) continue;
    Group& group = groups[proxy->role][proxy->layer];
    group.members.push_back(proxy);
    group.boundsStale = true;
    proxy->isFiled = true;
  }
  unfiled.clear();
  EraseRemoved(proxies, removedProxies);
  for (int role = 0; role < kRoleCount; ++role) {
    usedLayers[role] = 0;
    for (int layer = 0; layer < kLayers; ++layer)
      usedLayers[role] |= uint32_t{!groups[role][layer].members.empty()} << layer;
  }
  groupsStale = false;
}

const std::vector<Proxy*>& World::Near(const Aabb& box, uint32_t layers, Roles roles) {
  for (Proxy* proxy : unfiled) {
    if (proxy->collider) RefreshNow(*proxy);
  }
  if (unfiled.size() > kMostUnfiled) Regroup();
  near.clear();
  auto keep = [&](Proxy& proxy) {
    // The object's own layer counts, so that one that has just left the mask is not found.
    if (proxy.collider && (layers >> proxy.collider->Owner()->Layer() & 1)) near.push_back(&proxy);
  };
  Query(box, layers, roles, [&](Proxy& proxy) {
    if (proxy.isFiled) keep(proxy);
  });
  for (Proxy* proxy : unfiled) {
    if ((roles >> proxy->role & 1) && proxy->bounds.Intersects(box)) keep(*proxy);
  }
  return near;
}

void World::Interpolate(float fraction) {
  std::erase_if(interpolated, [](Body* body) { return !body->rigidbody || !body->rigidbody->interpolate; });
  for (Body* body : interpolated) body->Adopt();
  for (Body* body : interpolated)
    body->pose.Show(*body->object, fraction, body->motion != Body::Motion::Kinematic);
}

}  // namespace Engine::Sim3D
