/*
 * Registers the tank parade's profile, references, loading window and scene components, after the
 * shared battle registration has run.
 */
#include "games/modes/tanks/register.h"

#include "battle/register.h"
#include "games/modes/tanks/front_end.h"
#include "games/modes/tanks/parade_hint.h"
#include "games/modes/tanks/showcase.h"

namespace Qavo::Tanks {

void Register() {
  RegisterBattle();
  Types::Register<ProfilePanzers, ReferencesContainerPanzers, WindowLoadingScreen, TankOnShow, ParadeHint>();
}

}  // namespace Qavo::Tanks
