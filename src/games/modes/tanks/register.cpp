#include "games/modes/tanks/register.h"

#include "battle/register.h"
#include "games/modes/tanks/front_end.h"
#include "ui/panels/panel_rank_progress.h"

namespace Qavo::Tanks {

void Register() {
  RegisterBattle();
  Types::Register<ProfilePanzers, ReferencesContainerPanzers, WindowLoadingScreen, PanelRankProgress>();
}

}  // namespace Qavo::Tanks
