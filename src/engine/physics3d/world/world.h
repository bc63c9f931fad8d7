#pragma once

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/physics/notify.h"
#include "engine/physics/touch_list.h"
#include "engine/physics3d/world/grid.h"
#include "engine/physics3d/world/proxy.h"

namespace Engine::Sim3D {

class Solver;

struct Slide {
  Vec3 offset{0};
  bool grounded = false;
};

// Every enabled 3D collider and body. It finds triggers and moves walkers itself, in time linear in their
// number, and hands Bullet only the bodies that need a solver, with what lies next to them.
class World {
 public:
  static World& Get();
  World();
  ~World();

  Proxy& Add(Collider& collider);
  Body& Add(Rigidbody& rigidbody);
  void Remove(Proxy& proxy);
  void Remove(Body& body);
  void Reset();

  // Finds the collider's body, if that may have changed.
  void Link(Proxy& proxy);
  // Reads one collider, or all of them, from the scene.
  void RefreshNow(Proxy& proxy);
  void Sync();

  void Step(float seconds);
  // Shows the bodies that interpolate, as of the last step, that far through it.
  void Interpolate(float fraction);

  // The colliders whose bounds meet the box. The list holds until the next call.
  const std::vector<Proxy*>& Near(const Aabb& box, uint32_t layers, Roles roles);

  // `levelEnough` is the least y of a normal that counts as ground.
  Slide MoveCharacter(Proxy& proxy, Vec3 offset, float levelEnough);

 private:
  static constexpr int kLayers = 32;

  struct Group {
    void Prepare();

    std::vector<Proxy*> members;
    Aabb bounds;
    Grid grid;
    bool boundsStale = true;
    bool gridStale = true;
    std::vector<Proxy*> departed;  // members that have left since the groups were made
  };
  using Overlap = ColliderPair<Collider>;
  struct Impact : Overlap {
    Contact contact;
  };
  struct Obstacle {
    Proxy* own;
    Proxy* other;
  };

  // Reads every collider, and the object of every body that has one, from the scene.
  void Gather();
  void Adopt(Body& body);
  void Refresh(Proxy& proxy);
  void Place(Proxy& proxy);
  void Unfile(Proxy& proxy);
  void Regroup();
  void RelinkBelow(SceneObject& object);

  // Only colliders whose serial is above `after`.
  template <class Visit>
  void Query(Group& group, const Aabb& box, Visit&& visit, uint32_t after = 0);
  template <class Visit>
  void Query(const Aabb& box, uint32_t layers, Roles roles, Visit&& visit);
  template <class Visit>
  void ForEachPair(Role first, Role second, Visit&& visit);

  void Jostle();
  void Advance(Body& body, float seconds);
  void Walk(Body& body, float seconds);
  // Places the body's colliders where it has moved, and shows it there.
  void Finish(Body& body);
  Slide SlideAlong(Vec3 motion, float levelEnough, Vec3* velocity);
  void Solve(float seconds);
  void FindOverlaps();
  void AddOverlap(const Proxy& a, const Proxy& b);
  void AddImpact(const Proxy& a, const Proxy& b, Contact contact);
  void ReportTouches();

  std::vector<std::unique_ptr<Proxy>> proxies;  // in the order of enabling
  std::vector<std::unique_ptr<Body>> bodies;    // parents before their children
  std::vector<Proxy*> unfiled;                  // new or changed since the groups were made
  std::array<std::array<Group, kLayers>, kRoleCount> groups;
  std::array<uint32_t, kRoleCount> usedLayers{};
  bool groupsStale = false;
  std::vector<Proxy*> removedProxies;  // still in `proxies`
  std::vector<Body*> removedBodies;    // still in `bodies`
  bool bodiesUnsorted = false;         // a body has joined or changed its depth since they were sorted
  uint32_t lastSerial = 0;
  uint32_t syncs = 0;

  std::array<uint32_t, kLayers> meets{};  // the layer matrix and gravity, as of this step
  Vec3 gravity{0};
  std::unique_ptr<Solver> solver;  // while a body needs it
  TouchList<Overlap> overlaps;
  TouchList<Impact> impacts;
  std::vector<Proxy*> near;
  std::vector<Proxy*> paired;       // with the collider in hand, of ForEachPair; its visits pair no others
  std::vector<Obstacle> obstacles;  // of the slide in hand
  std::vector<Body*> continuous;    // of the step in hand
  std::vector<Body*> finishing;     // of the step in hand, after every body has moved
  std::vector<Body*> interpolated;  // as of the last step
};

inline void World::Group::Prepare() {
  if (!boundsStale) return;
  bounds = {};
  for (const Proxy* proxy : members) bounds = bounds.Joined(proxy->bounds);
  boundsStale = false;
  gridStale = true;
}

template <class Visit>
void World::Query(Group& group, const Aabb& box, Visit&& visit, uint32_t after) {
  group.Prepare();
  if (!group.bounds.Intersects(box)) return;
  if (group.gridStale && !group.grid.Update(group.members)) group.grid.Build(group.members);
  group.gridStale = false;
  group.grid.Query(box, visit, after);
}

template <class Visit>
void World::Query(const Aabb& box, uint32_t layers, Roles roles, Visit&& visit) {
  for (; roles != 0; roles &= roles - 1) {
    const int role = std::countr_zero(roles);
    for (uint32_t left = layers & usedLayers[role]; left != 0; left &= left - 1) {
      Query(groups[role][std::countr_zero(left)], box, visit);
    }
  }
}

}  // namespace Engine::Sim3D
