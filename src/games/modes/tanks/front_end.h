#pragma once

#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "ui/windows/window_loading_to_login.h"

namespace Qavo::Tanks {

// The common collections are all it keeps.
class ProfilePanzers : public ProfileBase {};

// Its template lists the scenes and the ranks.
class ReferencesContainerPanzers : public ReferencesContainerBase {};

class WindowLoadingScreen : public WindowLoadingToLogin {};

}  // namespace Qavo::Tanks
