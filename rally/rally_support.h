#pragma once
// What the rally blocks share: the court's size as the rally reads it, the
// rounding to single, and the flags the rally plays its cues with.
#include "toolkit/toolkit.h"

namespace plumetta::rally {

inline constexpr SurfaceId kCourt = SurfaceId::picMain;

// The court's size, read afresh at each use and widened to double.
inline double courtW(Toolkit& tk) { return tk.width(kCourt); }
inline double courtH(Toolkit& tk) { return tk.height(kCourt); }

// Bounds built from W, H or sums of singles are compared as singles.
inline float single(double v) { return static_cast<float>(v); }

// Every cue during play is dropped while an earlier one still plays.
inline constexpr unsigned kPlayCueFlags = kSndAsync | kSndNoDefault | kSndNoStop;
// The end of the match cuts off whatever still plays.
inline constexpr unsigned kEndCueFlags = kSndAsync | kSndNoDefault;

}  // namespace plumetta::rally
