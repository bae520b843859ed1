#include "court/racket.h"

#include <cmath>
#include <limits>

#include "toolkit/pixel_surface.h"

namespace plumetta {

namespace {
float single(double v) { return static_cast<float>(v); }

// A left edge of a swing pose's box, as a single that lands on the pixel
// where the erase starts. The erase rounds the double, a half to even; the
// nearest single to a double a hair above n + 0.5 (n even) can be n + 0.5
// itself, which rounds down to n: the column at n would stay on the court.
// Such a tie takes the next single up, which rounds as the double does.
float leftEdge(double x) {
    float s = single(x);
    while (std::nearbyint(s) < std::nearbyint(x)) s = std::nextafter(s, std::numeric_limits<float>::infinity());
    return s;
}
}  // namespace

float racketAngle(const MatchState& s) {
    return static_cast<float>(static_cast<double>(s.stepAngle) * static_cast<double>(s.swingStep));
}

RacketPose racketPose(const MatchState& s, Toolkit& tk) {
    const double w = tk.width(SurfaceId::picMain);
    const bool netStance = single(w / 2) > single(static_cast<double>(s.playerX) - 100);
    if (netStance && (s.upHeld | s.downHeld) == 0) return RacketPose::NetStance;
    if (s.downHeld == kTrue || s.upHeld == kTrue) return RacketPose::Block;
    const float theta = racketAngle(s);
    if (theta < 0 && theta < -kAngleQuarter && theta > -kAngleHalfTurn) return RacketPose::Underhand;
    if (theta > 0 && theta < kAngleQuarter) return RacketPose::Back;
    if (theta > 0 && theta < kAngleThreeQuarters) return RacketPose::Overhead;
    if (theta > 0 && theta < kAngleHalfTurn) return RacketPose::Front;
    return RacketPose::None;
}

void drawRacket(MatchState& s, Toolkit& tk) {
    constexpr SurfaceId court = SurfaceId::picMain;
    const double px = s.playerX, py = s.playerY;
    const double hx = s.racketHeadX, hy = s.racketHeadY;
    float head = single(hx);
    switch (racketPose(s, tk)) {
        case RacketPose::NetStance:
            tk.box(court, single(px - 30), single(py - 50), s.playerX, single(py + 20));
            // Ends any swing; the count resumes from beyond every swing pose.
            s.swingStep = 40;
            return;
        case RacketPose::Block:
            tk.box(court, single(px - 25), single(py + s.racketLift), s.playerX,
                   single((py + 25) + s.racketLift));
            return;
        case RacketPose::Underhand:
            tk.box(court, leftEdge(hx - 50), s.racketHeadY, single(hx), single(hy + 50));
            break;
        case RacketPose::Back:
            // The head is the box's left corner here: the arm ends on it.
            head = leftEdge(hx);
            tk.box(court, head, single(hy - 50), single(hx + 50), s.racketHeadY);
            break;
        case RacketPose::Overhead:
            tk.box(court, leftEdge(hx - 25), single(hy - 50), single(hx + 25), s.racketHeadY);
            break;
        case RacketPose::Front:
            tk.box(court, leftEdge(hx - 50), single(hy - 50), single(hx), s.racketHeadY);
            break;
        case RacketPose::None:
            return;
    }
    // The arm, from the sprite origin to the racket head.
    tk.line(court, s.playerX, s.playerY, head, s.racketHeadY);
}

void eraseRacket(const MatchState& s, Toolkit& tk) {
    const double px = s.playerX, py = s.playerY;
    const double hx = s.racketHeadX, hy = s.racketHeadY;
    auto restore = [&tk](double left, double top, int32_t w, int32_t h) {
        const int32_t x = toPixel(left), y = toPixel(top);
        tk.bitBlt(SurfaceId::picMain, x, y, w, h, SurfaceId::picBack, x, y, RasterOp::SrcCopy);
    };
    switch (racketPose(s, tk)) {
        case RacketPose::NetStance: restore(px - 30, py - 50, 35, 75); break;
        case RacketPose::Block: restore(px - 25, py + s.racketLift, 30, 30); break;
        case RacketPose::Underhand:
            restore(hx - 50, hy, 55, 55);
            restore(px - 30, py, 30, 35);
            break;
        case RacketPose::Back:
            restore(hx, hy - 50, 55, 55);
            restore(px, py - 30, 30, 30);
            break;
        case RacketPose::Overhead:
            restore(hx - 25, hy - 50, 55, 55);
            restore(px - 15, py - 30, 30, 30);
            break;
        case RacketPose::Front:
            restore(hx - 50, hy - 50, 55, 55);
            restore(px - 30, py - 30, 30, 35);
            break;
        case RacketPose::None: break;
    }
}

}  // namespace plumetta
