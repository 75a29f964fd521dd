#pragma once
// Hosting another program's top-level window inside a widget of ours: find it by its exact
// title, make it a child of a native frame, move it, and give it back when done.

#include "bezel/bezel_geometry.h"
#include "platform/x11_escape_grab.h"
#include "platform/x11_titles.h"
#include "platform/x11_top_level_watch.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <qwindowdefs.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace kolv {

// What the background graphic window needs from the window system. Once a window is held it
// stays held until released, even when its program has destroyed it meanwhile; every step on a
// window that is gone does nothing.
class EmulatorWindowHost {
public:
    virtual ~EmulatorWindowHost() = default;

    // What the held window itself draws around its picture, in device pixels; nothing while no
    // window is held.
    virtual FrameExtents frameExtents() const = 0;
    // The inner size of one of our own windows in device pixels; nothing where the window
    // system cannot tell.
    virtual std::optional<DeviceSize> windowSize(WId window) const = 0;
    // Puts one of our own child windows at rect (device pixels, in its parent), exactly where the
    // toolkit's logical pixels cannot reach; a rectangle without area leaves it where it is.
    virtual void placeFrame(WId frame, const PixelRect& rect) = 0;
    // Escape typed anywhere inside window, the held window included, calls onEscape instead of
    // reaching any window, and Shift+F5 calls onStop (when given), while the grab returned
    // lives; nothing where the window system has no such grab.
    virtual std::unique_ptr<EscapeGrab> grabEscape(WId window, std::function<void()> onEscape,
                                                   std::function<void()> onStop) = 0;
    // While the watch returned lives, a top-level window titled title is taken into frame (one
    // of our own windows) the moment it appears, where the window system allows, and appeared
    // runs afterwards; catchWindow then holds it without a search. Nothing where the window
    // system cannot tell, and the caller keeps looking on its own.
    virtual std::unique_ptr<TopLevelWatch> watchTopLevels(const std::string& title, WId frame,
                                                          std::function<void()> appeared) = 0;
    virtual bool holdsWindow() const = 0;
    // Looks for a top-level window whose title is exactly title and holds the first one found.
    // Returns whether a window is held afterwards.
    virtual bool catchWindow(const std::string& title) = 0;
    // Makes the held window a child of frame, moves it to placement (device pixels in the frame)
    // and shows it.
    virtual void placeWindow(WId frame, const PixelRect& placement) = 0;
    // Gives the held window back to the root window, hides it and forgets it.
    virtual void releaseWindow() = 0;
};

// The host on X11. Windows are looked up through the window manager's _NET_CLIENT_LIST and, for
// windows not (yet) in it or without a window manager, by walking the window tree from the root
// a few levels down (a manager puts each client inside a frame of its own). A held window is in
// our save-set, so if this program dies the server returns it to the root instead of destroying
// it with our frame.
//
// On Qt's connection the host also watches the held window: a window manager that stops
// managing it may move, take back or hide it once more after it was placed, so such a step is
// undone (a few times at most, never fighting a manager that keeps moving it); and once the
// window is destroyed it counts as gone, so that no later step touches another window that gets
// the same id.
class X11WindowHost final : public EmulatorWindowHost, private QAbstractNativeEventFilter {
public:
    // On Qt's own connection. When Qt does not run on xcb there is no connection: nothing is
    // ever found and every step does nothing.
    X11WindowHost();
    // On the given connection (nullptr: none), which must outlive the host; without the watch.
    explicit X11WindowHost(xcb_connection_t* connection);
    ~X11WindowHost() override;
    X11WindowHost(const X11WindowHost&) = delete;
    X11WindowHost& operator=(const X11WindowHost&) = delete;

    FrameExtents frameExtents() const override;
    std::optional<DeviceSize> windowSize(WId window) const override;
    void placeFrame(WId frame, const PixelRect& rect) override;
    std::unique_ptr<EscapeGrab> grabEscape(WId window, std::function<void()> onEscape,
                                           std::function<void()> onStop) override;
    std::unique_ptr<TopLevelWatch> watchTopLevels(const std::string& title, WId frame,
                                                  std::function<void()> appeared) override;
    bool holdsWindow() const override { return m_held != 0; }
    bool catchWindow(const std::string& title) override;
    void placeWindow(WId frame, const PixelRect& placement) override;
    void releaseWindow() override;

    // The X window held, 0 when none.
    std::uint32_t heldWindow() const { return m_held; }
    bool connected() const { return m_connection != nullptr; }

private:
    struct Atoms {
        std::uint32_t clientList = 0;
        x11::TitleAtoms title;
        std::uint32_t gtkFrameExtents = 0;
    };

    // Whether a window manager was asked to give the held window back to the root.
    enum class ManagerRelease { NotAsked, Asked, TimedOut };

    std::uint32_t findWindow(const std::string& title) const;
    void applyPlacement();
    // Asks the manager that holds the window to let go; true while the placement waits for it.
    bool waitForManager(std::uint32_t root);
    void watchHeldWindow(bool on);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void correctLater();
    bool heldWindowShown() const;

    xcb_connection_t* m_connection = nullptr;
    bool m_watching = false;
    Atoms m_atoms;
    std::uint32_t m_held = 0;
    // The window the watch found with the title asked for, taken by the next catch.
    std::uint32_t m_appeared = 0;
    std::string m_appearedTitle;
    bool m_gone = false;  // the held window was destroyed
    std::uint32_t m_frame = 0;
    PixelRect m_placement;
    int m_corrections = 0;  // since the last placement asked for
    ManagerRelease m_managerRelease = ManagerRelease::NotAsked;
    std::unique_ptr<QObject> m_context;  // cancels pending corrections with the host
};

}  // namespace kolv
