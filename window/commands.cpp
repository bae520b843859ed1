/*
 * Sets up the match state at load and changes it on menu commands. Loading only places the
 * figures; starting a match also turns on both timers, which drive drawing and the rally, and
 * pausing turns them off. The drill commands touch nothing but the four knock flags, which a new
 * match clears.
 */
#include "window/commands.h"

namespace plumetta {

void initMatch(MatchState& s, Toolkit& tk) {
    s.racketLift = 0;
    s.swingOrCell = 70;
    s.swingAndCell = 30;
    // On the 800 by 500 court the player stands at x 600 and the computer at 200, both at y 400,
    // with the shuttle at x 470.
    s.playerX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) * 3 / 4);
    s.cpuX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) / 4);
    s.playerY = static_cast<float>(static_cast<double>(tk.height(SurfaceId::picMain)) - 100);
    s.cpuY = s.playerY;
    s.shuttleX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) / 2 + 70);
    s.shuttleY = 0;
}

void startMatch(MatchState& s, Toolkit& tk) {
    s.playerScore = 0;
    s.cpuScore = 0;
    tk.setTimerEnabled(TimerId::Timer1, true);
    tk.setTimerEnabled(TimerId::Timer2, true);
    // The first serve is the computer's, from the floor line, slower and
    // flatter than the serves after a landing.
    s.launchSpeed = 80;
    s.playerHitLast = kFalse;
    s.playerServes = kFalse;
    s.launchAngle = 0.5f;
    s.flightTime = 0;
    s.launchX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) / 2 - 200);
    // The serve leaves from (200, 450) on the 800 by 500 court; shuttle and computer are put at
    // the launch point, with flight time at 0.
    s.launchY = static_cast<float>(static_cast<double>(tk.height(SurfaceId::picMain)) - 50);
    s.shuttleX = s.launchX;
    s.shuttleY = s.launchY;
    s.cpuX = s.launchX;
    s.playerX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) / 2 + 200);
    s.playerY = static_cast<float>(static_cast<double>(tk.height(SurfaceId::picMain)) - 100);
    // With the flags cleared, the next arrow key event counts as a fresh press and starts the walk
    // from zero speed.
    s.leftHeld = kFalse;
    s.rightHeld = kFalse;
    // A drill must therefore be chosen after the match is started; one chosen before is lost here.
    s.knockHit = kFalse;
    s.knockHitMove = kFalse;
    s.knockTrack = kFalse;
    s.knockTrackMove = kFalse;
}

// Stopping the timers stops the rally; a frame loop already running goes on
// drawing.
void togglePause(MatchState& s, Toolkit& tk) {
    if (s.paused == kFalse) {
        tk.setTimerEnabled(TimerId::Timer1, false);
        tk.setTimerEnabled(TimerId::Timer2, false);
        s.paused = kTrue;
        // The caption names what the next click will do, here "resume".
        tk.setMenuCaption(MenuItemId::play1, "再開");
    } else {
        tk.setTimerEnabled(TimerId::Timer1, true);
        tk.setTimerEnabled(TimerId::Timer2, true);
        s.paused = kFalse;
        tk.setMenuCaption(MenuItemId::play1, "一時停止");
    }
}

namespace {
// Every drill command writes all four flags, so exactly one drill is chosen.
void chooseDrill(MatchState& s, Flag hit, Flag hitMove, Flag track, Flag trackMove) {
    s.knockHit = hit;
    s.knockHitMove = hitMove;
    s.knockTrack = track;
    s.knockTrackMove = trackMove;
}
}  // namespace

void chooseKnockHit(MatchState& s) { chooseDrill(s, kTrue, kFalse, kFalse, kFalse); }
// A moving drill raises its base flag too, so knockHit is set in both hitting drills and
// knockTrack in both tracking ones.
void chooseKnockHitMove(MatchState& s) { chooseDrill(s, kTrue, kTrue, kFalse, kFalse); }
void chooseKnockTrack(MatchState& s) { chooseDrill(s, kFalse, kFalse, kTrue, kFalse); }
void chooseKnockTrackMove(MatchState& s) { chooseDrill(s, kFalse, kFalse, kTrue, kTrue); }

}  // namespace plumetta
