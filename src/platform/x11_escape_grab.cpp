#include "platform/x11_escape_grab.h"

#include "platform/xcb_reply.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include <xcb/xcb.h>

namespace kolv {
namespace {

constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kF5 = 0xffc2;
constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr xcb_keysym_t kScrollLock = 0xff14;

using xcb::fetch;
using xcb::Reply;

// Every key code whose symbols include the symbol, in the window system's keyboard map.
std::vector<xcb_keycode_t> keycodesOf(xcb_connection_t* connection, xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto map = fetch<xcb_get_keyboard_mapping_reply_t, xcb_get_keyboard_mapping_cookie_t,
                           xcb_get_keyboard_mapping_reply>(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count));
    std::vector<xcb_keycode_t> found;
    if (!map || map->keysyms_per_keycode == 0)
        return found;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKey = map->keysyms_per_keycode;
    const int total = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (int at = 0; at < total; ++at)
        if (symbols[at] == symbol) {
            const auto keycode = static_cast<xcb_keycode_t>(setup->min_keycode + at / perKey);
            if (std::find(found.begin(), found.end(), keycode) == found.end())
                found.push_back(keycode);
        }
    return found;
}

// The modifier bit that a key code sets, 0 when it sets none.
std::uint16_t modifierOf(xcb_connection_t* connection, const std::vector<xcb_keycode_t>& keys)
{
    const auto map =
        fetch<xcb_get_modifier_mapping_reply_t, xcb_get_modifier_mapping_cookie_t,
              xcb_get_modifier_mapping_reply>(connection, xcb_get_modifier_mapping(connection));
    if (!map)
        return 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (std::find(keys.begin(), keys.end(), codes[modifier * perModifier + i])
                != keys.end())
                return static_cast<std::uint16_t>(1u << modifier);
    return 0;
}

// Every combination of the lock modifiers, so that Escape counts whichever locks are on.
std::vector<std::uint16_t> lockCombinations(xcb_connection_t* connection)
{
    const std::array<std::uint16_t, 3> locks = {
        static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK),
        modifierOf(connection, keycodesOf(connection, kNumLock)),
        modifierOf(connection, keycodesOf(connection, kScrollLock)),
    };
    std::vector<std::uint16_t> combinations{0};
    for (const auto lock : locks) {
        if (lock == 0
            || std::find(combinations.begin(), combinations.end(), lock) != combinations.end())
            continue;
        const std::size_t before = combinations.size();
        for (std::size_t i = 0; i < before; ++i)
            combinations.push_back(static_cast<std::uint16_t>(combinations[i] | lock));
    }
    return combinations;
}

}  // namespace

X11EscapeGrab::X11EscapeGrab(xcb_connection_t* connection, std::uint32_t window,
                             std::function<void()> onEscape, std::function<void()> onStop)
    : m_connection(connection), m_window(window)
{
    if (!m_connection || m_window == 0)
        return;
    const auto combinations = lockCombinations(m_connection);
    std::vector<PendingGrab> pending;
    grab(kEscape, 0, std::move(onEscape), combinations, pending);
    if (onStop)
        grab(kF5, XCB_MOD_MASK_SHIFT, std::move(onStop), combinations, pending);
    // All asked for first, then all answers read: one round trip to the server, not one for
    // each grab, before the window shows. A combination another program holds is refused alone.
    for (const auto& [grabbed, sequence] : pending)
        if (Reply<xcb_generic_error_t>(xcb_request_check(m_connection, xcb_void_cookie_t{sequence}))
            == nullptr)
            m_grabbed.push_back(grabbed);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11EscapeGrab::grab(std::uint32_t symbol, std::uint16_t modifiers,
                         std::function<void()> action,
                         const std::vector<std::uint16_t>& combinations,
                         std::vector<PendingGrab>& pending)
{
    Key key{keycodesOf(m_connection, symbol), modifiers, std::move(action)};
    for (const auto keycode : key.keycodes)
        for (const auto locks : combinations) {
            // Not the owner's events: the key goes to this window even when the focus or the
            // pointer is in a window inside it.
            const auto withLocks = static_cast<std::uint16_t>(modifiers | locks);
            const auto cookie = xcb_grab_key_checked(m_connection, 0, m_window, withLocks, keycode,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            pending.push_back({{keycode, withLocks}, cookie.sequence});
        }
    m_keys.push_back(std::move(key));
}

X11EscapeGrab::~X11EscapeGrab()
{
    if (!m_connection || m_window == 0)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const auto& grab : m_grabbed)
        // The window may be gone already; its grabs went with it then.
        std::free(
            xcb_request_check(m_connection, xcb_ungrab_key_checked(m_connection, grab.keycode,
                                                                   m_window, grab.modifiers)));
    xcb_flush(m_connection);
}

bool X11EscapeGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release share their layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != m_window)
        return false;
    // Shift tells Escape's key from Shift+F5's; the lock modifiers count for neither.
    const auto shift = static_cast<std::uint16_t>(key->state & XCB_MOD_MASK_SHIFT);
    for (const Key& grabbed : m_keys) {
        if ((grabbed.modifiers & XCB_MOD_MASK_SHIFT) != shift
            || std::find(grabbed.keycodes.begin(), grabbed.keycodes.end(), key->detail)
                   == grabbed.keycodes.end())
            continue;
        if (type == XCB_KEY_PRESS)
            grabbed.action();
        return true;
    }
    return false;
}

}  // namespace kolv
