/*
 * Sends fake key presses and mouse clicks to the X server through XTest, over a connection each
 * object opens for itself, and turns kernel key codes into X key codes. Every call flushes, so its
 * events leave at once. The other calls use the connection without checking it, so ready() is to
 * be checked first.
 */
#include "x_test_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace kolv::test {
namespace {

constexpr unsigned kEvdevOffset = 8;  // X key codes are the kernel's + 8

Display* display(void* handle)
{
    return static_cast<Display*>(handle);
}

}  // namespace

XTestInput::XTestInput() : m_display(XOpenDisplay(nullptr))
{
}

XTestInput::~XTestInput()
{
    if (m_display != nullptr)
        XCloseDisplay(display(m_display));
}

bool XTestInput::ready() const
{
    int event = 0, error = 0, major = 0, minor = 0;
    return m_display != nullptr
           && XTestQueryExtension(display(m_display), &event, &error, &major, &minor) != 0;
}

void XTestInput::key(unsigned evdevCode)
{
    Display* d = display(m_display);
    XTestFakeKeyEvent(d, evdevCode + kEvdevOffset, True, CurrentTime);
    XTestFakeKeyEvent(d, evdevCode + kEvdevOffset, False, CurrentTime);
    // Xlib buffers requests; without the flush the events could stay in the client while the test
    // waits for the dialog to react.
    XFlush(d);
}

void XTestInput::chord(unsigned modifier, unsigned evdevCode)
{
    Display* d = display(m_display);
    XTestFakeKeyEvent(d, modifier + kEvdevOffset, True, CurrentTime);
    // key() flushes the press and release while the modifier is still down, so the program sees
    // the chord.
    key(evdevCode);
    XTestFakeKeyEvent(d, modifier + kEvdevOffset, False, CurrentTime);
    XFlush(d);
}

void XTestInput::click(const QWidget& widget, QPoint at, unsigned button)
{
    Display* d = display(m_display);
    const QPoint global = widget.mapToGlobal(at);
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
    XFlush(d);
}

void XTestInput::click(const QWidget& widget, unsigned button)
{
    // For a widget of 100 by 30 pixels the point is (49, 14), since QRect's right edge is 99 and
    // its bottom edge is 29.
    click(widget, widget.rect().center(), button);
}

}  // namespace kolv::test
