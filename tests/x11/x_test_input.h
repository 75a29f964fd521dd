#pragma once
// Keys and clicks as a keyboard and a mouse give them: through the X server's XTest extension,
// so the program gets the key symbols and key codes of a real press.

#include <QApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace kolv::test {

// The kernel's (evdev) key codes of the keys the tests press; X key codes are these + 8.
namespace evdev {
inline constexpr unsigned kEscape = 1, k1 = 2, kTab = 15, kEnter = 28, kA = 30, kG = 34, kH = 35,
                          kJ = 36, kN = 49, kP = 25, kRightShift = 54, kF4 = 62, kF5 = 63,
                          kKeypad8 = 72, kKeypad4 = 75, kKeypad6 = 77, kKeypad2 = 80, kF12 = 88,
                          kKeypadEnter = 96, kRightCtrl = 97, kHome = 102, kInsert = 110,
                          kLeftAlt = 56, kV = 47, kDelete = 111, kVolumeUp = 115;
}  // namespace evdev

// Processes events until the condition holds or the time is up; whether it holds.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A connection of its own to the X server that the program uses (Xlib is kept out of this
// header: its macros clash with Qt's names).
class XTestInput {
public:
    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    // The server answers and has the XTest extension.
    bool ready() const;
    // Press and release of the key with that kernel key code.
    void key(unsigned evdevCode);
    // The modifier held while the key is pressed and released.
    void chord(unsigned modifier, unsigned evdevCode);
    // A click with button 1 (left) or 3 (right) at a point of the widget, or its middle.
    void click(const QWidget& widget, QPoint at, unsigned button = 1);
    void click(const QWidget& widget, unsigned button = 1);

private:
    void* m_display;
};

}  // namespace kolv::test
