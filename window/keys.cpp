#include "window/keys.h"

namespace plumetta {

void keyPressed(MatchState&, int16_t, int16_t) {}
void keyReleased(MatchState&, int16_t, int16_t) {}

}  // namespace plumetta
