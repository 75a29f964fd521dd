#include "platform/x11_focus.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>

#include <xcb/xcb.h>

namespace kolv::x11 {

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void takeInputFocus(WId window)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection || window == 0)
        return;
    // Qt asks with the time of the last event it handled itself. A key that our grab took, or
    // a pad, leaves that time older than the last change of focus (to the game's window, say),
    // and the server ignores a request older than that; the current time is never too old.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<std::uint32_t>(window),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}  // namespace kolv::x11
