#include "games/modes/tanks/register.h"

#include "battle/register.h"
#include "games/modes/tanks/front_end.h"

namespace Qavo::Tanks {

void Register() {
  RegisterBattle();
  Types::Register<ProfilePanzers, ReferencesContainerPanzers, WindowLoadingScreen>();
}

}  // namespace Qavo::Tanks
