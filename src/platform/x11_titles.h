#pragma once
// Windows by their titles on X11: a window's title is its _NET_WM_NAME (UTF-8) or its WM_NAME,
// and a window counts as titled so when either is exactly the title.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct xcb_connection_t;

namespace kolv::x11 {

struct TitleAtoms {
    std::uint32_t netWmName = 0;
    std::uint32_t utf8String = 0;
};

// The atom of name on connection; XCB_ATOM_NONE (0) when it cannot be had.
std::uint32_t internAtom(xcb_connection_t* connection, std::string_view name);

// The two atoms, interned on connection.
TitleAtoms titleAtoms(xcb_connection_t* connection);

// The first of windows titled exactly title; 0 when none is. The requests for all windows go
// out before the first reply is awaited, and every reply is collected.
std::uint32_t firstTitled(xcb_connection_t* connection, const TitleAtoms& atoms,
                          const std::vector<std::uint32_t>& windows, const std::string& title);

}  // namespace kolv::x11
