// Runs the game headless from a script of window events and prints the
// state after every rally tick as CSV.
//
//   replay SCRIPT [--yields N]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/replay_csv.h"
#include "window/form1.h"

using namespace plumetta;

int main(int argc, char** argv) {
    const char* scriptPath = nullptr;
    long yieldLimit = 0;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, --yields has no value to read and falls through to be taken as the
        // script path, or as a usage error if a path is already set.
        if (std::strcmp(argv[i], "--yields") == 0 && i + 1 < argc) {
            char* end = nullptr;
            yieldLimit = std::strtol(argv[++i], &end, 10);
            // "12x" leaves end on the x and is refused; an empty argument parses as 0 and fails
            // the lower bound.
            if (*end != '\0' || yieldLimit < 1) {
                std::fprintf(stderr, "replay: --yields needs a whole number from 1\n");
                return 2;
            }
        } else if (!scriptPath) {
            scriptPath = argv[i];
        } else {
            std::fprintf(stderr, "usage: replay SCRIPT [--yields N]\n");
            return 2;
        }
    }
    if (!scriptPath) {
        std::fprintf(stderr, "usage: replay SCRIPT [--yields N]\n");
        return 2;
    }
    std::ifstream in(scriptPath);
    if (!in) {
        std::fprintf(stderr, "replay: cannot open %s\n", scriptPath);
        return 2;
    }
    std::vector<ScriptEvent> events;
    ScriptError error;
    // A malformed script exits with 1, while bad arguments or an unopenable file exit with 2.
    if (!parseScript(in, events, error)) {
        std::fprintf(stderr, "replay: %s:%d: %s\n", scriptPath, error.line, error.message.c_str());
        return 1;
    }

    HeadlessToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    tk.addEvents(events);
    tk.setYieldLimit(yieldLimit);
    size_t cuesSeen = 0;
    writeReplayHeader(stdout);
    // The count moves on only after the row is written: with 3 cues seen and 5 now recorded, the
    // row lists the cues at indexes 3 and 4.
    tk.afterTick = [&] {
        writeReplayRow(stdout, tk, form.state(), cuesSeen);
        cuesSeen = tk.cues().size();
    };
    tk.run();
    return 0;
}
