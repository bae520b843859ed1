#include "rally/rally.h"

namespace plumetta {

void stepRally(MatchState&, Toolkit&) {}

void playCue(Toolkit& tk, const std::string& name, unsigned flags) { tk.playSound(name, flags); }

}  // namespace plumetta
