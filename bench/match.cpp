/*
 * Starts a local squad match through the game driver and times its frames once play is under way.
 * Loading, the menu and the wait stay outside the timed loop, and the units and their deaths are
 * reported as counters to show what kind of match was measured.
 */
#include <benchmark/benchmark.h>

#include "battle/match/local/combatant.h"
#include "battle/match/local/local_connector.h"
#include "battle/match/local/local_master.h"
#include "battle/register.h"
#include "drive/driver.h"
#include "services/scenes/iscene_manager.h"
#include "ui/hub.h"

namespace Qavo {
namespace {

// The logic of one frame of a team match on the arena's range: a player and bots, all animated.
void Match(benchmark::State& state) {
  Drive::Driver game({"arena", &RegisterBattle});
  game.Frames(3);
  for (const char* service : {"Services/Match", "Services/AIDispacther"})
    Instantiate(Resources::LoadTemplate(service));
  Hub::RequestPage(Page::Base);
  game.Frames(2);
  // Leaves the range as the one map on offer, so that the match cannot land on another.
  for (IMapEntity* map : Instance<ISceneManager>()->Maps()) map->SetAvailable(map->Path() == "range");
  Instance<LocalConnector>()->rooms[GameMode::Squad].players = static_cast<int>(state.range(0));
  Hub::Send(Message::ToBattle, {GameMode::Squad, true});
  game.Wait(12);

  for (auto _ : state) game.Frames();

  const auto& units = Instance<LocalMaster>()->Combatants();
  state.counters["units"] = units.size();
  for (const Combatant* unit : units) state.counters["deaths"] += unit->deaths;
}
// A fixed count skips the library's search for one, which would play the whole setup again for
// each try.
BENCHMARK(Match)->Arg(12)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Qavo
