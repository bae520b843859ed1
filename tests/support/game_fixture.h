#pragma once
// A whole game on the headless toolkit, for tests that drive it through its
// events and yields.
#include "toolkit/headless/headless_toolkit.h"
#include "window/form1.h"

namespace plumetta::testing {

struct HeadlessGame {
    HeadlessToolkit tk;
    Form1 form{tk};

    HeadlessGame() { tk.attach(form); }
    MatchState& state() { return form.state(); }

    // Loads the window and runs until `ticks` rally ticks have run (the window
    // then closes), or until the run ends by itself.
    void runTicks(long ticks);
};

}  // namespace plumetta::testing
