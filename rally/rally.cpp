/*
 * Runs one tick of a rally as a fixed chain of blocks that pass their results on through
 * MatchState, so a flag set by one block can open the gate of a later one in the same tick.
 */
#include "rally/rally.h"

#include "rally/blocks.h"

namespace plumetta {

void stepRally(MatchState& s, Toolkit& tk) {
    // The order matters: each block sees what the earlier ones left.
    runOpeningBlocks(s, tk);                                      // 1 to 7
    runZoneChain(s, tk);                                          // 8
    disarmSwing(s);                                               // 9
    if (s.hitNow == kTrue) launchPlayerShot(s, tk);               // 10
    moveShuttle(s, tk);                                           // 11, gated inside
    walkPlayer(s, tk);                                            // 12
    if (s.playerHitLast == kTrue && s.knockTrack == kFalse) moveComputer(s, tk);  // 13
    landShuttle(s, tk);                                           // 14, gated inside
    // The landing above can set playerHitLast too, when the player wins the rally; the refeed
    // clears it, so it does not repeat on the next tick by itself.
    if (s.knockHit == kTrue && s.playerHitLast == kTrue) knockRefeed(s, tk);       // 15
    endMatchIfWon(s, tk);                                         // 16
}

void playCue(Toolkit& tk, const std::string& name, unsigned flags) { tk.playSound(name, flags); }

}  // namespace plumetta
