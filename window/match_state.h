#pragma once
// The one record of the game's state, held by the main window.
#include <cstdint>

namespace plumetta {

// A flag holds -1 for true and 0 for false.
using Flag = int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// A number that holds either a single or a double and remembers which.
// Its product with a single is rounded to single precision while it holds a
// single, and stays double while it holds a double.
struct SingleOrDouble {
    double value = 0.0;
    bool isSingle = true;

    static SingleOrDouble single(float v) { return {static_cast<double>(v), true}; }
    static SingleOrDouble precise(double v) { return {v, false}; }
    double times(float s) const {
        const double product = static_cast<double>(s) * value;
        return isSingle ? static_cast<double>(static_cast<float>(product)) : product;
    }
};

// Every field in declared order: F(type, name). Replay output, invariant
// checks and the zero start all walk this list.
#define PLUMETTA_MATCH_STATE_FIELDS(F) \
    F(int16_t, idleOrCell)             \
    F(int16_t, idleAndCell)            \
    F(int16_t, swingOrCell)            \
    F(int16_t, swingAndCell)           \
    F(double, racketHeadX)             \
    F(float, racketHeadY)              \
    F(Flag, playerSwinging)            \
    F(Flag, cpuSwinging)               \
    F(Flag, upHeld)                    \
    F(Flag, downHeld)                  \
    F(Flag, leftHeld)                  \
    F(Flag, rightHeld)                 \
    F(Flag, swingArmed)                \
    F(Flag, hitNow)                    \
    F(Flag, netShot)                   \
    F(Flag, underArmed)                \
    F(Flag, underShot)                 \
    F(Flag, softShot)                  \
    F(float, cpuDistance)              \
    F(float, launchAngle)              \
    F(float, netAngle)                 \
    F(float, cpuAngle)                 \
    F(SingleOrDouble, hitStepAngle)    \
    F(float, stepAngle)                \
    F(float, launchX)                  \
    F(float, launchY)                  \
    F(float, shuttleX)                 \
    F(float, shuttleY)                 \
    F(float, playerX)                  \
    F(float, playerY)                  \
    F(float, cpuX)                     \
    F(float, cpuY)                     \
    F(Flag, playerHitLast)             \
    F(Flag, playerServes)              \
    F(float, flightTime)               \
    F(float, swingStep)                \
    F(float, hitSwingStep)             \
    F(int16_t, racketLift)             \
    F(float, blockTilt)                \
    F(Flag, lowHit)                    \
    F(int16_t, playerScore)            \
    F(int16_t, cpuScore)               \
    F(float, launchSpeed)              \
    F(float, leftSpeed)                \
    F(float, rightSpeed)               \
    F(float, leftBonus)                \
    F(float, rightPenalty)             \
    F(Flag, knockHit)                  \
    F(Flag, knockHitMove)              \
    F(Flag, knockTrack)                \
    F(Flag, knockTrackMove)            \
    F(Flag, paused)

struct MatchState {
#define PLUMETTA_DECLARE_FIELD(type, name) type name{};
    PLUMETTA_MATCH_STATE_FIELDS(PLUMETTA_DECLARE_FIELD)
#undef PLUMETTA_DECLARE_FIELD
};

}  // namespace plumetta
