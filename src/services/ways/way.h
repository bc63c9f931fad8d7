#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Qavo {

// How a walker goes through a way's points.
NAMED_ENUM(PatrolMode, PingPong = 0, Cycle = 1, OneWay = 2, Random = 3);
NAMED_ENUM(WaypointType, None = 0, Finish = 1, Start = 2);

class Waypoint : public Component {
 public:
  static void Describe(Fields<Waypoint>& fields);

  int index = -1;  // in its way, once that has numbered its points
  WaypointType type = WaypointType::None;
  Vec3 position{0, 0, 0};  // where its object was when it was created

 private:
  void OnCreated() override;
};

// A path: the waypoints on and below its object or, when there are none, the object's children.
class Way : public Component {
 public:
  static void Describe(Fields<Way>& fields);

  // Gathered and numbered on first use.
  const std::vector<Handle<Waypoint>>& Waypoints();
  // The first of the nearest; null for a way without points.
  Waypoint* GetNear(Vec3 position);
  // 0 for a way without points.
  int GetNearIndex(Vec3 position);
  std::string ToString();

  PatrolMode mode = PatrolMode::PingPong;

 private:
  std::vector<Handle<Waypoint>> waypoints;
};

}  // namespace Qavo
