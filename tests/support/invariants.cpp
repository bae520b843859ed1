/*
 * Compares a match state with fixed rules and returns a description of the first one broken, or an
 * empty string. The relations between particular fields are tested first, then the checks by type
 * run over the whole field list. InvariantWatch supplies what the state alone cannot tell: the
 * court height, the cpuY left by the load, and whether a frame has been shown.
 */
#include "tests/support/invariants.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>

namespace plumetta::testing {

namespace {

template <typename... Args>
std::string describe(const char* format, Args... args) {
    // Longer text is cut to 255 characters, as snprintf never writes past the buffer.
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Infinity equals its own trunc, so it has to be ruled out separately.
bool whole(float v) { return std::isfinite(v) && std::trunc(v) == v; }

// The checks that every field of its kind must pass; the field list carries
// the declared type's name, which tells a flag from another 16-bit integer.
template <typename T>
std::string checkField(std::string_view typeName, const char* name, const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return describe("%s is not finite (%g)", name, static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, SingleOrDouble>) {
        if (!std::isfinite(v.value)) return describe("%s is not finite (%g)", name, v.value);
    } else {
        // Flag shares its C++ type with other integers, so only the spelled type name can select
        // this check.
        if (typeName == "Flag" && v != kTrue && v != kFalse)
            return describe("flag %s is %d, not -1 or 0", name, static_cast<int>(v));
    }
    return {};
}

}  // namespace

std::string brokenInvariant(const MatchState& s, const InvariantContext& ctx) {
    if (s.racketLift % 5 != 0 || s.racketLift < -30 || s.racketLift > 30)
        return describe("racketLift is %d, not a multiple of 5 from -30 to 30", s.racketLift);
    // The subtraction is done in double and narrowed once, because the comparison below is exact.
    const float playerY = static_cast<float>(static_cast<double>(ctx.courtHeight) - 100);
    if (s.playerY != playerY) return describe("playerY is %.9g, not H - 100 = %.9g", s.playerY, playerY);
    if (s.cpuY != ctx.loadCpuY) return describe("cpuY is %.9g, not its load value %.9g", s.cpuY, ctx.loadCpuY);
    if (s.swingOrCell != s.swingAndCell + 40)
        return describe("swingOrCell %d is not swingAndCell %d + 40", s.swingOrCell, s.swingAndCell);
    // Before the first court refresh the two idle cells need not be paired yet.
    if (ctx.framePassed && s.idleOrCell != s.idleAndCell + 20)
        return describe("idleOrCell %d is not idleAndCell %d + 20", s.idleOrCell, s.idleAndCell);
    if (s.playerScore < 0 || s.playerScore > 11) return describe("playerScore is %d", s.playerScore);
    if (s.cpuScore < 0 || s.cpuScore > 11) return describe("cpuScore is %d", s.cpuScore);
    if (!whole(s.swingStep)) return describe("swingStep %.9g is not a whole number", s.swingStep);
    if (!whole(s.hitSwingStep)) return describe("hitSwingStep %.9g is not a whole number", s.hitSwingStep);
    // Written as a negated comparison so that a NaN fails too.
    if (!(s.cpuX > 2)) return describe("cpuX is %.9g, not above 2", s.cpuX);
// Expands to one check per listed field, returning from the function at the first failure.
#define PLUMETTA_CHECK_FIELD(type, name)                                           \
    if (std::string broken = checkField(#type, #name, s.name); !broken.empty()) \
        return broken;
    PLUMETTA_MATCH_STATE_FIELDS(PLUMETTA_CHECK_FIELD)
#undef PLUMETTA_CHECK_FIELD
    return {};
}

InvariantWatch::InvariantWatch(HeadlessToolkit& tk, const MatchState& s) : tk_(tk), s_(s) {
    // The load must come before cpuY is read; run() later finds the window loaded and does not
    // load it again.
    tk_.load();
    loadCpuY_ = s_.cpuY;
}

std::string InvariantWatch::check() const {
    InvariantContext ctx;
    // The context is built afresh for each check, so a changed court height moves the expected
    // playerY.
    ctx.courtHeight = tk_.height(SurfaceId::picMain);
    ctx.loadCpuY = loadCpuY_;
    ctx.framePassed = tk_.courtRefreshes() > 0;
    return brokenInvariant(s_, ctx);
}

}  // namespace plumetta::testing
