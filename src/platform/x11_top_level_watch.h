#pragma once
// Catches a top-level window with a given title the moment it appears, before anyone sees it on
// the desktop: on news of a window made, mapped or reparented under the root, or given that
// title, or of a window manager's client list changed.

#include "platform/x11_titles.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct xcb_connection_t;

namespace kolv {

// While it lives, the window system's news of top-level windows is watched; nothing where the
// window system has no such news.
class TopLevelWatch {
public:
    virtual ~TopLevelWatch() = default;
};

// On X11, on a connection and a thread of its own, so that neither the toolkit's connection
// (the event masks it selects) nor the window's thread (a picture being painted) holds it up.
// A window with the title that is still a child of the root is put into the frame at once; a
// window manager that already holds one is left to the caller. found runs on the thread that
// made the watch, afterwards. The watch ends with the first window found.
class X11TopLevelWatch final : public QObject, public TopLevelWatch {
    Q_OBJECT
public:
    // found gets the window that has title, or 0 when a window manager's client list changed
    // (a window that the manager holds may have it). displayName as XOpenDisplay takes it;
    // empty: the DISPLAY variable's.
    X11TopLevelWatch(const QByteArray& displayName, std::string title, std::uint32_t frame,
                     std::function<void(std::uint32_t window)> found);
    ~X11TopLevelWatch() override;
    X11TopLevelWatch(const X11TopLevelWatch&) = delete;
    X11TopLevelWatch& operator=(const X11TopLevelWatch&) = delete;

    bool watching() const { return m_connection != nullptr; }

private:
    void watchRoots();
    void watchTitlesOf(std::uint32_t window);
    void run();
    // Handles the events read at once; false when there were none.
    bool readEventBatch();
    // The window of an event that may have given a window the title; 0 for any other.
    std::uint32_t candidateOf(const void* event) const;
    void takeIntoFrame(std::uint32_t window) const;
    void tell(std::uint32_t window);

    xcb_connection_t* m_connection = nullptr;
    std::string m_title;
    std::uint32_t m_frame;
    std::function<void(std::uint32_t)> m_found;
    x11::TitleAtoms m_titleAtoms;
    std::uint32_t m_clientList = 0;
    bool m_foundOne = false;  // the thread's own
    int m_stop = -1;          // an event descriptor that ends the thread
    std::thread m_thread;
};

}  // namespace kolv
