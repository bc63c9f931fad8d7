/*
 * Hands the sniper mode's profile, references, stage components, windows and widgets to the type
 * registry in one call, once the shared battle registration has run.
 */
#include "games/modes/sniper/register.h"

#include "battle/register.h"
#include "games/modes/sniper/curtain.h"
#include "games/modes/sniper/profile.h"
#include "games/modes/sniper/referee.h"
#include "games/modes/sniper/spotlight.h"
#include "games/modes/sniper/ui/duel_windows.h"
#include "games/modes/sniper/ui/menu_windows.h"

namespace Qavo::Sniper {

void Register() {
  RegisterBattle();
  Types::Register<ProfileSniperDuel, ReferencesContainerSniperDuel, Duel::Curtain, Referee, Spotlight>();
  // WindowLoadingScreen is this namespace's own class; the tanks mode declares another of the same
  // name.
  Types::Register<WindowLoadingScreen, WindowWeaponsSniperDuel, ItemWeaponSniperDuel, ButtonDuel>();
  Types::Register<WindowDuel, PanelDuelist, WindowPause, WindowOutcome>();
}

}  // namespace Qavo::Sniper
