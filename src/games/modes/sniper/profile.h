#pragma once

#include "battle/entities/weapon_data.h"
#include "core/data/profile_base.h"
#include "core/references/references_container.h"

namespace Qavo::Sniper {

class ProfileSniperDuel : public ProfileBase {
 public:
  DataWeapons* const weapons = Keep<DataWeapons>("weapons");
};

// Its template lists the ranks, the scenes and the weapons.
class ReferencesContainerSniperDuel : public ReferencesContainerBase {};

}  // namespace Qavo::Sniper
