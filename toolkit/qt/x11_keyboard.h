#pragma once
// What the game needs of the X server's keyboard that Qt's key events do not
// tell: a held key that repeats without release and press pairs, and which
// keys are down right now.
#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace plumetta {

// A key that is down, by its X keycode and the Qt key that the layout and
// modifiers in force give it (0 for a key that types nothing the game reads).
struct HeldKey {
    uint32_t keycode;
    int qtKey;
};

class X11Keyboard {
public:
    // The keyboard of the application's X connection; null when Qt runs on
    // another platform (offscreen, Wayland).
    static std::unique_ptr<X11Keyboard> ofApplication();

    // Asks the server to report a held key as repeated presses alone, for
    // this connection only. Without it X sends a release before every repeat,
    // and Qt tells those from a real release only when the press behind it
    // has already arrived; on a busy machine it now and then has not.
    // Returns whether the server agreed.
    bool setDetectableAutoRepeat();

    // The keys down now, as the server's key map has them.
    std::vector<HeldKey> heldKeys() const;

private:
    explicit X11Keyboard(xcb_connection_t* connection) : connection_(connection) {}
    xcb_connection_t* connection_;
};

// The Qt key of a keysym, as Qt's own key events give it: the arrows (also
// those of the keypad) by name, a key that types a character by that
// character upper-cased, any digit as 0 to 9; 0 for the rest.
int qtKeyOfKeysym(uint32_t keysym);

}  // namespace plumetta
