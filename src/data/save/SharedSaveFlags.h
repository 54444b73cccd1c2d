#pragma once

namespace Tovrik::SharedSaveFlags {

// The game flags that follow the player from game to game, so that a lesson is given only once.
inline constexpr const char* LTE_LEARNED = "FTUE_LearnedLte";
inline constexpr const char* TIME_HACK_INVENTORY_LEARNED = "FTUE_TimeHackInventorySeen";

} // namespace Tovrik::SharedSaveFlags
