#pragma once
// Card steps of the fanned piles of Crescent, Open Crescent and Algerian patience, and
// the step of any fan that must stay on the table. They read only the table state, so
// the table layout can ask for them as well as the games.
namespace GameState {

// Distance in pixels between the fanned cards of Crescent pile `Pile` (1..16), from its
// count (cards + 1) and the pile positions of the current layout. Crescent (415) keeps
// its fans closed; Open Crescent (416) spreads them as far as the room beside or above
// the piles allows. Defined for those two games only.
int CrescentFanStep(int Pile);

// Vertical card step of Algerian patience column `Pile` (1..8), shrinking as the column
// grows; never below one pixel, so long columns stay readable and hit-testable.
int AlzhirFanStep(int Pile);

// How far card `index` (0 the base card) of a fan of `gaps` steps of `step` pixels lies
// from the base. Where the whole fan would need more than `room` pixels the step
// shrinks, so the last card ends on the edge of the room and stays whole on the table.
int FittedFanOffset(int step, int room, int gaps, int index);

} // namespace GameState
