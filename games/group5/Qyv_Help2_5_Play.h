#pragma once
// Steps the group-5 game modules share, so that a module says only where its places
// lie and what its rules and tails add: the card record and hit boxes, a card taken off
// a pile top and laid on a pile or a foundation, the refit, the click selection and its
// clearing, the count of a move, the press, release, drop and double click of a drag,
// and the end test with the game's order of info panel and score window.
#include "foundation/CardCode.h"
#include "foundation/GameState.h"
#include "games/kit/KitDrop.h"
#include "games/kit/KitEnd.h"
#include "platform/PictureControl.h"

#include <QPoint>
#include <functional>

namespace Group5 {

struct TCard5 {
    TCardCode code;
    GameState::Byte value = cards::EmptyValue;
};

// Whether (X, Y) lies on the card whose top-left corner is (left, top), both bounds in.
bool OnCard5(int X, int Y, int left, int top);

// The top card of pile p (PileCards) taken off: its slot emptied, PileCounts down.
TCard5 TakePileTop5(int p);
// `c` laid on pile p at slot PileCounts[p], PileCounts up; no repaint.
void LayOnPile5(int p, const TCard5& c);
// `c` laid on foundation f and the foundation repainted; true when it is now complete.
bool LayOnFoundation5(int f, const TCard5& c);

// The top card of pile p (nothing for an empty pile), and the card in the hand.
TCard5 PileTop5(int p);
TCard5 HeldCard5();
// Drag mode's lift of pile p's top card, drawn at (x, y), for a press at (X, Y): the card
// into the hand, its pile emptied of it and repainted (the step kept until the card lands
// or goes back). Nothing for an empty pile or while a drag runs.
void LiftPileTop5(int p, int x, int y, int X, int Y);
// The card in the hand back on top of pile p, repainted.
void PutHeldBack5(int p);

// The press of a game of piles whose top card moves alone (Crescent, Clover): none while
// a card is lifted; drag mode's left button lifts the top of pile `hit` (drawn at `top`);
// the click modes' left button tries `clickPile` on it, else `toFoundation` on the
// foundation `foundation` under the press (0: none). True when the press was a click,
// after which the caller runs its end test.
bool PressPile5(platform::MouseButton Button, int X, int Y, int hit, QPoint top, int foundation,
                const std::function<bool(int hit)>& clickPile, const std::function<bool(int f)>& toFoundation);
// Drag mode's cursor over a place that takes the held card (`takes`), else the hand
// where a click or a lift would act (`handOver`); nothing while the table is locked.
void MoveCursor5(const std::function<bool(const TCard5& held)>& takes, const std::function<bool()>& handOver);

// The hand of a game of piles 1..piles whose top card moves alone, with pile `hit` and
// foundation `f` under the pointer (0: none): over a foundation that takes the selected
// top card; over a pile's top card in drag mode, with nothing selected, on the selected
// pile, or where the selected top card would go.
bool HandOverPiles5(int piles, int hit, int f, const std::function<bool(int f, const TCard5& c)>& foundationTakes,
                    const std::function<bool(int p, const TCard5& c)>& pileTakes);

// SelectedPile, DragSourcePile, HitPile and HitPos emptied.
void ClearSelection5();
// A click-mode press on pile `hit`, whose top card is drawn at (x, y): nothing selected
// and a card there selects it ("WavDown", the frame); the selected pile itself is
// deselected ("WavCancel", the frame off). Another pile is left to the caller.
enum class TClickSelect { Other, Selected, Deselected };
TClickSelect ClickSelect5(int hit, int x, int y);
// The same for a place that is no pile of PileCards (`holds`: it has a card).
TClickSelect ClickSelect5(int hit, int x, int y, bool holds);

// The group's end test: won (IsGameWon5), else stuck (CountMoves5) ends the game with
// "To menu"; the info panel drawn before or after the score window as the game has it.
// A game's own part of it: its won test where the engine's has none (Busy Aces, Lucie),
// and a stuck table that ends the game only while StuckOnlyWhen holds, else runs dry
// ("WavStopka", RanDry) as Kit::TEndTest has it.
struct TEnd5 {
    std::function<bool()> Won;
    std::function<bool()> StuckOnlyWhen;
    bool StopkaWhenDry = false;
};
Kit::TEnd EndTest5(Kit::TPanelOrder wonPanel, Kit::TPanelOrder lostPanel, const TEnd5& own = {});
// The end test after an event, none while a card is lifted or once the game is over:
// won, the info panel follows the score window after a press of the click modes and
// comes before it otherwise; lost, it comes before it.
Kit::TEnd EndTestAfter5(bool pressInClickMode);

// Whether (X, Y) lies in the box from (left, top) to (right, bottom), bounds in.
bool InBox5(int X, int Y, int left, int top, int right, int bottom);

// Pile (A, B) refitted: its step set for the cards it holds (the game's fan step) and
// repainted. A the pile; Lucie A the row and B the place.
void Refit5(int A, int B = 0);

// The top of pile s to pile `to` or, when `to` is 0, to foundation f: s refitted, the
// card flown from `from` to `dest` in move mode `flyMode` and up, the pile it lands on
// refitted. True when it completed a foundation.
bool MoveTop5(int s, int to, int f, QPoint from, QPoint dest, int flyMode = 1);

// Click modes: the selected pile's top card (its frame at `from`) to pile `to` or, when
// `to` is 0, to foundation f, with MoveTop5; the selection emptied and the move done
// (MoveDone5). The caller has checked the move. True when it completed a foundation.
bool MoveSelectedTop5(int to, int f, QPoint from, QPoint dest);

// Drag mode's release at (X, Y) of the held card, its target already found by the game:
// onto Foundation when set (it takes the card), else onto Pile when set (it takes the
// card; laid back on its own pile it counts nothing). After a move a source pile of
// 1..Piles is refitted, or SourceLeft repaints the source; AfterMove is the game's own
// tail of a counted move. A refused card goes back through PutBack (a source pile of
// 1..Piles: onto its top): "WavCancel" by the Cancel rule and a flight from afar to Home.
// The hand is empty afterwards.
struct TDrop5 {
    int Foundation = 0;
    int Pile = 0;
    int Piles = 0;
    std::function<void(int source)> SourceLeft;
    std::function<void()> AfterMove;
    Kit::TCancelRule Cancel = Kit::TCancelRule::FromPlace;
    QPoint Home;
    std::function<void()> PutBack;
};
void DropHeld5(int X, int Y, const TDrop5& d);

// A completed move: counted, its sound ("WavStopka" when it completed a foundation,
// else "WavCardUp") and the info panel.
void MoveDone5(bool complete);

// The release's common part: the drag's screen cursor back, the take-back gone and a
// dragged card handed to `drop`; the drag is over afterwards.
void Release5(int X, int Y, const std::function<void(int X, int Y)>& drop);
// The double click's common part: a drag whose release never came gives its card back
// to `putBack` (with its source); in drag mode `send` then sends a card home.
void DoubleClick5(const std::function<void(int source)>& putBack, const std::function<void()>& send);

} // namespace Group5
