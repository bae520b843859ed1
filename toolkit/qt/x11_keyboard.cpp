/*
 * Talks to the X server over the connection Qt already has, for what Qt's key events don't tell.
 * QtToolkit asks once for detectable auto-repeat; when the keyboard returns to the game, it asks
 * for the keys held down. Each held keycode goes through the current XKB state to a keysym and
 * then to a Qt key code, which windowsKeyCode can take like that of a key event. A failed request
 * yields null, false or an empty list.
 */
#include "toolkit/qt/x11_keyboard.h"

#include <xcb/xcb.h>
// xkb.h names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QGuiApplication>
#include <QString>
#include <Qt>
#include <cstdlib>

namespace plumetta {

namespace {

template <typename T>
struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

struct XkbDeleter {
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
template <typename T>
using Xkb = std::unique_ptr<T, XkbDeleter>;

}  // namespace

std::unique_ptr<X11Keyboard> X11Keyboard::ofApplication() {
    // Null before the application exists, and on a platform other than X.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    return std::unique_ptr<X11Keyboard>(new X11Keyboard(x11->connection()));
}

bool X11Keyboard::setDetectableAutoRepeat() {
    if (!xkb_x11_setup_xkb_extension(connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return false;
    constexpr uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The flag is both mask and value, so the client's other flags stay as they are.
    const auto cookie = xcb_xkb_per_client_flags(connection_, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    const Reply<xcb_xkb_per_client_flags_reply_t> reply(
        xcb_xkb_per_client_flags_reply(connection_, cookie, nullptr));
    return reply && (reply->supported & flag) && (reply->value & flag);
}

std::vector<HeldKey> X11Keyboard::heldKeys() const {
    std::vector<HeldKey> held;
    const Reply<xcb_query_keymap_reply_t> keymap(
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr));
    if (!keymap) return held;
    // The layout and modifiers in force decide what each key types, as they
    // do for the key events.
    const Xkb<xkb_context> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    const int32_t device = context ? xkb_x11_get_core_keyboard_device_id(connection_) : -1;
    if (device < 0) return held;
    const Xkb<xkb_keymap> map(
        xkb_x11_keymap_new_from_device(context.get(), connection_, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    // A null map leaves the state null too, so one check covers both.
    const Xkb<xkb_state> state(map ? xkb_x11_state_new_from_device(map.get(), connection_, device) : nullptr);
    if (!state) return held;
    for (uint32_t keycode = 8; keycode < 256; ++keycode) {
        // One bit per keycode: 38 is bit 6 of byte 4.
        if (!(keymap->keys[keycode / 8] & (1u << (keycode % 8)))) continue;
        held.push_back({keycode, qtKeyOfKeysym(xkb_state_key_get_one_sym(state.get(), keycode))});
    }
    return held;
}

int qtKeyOfKeysym(uint32_t keysym) {
    switch (keysym) {
        case XKB_KEY_Left:
        case XKB_KEY_KP_Left: return Qt::Key_Left;
        case XKB_KEY_Up:
        case XKB_KEY_KP_Up: return Qt::Key_Up;
        case XKB_KEY_Right:
        case XKB_KEY_KP_Right: return Qt::Key_Right;
        case XKB_KEY_Down:
        case XKB_KEY_KP_Down: return Qt::Key_Down;
        default: break;
    }
    const char32_t c = xkb_keysym_to_utf32(keysym);
    // Return, Escape and Shift end here as 0, which windowsKeyCode turns into no code, so
    // pressHeldKeys skips them.
    if (c < 0x20 || c == 0x7F) return 0;  // nothing, or a control character
    if (c <= 0xFF) {
        // Latin-1 keeps its single upper case, where that is Latin-1 too.
        const char32_t upper = QChar::toUpper(c);
        // é (0xE9) becomes 0xC9, but ÿ (0xFF) stays, its upper case being U+0178.
        return static_cast<int>(upper <= 0xFF ? upper : c);
    }
    const QString text = QString::fromUcs4(&c, 1);
    // Digits of other scripts count too: Arabic-Indic three, U+0663, gives Key_3.
    if (text.at(0).isDigit()) return Qt::Key_0 + text.at(0).digitValue();
    // Upper-casing may yield several characters; only the first counts.
    return static_cast<int>(text.toUpper().toUcs4().front());
}

}  // namespace plumetta
