/*
 * Finds windows by title on X11 and interns the atoms such a lookup needs. firstTitled sends two
 * property requests for each window, _NET_WM_NAME typed UTF8_STRING and WM_NAME of any type,
 * before reading any reply. It then compares each property's raw bytes with the title.
 * propertyText turns one reply into those bytes, or into nothing when the property is missing, so
 * a missing property matches no title.
 */
#include "platform/x11_titles.h"

#include "platform/xcb_reply.h"

#include <optional>

#include <xcb/xcb.h>

namespace kolv::x11 {
namespace {

// A longer title comes back cut to its first 4096 bytes and is compared by that prefix alone.
constexpr std::uint32_t kTitleLongs = 1024;  // titles of up to 4 KiB

using xcb::fetch;

// The property's bytes; nothing when the window has no such property (or is gone).
std::optional<std::string> propertyText(xcb_connection_t* connection,
                                        xcb_get_property_cookie_t cookie)
{
    const auto reply = xcb::propertyReply(connection, cookie);
    // The server answers a missing property with type NONE and an empty value.
    if (!reply || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The bytes are compared as they are; no text encoding is decoded.
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

}  // namespace

std::uint32_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    // only_if_exists is 0, so the server creates the atom when it does not exist yet.
    const auto reply =
        fetch<xcb_intern_atom_reply_t, xcb_intern_atom_cookie_t, xcb_intern_atom_reply>(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

TitleAtoms titleAtoms(xcb_connection_t* connection)
{
    return {internAtom(connection, "_NET_WM_NAME"), internAtom(connection, "UTF8_STRING")};
}

std::uint32_t firstTitled(xcb_connection_t* connection, const TitleAtoms& atoms,
                          const std::vector<std::uint32_t>& windows, const std::string& title)
{
    struct Cookies {
        xcb_get_property_cookie_t netWmName;
        xcb_get_property_cookie_t wmName;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(windows.size());
    // A _NET_WM_NAME whose type is not UTF8_STRING comes back without its value, so it compares as
    // an empty string.
    for (const auto window : windows)
        cookies.push_back({xcb_get_property(connection, 0, window, atoms.netWmName,
                                            atoms.utf8String, 0, kTitleLongs),
                           xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                            XCB_GET_PROPERTY_TYPE_ANY, 0, kTitleLongs)});
    std::uint32_t found = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Every reply is collected, also after a match, so none is left on the connection.
        const bool netMatches = propertyText(connection, cookies[i].netWmName) == title;
        const bool nameMatches = propertyText(connection, cookies[i].wmName) == title;
        // found keeps the first match in the order of windows; later matches change nothing.
        if (found == 0 && (netMatches || nameMatches))
            found = windows[i];
    }
    return found;
}

}  // namespace kolv::x11
