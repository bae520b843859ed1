#include "court/racket.h"

#include "toolkit/pixel_surface.h"

namespace plumetta {

namespace {
float single(double v) { return static_cast<float>(v); }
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
    const RacketPose pose = racketPose(s, tk);
    switch (pose) {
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
            tk.box(court, single(hx - 50), s.racketHeadY, single(hx), single(hy + 50));
            break;
        case RacketPose::Back:
            tk.box(court, single(hx), single(hy - 50), single(hx + 50), s.racketHeadY);
            break;
        case RacketPose::Overhead:
            tk.box(court, single(hx - 25), single(hy - 50), single(hx + 25), s.racketHeadY);
            break;
        case RacketPose::Front:
            tk.box(court, single(hx - 50), single(hy - 50), single(hx), s.racketHeadY);
            break;
        case RacketPose::None:
            return;
    }
    // The arm, from the sprite origin to the racket head.
    tk.line(court, s.playerX, s.playerY, single(hx), s.racketHeadY);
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
