#pragma once
// Tells the moment a top-level window with a given title appears, so that it is caught before
// anyone sees it on the desktop: a window made, mapped or reparented under the root, or given
// that title, and a window manager's client list changed.

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct xcb_connection_t;
class QSocketNotifier;

namespace kolv {

// While it lives, the window system's news of top-level windows is watched; nothing where the
// window system has no such news.
class TopLevelWatch {
public:
    virtual ~TopLevelWatch() = default;
};

// On X11, on a connection of its own: the events it selects on the root and on other programs'
// windows never change what the toolkit's connection receives. Its callback runs inside the
// event handling of the thread that made it.
class X11TopLevelWatch final : public QObject, public TopLevelWatch {
    Q_OBJECT
public:
    // found gets the window that has title, or 0 when a window manager's client list changed
    // (a window that the manager holds may have it). displayName as XOpenDisplay takes it;
    // empty: the DISPLAY variable's.
    X11TopLevelWatch(const QByteArray& displayName, std::string title,
                     std::function<void(std::uint32_t window)> found);
    ~X11TopLevelWatch() override;
    X11TopLevelWatch(const X11TopLevelWatch&) = delete;
    X11TopLevelWatch& operator=(const X11TopLevelWatch&) = delete;

    bool watching() const { return m_connection != nullptr; }

private:
    void watchRoots();
    void watchTitlesOf(std::uint32_t window);
    void readEvents();
    // Handles the events read at once; false when there were none.
    bool readEventBatch();
    // The window of an event that may have given a window the title; 0 for any other.
    std::uint32_t candidateOf(const void* event) const;
    std::uint32_t firstTitled(const std::vector<std::uint32_t>& windows) const;

    xcb_connection_t* m_connection = nullptr;
    std::string m_title;
    std::function<void(std::uint32_t)> m_found;
    QSocketNotifier* m_notifier = nullptr;
    std::uint32_t m_netWmName = 0;
    std::uint32_t m_utf8String = 0;
    std::uint32_t m_clientList = 0;
};

}  // namespace kolv
