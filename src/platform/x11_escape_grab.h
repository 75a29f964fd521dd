#pragma once
// Escape (and Shift+F5, Stop Emulator) for one of our windows, wherever the keyboard focus is
// inside it: also inside another program's window that it hosts, which would otherwise get the
// key.

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <vector>

struct xcb_connection_t;

namespace kolv {

// While it lives, Escape typed with the focus inside the window goes to onEscape and to no
// window at all, and so does Shift+F5 to onStop when there is one. onEscape runs inside the window
// system's event handling, where it may not end the grab: it posts what it does.
class EscapeGrab {
public:
    virtual ~EscapeGrab() = default;
};

// On X11: a passive grab of every key that types Escape (or F5 with Shift) on the window, with
// each combination of the lock modifiers (Caps Lock, Num Lock, Scroll Lock), taken from the window
// system's own keyboard and modifier maps. X then reports the key to the window itself, not to the
// window with the focus or under the pointer. Ungrabbed when the grab goes.
class X11EscapeGrab final : public EscapeGrab, private QAbstractNativeEventFilter {
public:
    // connection must be Qt's own, so that the key events pass Qt's native event filters.
    X11EscapeGrab(xcb_connection_t* connection, std::uint32_t window,
                  std::function<void()> onEscape, std::function<void()> onStop = {});
    ~X11EscapeGrab() override;
    X11EscapeGrab(const X11EscapeGrab&) = delete;
    X11EscapeGrab& operator=(const X11EscapeGrab&) = delete;

private:
    struct Grab {
        std::uint8_t keycode;
        std::uint16_t modifiers;
    };
    // One key with the modifiers it is typed with, and what it does.
    struct Key {
        std::vector<std::uint8_t> keycodes;
        std::uint16_t modifiers;
        std::function<void()> action;
    };

    // A grab asked for, whose answer is read later.
    struct PendingGrab {
        Grab grab;
        unsigned int sequence;  // of the request, for its answer
    };

    void grab(std::uint32_t symbol, std::uint16_t modifiers, std::function<void()> action,
              const std::vector<std::uint16_t>& lockCombinations,
              std::vector<PendingGrab>& pending);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    xcb_connection_t* m_connection;
    std::uint32_t m_window;
    std::vector<Key> m_keys;
    std::vector<Grab> m_grabbed;
};

}  // namespace kolv
