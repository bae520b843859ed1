#include "court/racket.h"

#include <cmath>
#include <limits>

#include "shared/racket_geometry.h"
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

// The box, its corners as singles; the left edge of a swing pose as its
// erase needs it.
void drawBox(Toolkit& tk, const RacketBox& b, float left) {
    tk.box(SurfaceId::picMain, left, single(b.top), single(b.right), single(b.bottom));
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
    RacketBox b{};
    switch (racketPose(s, tk)) {
        case RacketPose::NetStance:
            b = netStanceBox(s);
            drawBox(tk, b, single(b.left));
            // Ends any swing; the count resumes from beyond every swing pose.
            s.swingStep = 40;
            return;
        case RacketPose::Block:
            b = blockBox(s);
            drawBox(tk, b, single(b.left));
            return;
        case RacketPose::Underhand:
            b = underhandBox(s);
            drawBox(tk, b, leftEdge(b.left));
            break;
        case RacketPose::Back:
            b = backBox(s);
            // The head is the box's left corner here: the arm ends on it.
            head = leftEdge(b.left);
            drawBox(tk, b, head);
            break;
        case RacketPose::Overhead:
            b = overheadBox(s);
            drawBox(tk, b, leftEdge(b.left));
            break;
        case RacketPose::Front:
            b = frontBox(s);
            drawBox(tk, b, leftEdge(b.left));
            break;
        case RacketPose::None:
            return;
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
