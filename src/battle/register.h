#pragma once

namespace Qavo {

// Makes the battle framework's classes known to content. A game that stands on it calls this first.
void RegisterBattle();

// Its two halves: what moves and shows a unit, and what fights with it.
void RegisterUnits();
void RegisterCombat();

}  // namespace Qavo
