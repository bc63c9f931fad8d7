/*
 * Gives the paint game's profile its two collections, levels and units, each obtained from Keep
 * under its name while the profile is constructed.
 */
#pragma once

#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "games/modes/paint/data/levels.h"
#include "games/modes/paint/data/skins.h"

namespace Qavo::Paint {

class ProfileDaubry : public ProfileBase {
 public:
  DataLevelsDaubry* const levels = Keep<DataLevelsDaubry>("levels");
  DataUnitsDaubry* const units = Keep<DataUnitsDaubry>("units");
};

class ReferencesContainerDaubry : public ReferencesContainerBase {};

}  // namespace Qavo::Paint
