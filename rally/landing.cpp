#include <string>

#include "rally/blocks.h"
#include "rally/rally.h"
#include "rally/rally_support.h"

namespace plumetta {

using rally::courtH;
using rally::courtW;
using rally::kEndCueFlags;
using rally::kPlayCueFlags;
using rally::single;

namespace {

// A shot wins when it comes down strictly inside the other side's half; on
// the net line or on or past the far edge it is lost.
bool playerWinsRally(const MatchState& s, Toolkit& tk) {
    const float half = single(courtW(tk) / 2);
    if (s.playerHitLast == kTrue) return 0 < s.shuttleX && s.shuttleX < half;
    const float far = single(courtW(tk));
    return !(half < s.shuttleX && s.shuttleX < far);
}

// Side-out: only the side holding the serve scores; the other side only wins
// the serve. Either way the winner serves next.
void scoreRally(MatchState& s, Toolkit& tk, bool playerWon) {
    if (playerWon) {
        s.playerHitLast = kTrue;
        s.launchX = single(courtW(tk) / 2 + 200);
        if (s.playerServes == kTrue)
            s.playerScore = static_cast<int16_t>(s.playerScore + 1);
        else
            s.playerServes = kTrue;
    } else {
        s.playerHitLast = kFalse;
        s.launchX = single(courtW(tk) / 2 - 200);
        if (s.playerServes == kTrue)
            s.playerServes = kFalse;
        else
            s.cpuScore = static_cast<int16_t>(s.cpuScore + 1);
    }
}

// Both figures back to their places and the winner's serve ready to fly.
// Swings, arming and held keys carry over into the next rally.
void resetRally(MatchState& s, Toolkit& tk) {
    s.launchSpeed = 100;
    s.launchAngle = single(0.8);
    // Kept in double: the player's serve flies at exactly 0.8 + 1.57.
    s.hitStepAngle = SingleOrDouble::precise(0.8);
    s.hitSwingStep = 1;
    s.flightTime = 0;
    s.leftSpeed = 0;
    s.rightSpeed = 0;
    s.shuttleX = s.launchX;
    s.cpuX = single(courtW(tk) / 2 - 200);
    s.playerX = single(courtW(tk) / 2 + 200);
    s.playerY = single(courtH(tk) - 100);
    s.launchY = single(courtH(tk) - 140);
    s.shuttleY = s.launchY;
    s.netShot = kFalse;
    s.underShot = kFalse;
    s.blockTilt = 0;
}

}  // namespace

void landShuttle(MatchState& s, Toolkit& tk) {
    if (!(s.shuttleY > single(courtH(tk) - 50))) return;
    playCue(tk, "drop.wav", kPlayCueFlags);
    scoreRally(s, tk, playerWinsRally(s, tk));
    resetRally(s, tk);
    // The trajectory drill: the computer feeds again, whoever won.
    if (s.knockTrack == kTrue) {
        s.playerHitLast = kFalse;
        s.launchX = single(courtW(tk) / 2 - 200);
        s.shuttleX = s.launchX;
        if (s.knockTrackMove == kTrue) s.launchAngle = tk.random();
    }
    const bool playerServes = s.playerServes == kTrue;
    tk.setLabelEnabled(LabelId::Label3, !playerServes);
    tk.setLabelEnabled(LabelId::Label4, playerServes);
}

void knockRefeed(MatchState& s, Toolkit& tk) {
    s.launchSpeed = 80;
    s.playerHitLast = kFalse;
    // The markers keep showing the serve of the last landing.
    s.playerServes = kFalse;
    s.launchAngle = s.knockHitMove == kTrue ? tk.random() : single(0.8);
    s.flightTime = 0;
    s.launchX = single(courtW(tk) / 2 - 200);
    s.launchY = single(courtH(tk) - 50);
    s.shuttleX = s.launchX;
    s.shuttleY = s.launchY;
    s.cpuX = s.launchX;
    s.playerX = single(courtW(tk) / 2 + 200);
    s.playerY = single(courtH(tk) - 100);
    // A key still down counts as freshly pressed at its next repeat.
    s.leftHeld = kFalse;
    s.rightHeld = kFalse;
}

void endMatchIfWon(MatchState& s, Toolkit& tk) {
    const char* cue = nullptr;
    if (s.playerScore == 11)
        cue = "win.wav";
    else if (s.cpuScore == 11)
        cue = "lose.wav";
    if (!cue) return;
    // The labels were written before this tick's landing; show the final point.
    tk.setLabelCaption(LabelId::Label2, std::to_string(s.cpuScore));
    tk.setLabelCaption(LabelId::Label1, std::to_string(s.playerScore));
    playCue(tk, cue, kEndCueFlags);
    tk.setTimerEnabled(TimerId::Timer1, false);
    tk.setTimerEnabled(TimerId::Timer2, false);
}

}  // namespace plumetta
