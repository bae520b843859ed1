#pragma once
// The blocks of one rally tick, in the order stepRally runs them. Each works
// on the state the earlier blocks of the same tick left.
#include "toolkit/toolkit.h"
#include "window/match_state.h"

namespace plumetta {

// Flight time, swing counter, score labels, aiming quantities, step angle,
// walking bonus and penalty, racket height.
void runOpeningBlocks(MatchState& s, Toolkit& tk);

// The six hit zones, first match wins; an underhand hit launches at once.
void runZoneChain(MatchState& s, Toolkit& tk);
// An overhead swing that has turned through the half turn can no longer hit.
void disarmSwing(MatchState& s);
// Launches the hit the zone chain marked in hitNow.
void launchPlayerShot(MatchState& s, Toolkit& tk);

// Moves the shuttle one tick along its flight and lets the net catch it;
// does nothing once the shuttle is below the floor line.
void moveShuttle(MatchState& s, Toolkit& tk);

void walkPlayer(MatchState& s, Toolkit& tk);
// The computer returns a shuttle within reach, or walks under it.
void moveComputer(MatchState& s, Toolkit& tk);

// Scores a shuttle that has come down and sets up the next serve.
void landShuttle(MatchState& s, Toolkit& tk);
// In the hit drill, a new feed as soon as the shuttle is the player's.
void knockRefeed(MatchState& s, Toolkit& tk);
// At 11 points: the final score, the end cue, and both timers stopped.
void endMatchIfWon(MatchState& s, Toolkit& tk);

}  // namespace plumetta
