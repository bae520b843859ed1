/*
 * Animates the two figures, paints them onto the court and later puts the background back where
 * they and the shuttle were. Each pass of drawPass advances the cells, draws, refreshes the court
 * and then erases. The erase works out its rectangles again from the positions in MatchState, so
 * these must not change between drawing and erasing, or remnants stay on the court.
 */
#include "court/figures.h"

#include "toolkit/pixel_surface.h"

namespace plumetta {

namespace {
constexpr int32_t kCellWidth = 10;
constexpr int32_t kCellHeight = 50;
constexpr int32_t kPlayerRow = 0;
constexpr int32_t kCpuRow = 50;
}  // namespace

// Cells are x offsets into the sheet. The caller keeps swingCellStep between passes; at 0 it holds
// the swing cells still.
void advanceFigureCells(MatchState& s, int16_t& swingCellStep) {
    if (s.playerSwinging != 0 || s.cpuSwinging == kTrue) swingCellStep = 10;
    // Idle cells alternate: 10, 0, 10 here and 30, 20, 30 for the mask.
    s.idleAndCell = static_cast<int16_t>(s.idleAndCell - 10);
    if (s.idleAndCell < 0) s.idleAndCell = 10;
    s.idleOrCell = static_cast<int16_t>(s.idleOrCell - 10);
    if (s.idleOrCell < 20) s.idleOrCell = 30;
    s.swingOrCell = static_cast<int16_t>(s.swingOrCell + swingCellStep);
    if (s.swingOrCell > 110) s.swingOrCell = 80;
    s.swingAndCell = static_cast<int16_t>(s.swingAndCell + swingCellStep);
    // From 40, a swing shows 50, 60 and 70; the fourth pass reaches 80, wraps and already draws
    // idle cells.
    if (s.swingAndCell > 70) {
        // The wrap ends the swing animation of both figures.
        s.swingAndCell = 40;
        s.playerSwinging = kFalse;
        s.cpuSwinging = kFalse;
        swingCellStep = 0;
    }
}

void drawFigures(const MatchState& s, Toolkit& tk) {
    const int32_t px = toPixel(s.playerX), py = toPixel(s.playerY);
    const int32_t cx = toPixel(s.cpuX), cy = toPixel(s.cpuY);
    // Both figures share the swing cells, so one that starts during the other's swing joins at the
    // current cell and ends with it.
    const bool player = s.playerSwinging != 0;
    const bool cpu = s.cpuSwinging != 0;
    // Mask first (OR turns the silhouette white), then colours (AND paints it).
    tk.bitBlt(SurfaceId::picMain, px, py, kCellWidth, kCellHeight, SurfaceId::picChar,
              player ? s.swingOrCell : s.idleOrCell, kPlayerRow, RasterOp::SrcPaint);
    tk.bitBlt(SurfaceId::picMain, px, py, kCellWidth, kCellHeight, SurfaceId::picChar,
              player ? s.swingAndCell : s.idleAndCell, kPlayerRow, RasterOp::SrcAnd);
    tk.bitBlt(SurfaceId::picMain, cx, cy, kCellWidth, kCellHeight, SurfaceId::picChar,
              cpu ? s.swingOrCell : s.idleOrCell, kCpuRow, RasterOp::SrcPaint);
    tk.bitBlt(SurfaceId::picMain, cx, cy, kCellWidth, kCellHeight, SurfaceId::picChar,
              cpu ? s.swingAndCell : s.idleAndCell, kCpuRow, RasterOp::SrcAnd);
}

void eraseFiguresAndShuttle(const MatchState& s, Toolkit& tk) {
    const int32_t px = toPixel(s.playerX), py = toPixel(s.playerY);
    const int32_t cx = toPixel(s.cpuX), cy = toPixel(s.cpuY);
    // The background shares the court's coordinates, so source and target positions are the same.
    tk.bitBlt(SurfaceId::picMain, px, py, kCellWidth, kCellHeight, SurfaceId::picBack, px, py, RasterOp::SrcCopy);
    tk.bitBlt(SurfaceId::picMain, cx, cy, kCellWidth, kCellHeight, SurfaceId::picBack, cx, cy, RasterOp::SrcCopy);
    // The shuttle's dot of width 5 lies inside this 5 x 6 rectangle.
    const int32_t sx = toPixel(static_cast<double>(s.shuttleX) - 2);
    const int32_t sy = toPixel(static_cast<double>(s.shuttleY) - 2);
    tk.bitBlt(SurfaceId::picMain, sx, sy, 5, 6, SurfaceId::picBack, sx, sy, RasterOp::SrcCopy);
}

}  // namespace plumetta
