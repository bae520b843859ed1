#include "window/commands.h"

namespace plumetta {

void initMatch(MatchState& s, Toolkit& tk) {
    s.racketLift = 0;
    s.swingOrCell = 70;
    s.swingAndCell = 30;
    s.playerX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) * 3 / 4);
    s.cpuX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) / 4);
    s.playerY = static_cast<float>(static_cast<double>(tk.height(SurfaceId::picMain)) - 100);
    s.cpuY = s.playerY;
    s.shuttleX = static_cast<float>(static_cast<double>(tk.width(SurfaceId::picMain)) / 2 + 70);
    s.shuttleY = 0;
}

void startMatch(MatchState&, Toolkit&) {}
void togglePause(MatchState&, Toolkit&) {}
void chooseKnockHit(MatchState&) {}
void chooseKnockHitMove(MatchState&) {}
void chooseKnockTrack(MatchState&) {}
void chooseKnockTrackMove(MatchState&) {}

}  // namespace plumetta
