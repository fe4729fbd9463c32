#pragma once
// The paint check of the random-play soak: at a quiet point of play the table painted
// afresh from the game's state, by the group's own full painter, must match the live
// table pixel for pixel. A card copy left behind by a flight, old digits under a new
// number or a mark that outlived its selection all show as a differing rectangle.
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

namespace soak {

struct TSoakGame;

// Sets the window to a fixed window size (1: 760 x 500 at zoom 1, 5: 1520 x 1000 at
// zoom 2) with a patterned table background of that size, so a background put back in
// the wrong place shows. The next deal lays the table out for it.
void SetTableSize(int windowSize);

// A background for a table of `width` x `height`: a gentle pattern, no two neighbouring
// pixels alike.
QImage PatternedBackground(int width, int height);

// Nothing lifted, flying, pending or celebrating: what the table shows should be all
// the game's state says.
bool TableAtRest();

// Empty when every shown picture of the window holds what the game's full painter
// gives from the state; else the picture and the rectangle that differs. The table,
// the state and the pictures are as they were on return. With VARDELIN_SOAK_PAINT_DIR
// set, a failing check saves both pictures there (live.png, fresh.png).
QString PaintedTableMatchesState(const TSoakGame& game);

// The paint check's run of one game of a group's soak test: three deals a window size,
// one a move mode, at sizes 1 and 5; fails with where the table differs and how to
// replay it (`binary` is the group's test program). The game's description is made once
// the game is the current one: some read it.
void ExpectPaintedTableMatchesState(int group, int game, const char* name, std::uint32_t seed,
                                    const char* binary, const std::function<TSoakGame()>& describe);

} // namespace soak
