#pragma once
// The racket as the rally's hit tests and the court's drawing both see it:
// its angle and the bounds of the swing ranges, the net stance, and the
// rectangle that each hit zone shares with the pose drawn for it.
#include "window/match_state.h"

namespace plumetta {

// The bounds, each worked out in double and rounded to single: step 18
// (3.1399999) still lies below the half turn (3.1400001).
inline const float kAngleQuarter = static_cast<float>(3.14 / 4);
inline const float kAngleThreeQuarters = static_cast<float>(3.14 * 3 / 4);
inline const float kAngleHalfTurn = static_cast<float>(3.14);

// The racket angle as a single: the swing count times the step angle,
// multiplied in double. The racket head itself uses the product unrounded.
inline float racketAngle(const MatchState& s) {
    return static_cast<float>(static_cast<double>(s.stepAngle) * static_cast<double>(s.swingStep));
}

// Close to the net the racket stands ready for a net shot: W/2 > playerX - 100,
// both sides as singles.
inline bool inNetStance(const MatchState& s, double courtWidth) {
    return static_cast<float>(courtWidth / 2) > static_cast<float>(static_cast<double>(s.playerX) - 100);
}

// Opposite corners of a zone and of its pose, left and top first, worked out
// in double. The hit tests of the swing zones (1 to 3, and 5) compare x in
// double, around the double head, and y with the edges rounded to single;
// those of the net stance and the block (4 and 6) round all four edges to
// single. The drawing rounds the top, right and bottom to single; the left
// edge too, unless that single would land on another pixel than the double
// (only a swing pose's edge, off the double head, can): then it steps up to
// the first single that lands where the double does.
struct RacketBox {
    double left, top, right, bottom;
};

// The net stance (zone 4): beside and above the sprite origin.
inline RacketBox netStanceBox(const MatchState& s) {
    const double px = s.playerX, py = s.playerY;
    return {px - 30, py - 50, px, py + 20};
}

// The racket held out (zone 6), raised or lowered by racketLift.
inline RacketBox blockBox(const MatchState& s) {
    const double px = s.playerX, py = s.playerY;
    return {px - 25, py + s.racketLift, px, (py + 25) + s.racketLift};
}

// The underhand swing (zone 5): below the head, to its left.
inline RacketBox underhandBox(const MatchState& s) {
    const double hx = s.racketHeadX, hy = s.racketHeadY;
    return {hx - 50, hy, hx, hy + 50};
}

// The three ranges of the overhead swing (zones 1 to 3): above the head, to
// its right early in the swing, centred on it, and to its left late.
inline RacketBox backBox(const MatchState& s) {
    const double hx = s.racketHeadX, hy = s.racketHeadY;
    return {hx, hy - 50, hx + 50, hy};
}
inline RacketBox overheadBox(const MatchState& s) {
    const double hx = s.racketHeadX, hy = s.racketHeadY;
    return {hx - 25, hy - 50, hx + 25, hy};
}
inline RacketBox frontBox(const MatchState& s) {
    const double hx = s.racketHeadX, hy = s.racketHeadY;
    return {hx - 50, hy - 50, hx, hy};
}

}  // namespace plumetta
