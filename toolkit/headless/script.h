#pragma once
// Scripted window events for the headless harness: one event a line,
// "YIELD KIND ARG", where KIND is down or up with a key code, menu with an
// item name (play0, play1, menu0 to menu3), or close with no argument.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace plumetta {

struct ScriptEvent {
    enum class Kind { KeyDown, KeyUp, Menu, Close };
    long yield = 0;
    Kind kind = Kind::Close;
    int16_t code = 0;
    MenuItemId menu = MenuItemId::play0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses a whole script. Blank lines and lines starting with '#' are skipped.
// On the first malformed line it stops and fills `error`.
bool parseScript(std::istream& in, std::vector<ScriptEvent>& events, ScriptError& error);

}  // namespace plumetta
