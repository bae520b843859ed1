/*
 * Reads a script from a stream and appends one ScriptEvent for each line that holds one. Such a
 * line is split into words: the first is read as a number, and the second decides how the third is
 * checked. The first failing check ends the parse with the line number and a reason, while events
 * from earlier lines stay in the caller's vector.
 */
#include "toolkit/headless/script.h"

#include <charconv>
#include <sstream>

namespace plumetta {

namespace {

// The whole text must be the number: "12x" stops early at the x, and 40000 is out of range for an
// int16_t key code. An empty word, left by a missing argument, fails too.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

bool parseMenu(const std::string& name, MenuItemId& out) {
    static const std::pair<const char*, MenuItemId> kItems[] = {
        {"play0", MenuItemId::play0}, {"play1", MenuItemId::play1}, {"menu0", MenuItemId::menu0},
        {"menu1", MenuItemId::menu1}, {"menu2", MenuItemId::menu2}, {"menu3", MenuItemId::menu3},
    };
    for (const auto& [itemName, id] : kItems) {
        if (name == itemName) {
            out = id;
            return true;
        }
    }
    return false;
}

}  // namespace

bool parseScript(std::istream& in, std::vector<ScriptEvent>& events, ScriptError& error) {
    std::string text;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error.line = lineNo;
        error.message = why;
        return false;
    };
    while (std::getline(in, text)) {
        ++lineNo;
        // A line from a CRLF file still ends in a carriage return here; left on, an empty line
        // would not count as blank and would fail as an event.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] == '#') continue;

        std::istringstream words(text);
        std::string yieldText, kind, arg, extra;
        // Missing words stay empty, and a fourth word is enough to show that there are too many.
        words >> yieldText >> kind >> arg >> extra;
        ScriptEvent ev;
        if (!parseNumber(yieldText, ev.yield) || ev.yield < 1) return fail("the yield number must be a whole number from 1");
        if (kind == "down" || kind == "up") {
            ev.kind = kind == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
            if (!parseNumber(arg, ev.code)) return fail("a key event needs a key code from -32768 to 32767");
        } else if (kind == "menu") {
            ev.kind = ScriptEvent::Kind::Menu;
            if (!parseMenu(arg, ev.menu)) return fail("unknown menu item '" + arg + "'");
        } else if (kind == "close") {
            ev.kind = ScriptEvent::Kind::Close;
            if (!arg.empty()) return fail("close takes no argument");
        } else {
            return fail("unknown event kind '" + kind + "' (down, up, menu or close)");
        }
        if (!extra.empty()) return fail("too many words");
        events.push_back(ev);
    }
    return true;
}

}  // namespace plumetta
