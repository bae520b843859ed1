#include "court/frame_loop.h"

#include <cmath>

#include "court/figures.h"
#include "court/racket.h"

namespace plumetta {

void drawPass(MatchState& s, Toolkit& tk, int16_t& swingCellStep) {
    constexpr SurfaceId court = SurfaceId::picMain;

    // The racket head, from the swing count as it stands now; the rally tick
    // of the coming yield tests its hit zones around this head.
    const double angle = static_cast<double>(s.stepAngle) * static_cast<double>(s.swingStep);
    s.racketHeadX = static_cast<double>(s.playerX) + 30.0 * std::cos(angle);
    s.racketHeadY = static_cast<float>(static_cast<double>(s.playerY) - 30.0 * std::sin(angle));

    const double w = tk.width(court);
    const double h = tk.height(court);
    tk.setPenWidth(court, 1);
    tk.line(court, static_cast<float>(w / 2), static_cast<float>(h - 100), static_cast<float>(w / 2),
            static_cast<float>(h - 50));
    tk.line(court, 0.0f, static_cast<float>(h - 50), static_cast<float>(w), static_cast<float>(h - 50));

    drawRacket(s, tk);

    tk.setPenWidth(court, 5);
    tk.point(court, s.shuttleX, s.shuttleY);

    advanceFigureCells(s, swingCellStep);
    drawFigures(s, tk);

    tk.refresh(court);

    eraseFiguresAndShuttle(s, tk);
    eraseRacket(s, tk);
}

void runFrameLoop(MatchState& s, Toolkit& tk) {
    int16_t swingCellStep = 0;
    // Wipe whatever an earlier loop left: the whole background, clipped to the court.
    tk.bitBlt(SurfaceId::picMain, 0, 0, static_cast<int32_t>(std::nearbyint(tk.width(SurfaceId::picBack))),
              static_cast<int32_t>(std::nearbyint(tk.height(SurfaceId::picBack))), SurfaceId::picBack, 0, 0,
              RasterOp::SrcCopy);
    for (;;) {
        drawPass(s, tk, swingCellStep);
        tk.refreshWindow();
        tk.sleep(60);
        if (s.playerScore == 11 || s.cpuScore == 11) return;
        if (tk.yieldEvents() == 0) return;
    }
}

}  // namespace plumetta
