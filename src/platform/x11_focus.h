#pragma once
// Qt's own connection to the X server, and the keyboard focus asked for on it.

#include <qwindowdefs.h>

struct xcb_connection_t;

namespace kolv::x11 {

// Qt's connection; nullptr when Qt does not run on xcb.
xcb_connection_t* qtConnection();

// Gives window (one of our own top-level windows, shown) the keyboard focus now, whoever had
// it; nothing when Qt does not run on xcb.
void takeInputFocus(WId window);

}  // namespace kolv::x11
