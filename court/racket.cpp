#include "court/racket.h"

#include <cmath>
#include <limits>

#include "rally/racket_geometry.h"
#include "toolkit/pixel_surface.h"

namespace plumetta {

namespace {
float single(double v) { return static_cast<float>(v); }

// A box's left edge, as a single that lands on the pixel where the erase
// starts. Only a swing pose's edge, taken from the double head, can differ
// from the plain single. The erase rounds the double, a half to even; the
// nearest single to a double a hair above n + 0.5 (n even) can be n + 0.5
// itself, which rounds down to n: the column at n would stay on the court.
// Such a tie takes the next single up, which rounds as the double does.
float leftEdge(double x) {
    float s = single(x);
    while (std::nearbyint(s) < std::nearbyint(x)) s = std::nextafter(s, std::numeric_limits<float>::infinity());
    return s;
}

// The box, its corners as singles; returns the left one it drew from.
float drawBox(Toolkit& tk, const RacketBox& b) {
    const float left = leftEdge(b.left);
    tk.box(SurfaceId::picMain, left, single(b.top), single(b.right), single(b.bottom));
    return left;
}
}  // namespace

RacketPose racketPose(const MatchState& s, Toolkit& tk) {
    if (inNetStance(s, tk.width(SurfaceId::picMain)) && (s.upHeld | s.downHeld) == 0) return RacketPose::NetStance;
    if (s.downHeld == kTrue || s.upHeld == kTrue) return RacketPose::Block;
    const float theta = racketAngle(s);
    if (theta < 0 && theta < -kAngleQuarter && theta > -kAngleHalfTurn) return RacketPose::Underhand;
    if (theta > 0 && theta < kAngleQuarter) return RacketPose::Back;
    if (theta > 0 && theta < kAngleThreeQuarters) return RacketPose::Overhead;
    if (theta > 0 && theta < kAngleHalfTurn) return RacketPose::Front;
    return RacketPose::None;
}

void drawRacket(MatchState& s, Toolkit& tk) {
    float head = single(s.racketHeadX);
    switch (racketPose(s, tk)) {
        case RacketPose::NetStance:
            drawBox(tk, netStanceBox(s));
            // Ends any swing; the count resumes from beyond every swing pose.
            s.swingStep = 40;
            return;
        case RacketPose::Block: drawBox(tk, blockBox(s)); return;
        case RacketPose::Underhand: drawBox(tk, underhandBox(s)); break;
        // The head is the box's left corner here: the arm ends on it.
        case RacketPose::Back: head = drawBox(tk, backBox(s)); break;
        case RacketPose::Overhead: drawBox(tk, overheadBox(s)); break;
        case RacketPose::Front: drawBox(tk, frontBox(s)); break;
        case RacketPose::None: return;
    }
    // The arm, from the sprite origin to the racket head.
    tk.line(SurfaceId::picMain, s.playerX, s.playerY, head, s.racketHeadY);
}

void eraseRacket(const MatchState& s, Toolkit& tk) {
    const double px = s.playerX, py = s.playerY;
    auto restore = [&tk](double left, double top, int32_t w, int32_t h) {
        const int32_t x = toPixel(left), y = toPixel(top);
        tk.bitBlt(SurfaceId::picMain, x, y, w, h, SurfaceId::picBack, x, y, RasterOp::SrcCopy);
    };
    // The first rectangle starts at the box's top left corner and reaches 5
    // pixels beyond it; the second covers the arm beside the sprite origin.
    auto restoreBox = [&restore](const RacketBox& b, int32_t w, int32_t h) { restore(b.left, b.top, w, h); };
    switch (racketPose(s, tk)) {
        case RacketPose::NetStance: restoreBox(netStanceBox(s), 35, 75); break;
        case RacketPose::Block: restoreBox(blockBox(s), 30, 30); break;
        case RacketPose::Underhand:
            restoreBox(underhandBox(s), 55, 55);
            restore(px - 30, py, 30, 35);
            break;
        case RacketPose::Back:
            restoreBox(backBox(s), 55, 55);
            restore(px, py - 30, 30, 30);
            break;
        case RacketPose::Overhead:
            restoreBox(overheadBox(s), 55, 55);
            restore(px - 15, py - 30, 30, 30);
            break;
        case RacketPose::Front:
            restoreBox(frontBox(s), 55, 55);
            restore(px - 30, py - 30, 30, 35);
            break;
        case RacketPose::None: break;
    }
}

}  // namespace plumetta
