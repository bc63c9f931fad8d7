#pragma once

#include "core/settings/clamper.h"
#include "core/types/map_type.h"
#include "services/resources/resources_container.h"

namespace Qavo {

NAMED_ENUM(HideoutSize, Small = 0, Medium = 1, Big = 2);

// A model of a hiding place.
struct Hideout : Resource {
  static void Describe(Fields<Hideout>& fields) {
    fields.Base<Resource>().Optional("size", &Hideout::size).Optional("theme", &Hideout::theme);
  }

  HideoutSize size = HideoutSize::Small;
  MapTheme theme = MapTheme::Military;
};

class IHideoutSpawner;

// Spawners that share a limit of hiding places.
struct HideoutsGroup {
  static void Describe(Fields<HideoutsGroup>& fields) {
    fields.Optional("name", &HideoutsGroup::name)
        .Optional("setting", &HideoutsGroup::setting)
        .Optional("group", &HideoutsGroup::group);
  }

  // Counts one more hiding place, unless the limit is reached.
  bool CanSpawn() {
    if (setting.Peaked()) return false;
    ++setting.current;
    return true;
  }
  void AddSpawner(const Handle<IHideoutSpawner>& spawner) { spawners.push_back(spawner); }

  std::string name = "Team";
  Clamper setting{1, 0, 3};  // current is the count, max the limit
  int group = 0;
  std::vector<Handle<IHideoutSpawner>> spawners;
};

}  // namespace Qavo
