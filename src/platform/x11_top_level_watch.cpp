#include "platform/x11_top_level_watch.h"

#include "platform/x11_titles.h"
#include "platform/xcb_reply.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace kolv {

X11TopLevelWatch::X11TopLevelWatch(const QByteArray& displayName, std::string title,
                                   std::uint32_t frame,
                                   std::function<void(std::uint32_t window)> found)
    : m_title(std::move(title)), m_frame(frame), m_found(std::move(found))
{
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    m_stop = eventfd(0, EFD_CLOEXEC);
    if (xcb_connection_has_error(connection) || m_stop < 0) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_titleAtoms = x11::titleAtoms(m_connection);
    m_clientList = x11::internAtom(m_connection, "_NET_CLIENT_LIST");
    watchRoots();
    // From here on only the thread uses the connection.
    m_thread = std::thread([this] { run(); });
}

X11TopLevelWatch::~X11TopLevelWatch()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(m_stop, &one, sizeof one);
        m_thread.join();
    }
    if (m_stop >= 0)
        close(m_stop);
    // What this connection selected and asked for ends with it.
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11TopLevelWatch::watchRoots()
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); it.rem;
         xcb_screen_next(&it)) {
        const xcb_window_t root = it.data->root;
        const std::uint32_t mask =
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        // A window made before the watch may still get the title later.
        const auto tree = xcb::treeReply(m_connection, xcb_query_tree(m_connection, root));
        if (!tree)
            continue;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            watchTitlesOf(children[i]);
    }
    xcb_flush(m_connection);
}

void X11TopLevelWatch::watchTitlesOf(std::uint32_t window)
{
    // Unchecked: a window that is already gone answers with an error event, which is dropped.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
}

void X11TopLevelWatch::run()
{
    std::array<pollfd, 2> waits{pollfd{xcb_get_file_descriptor(m_connection), POLLIN, 0},
                                pollfd{m_stop, POLLIN, 0}};
    while (!xcb_connection_has_error(m_connection)) {
        // Events that arrived while the titles were asked for wait in the library's queue,
        // where poll does not see them.
        while (readEventBatch()) {
        }
        if (m_foundOne)
            return;
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            return;
        if (waits[1].revents != 0)
            return;
    }
}

bool X11TopLevelWatch::readEventBatch()
{
    std::vector<std::uint32_t> candidates;
    bool clientListChanged = false;
    bool any = false;
    while (xcb::Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
        any = true;
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY)
            watchTitlesOf(reinterpret_cast<const xcb_create_notify_event_t*>(event.get())->window);
        if (type == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->atom
                   == m_clientList)
            clientListChanged = true;
        const std::uint32_t window = candidateOf(event.get());
        if (window != 0
            && std::find(candidates.begin(), candidates.end(), window) == candidates.end())
            candidates.push_back(window);
    }
    xcb_flush(m_connection);
    if (xcb_connection_has_error(m_connection))
        return false;  // the server is gone; the caller's own search goes on
    if (const std::uint32_t found =
            x11::firstTitled(m_connection, m_titleAtoms, candidates, m_title)) {
        // One window is caught, never a second one that gets the title later.
        takeIntoFrame(found);
        tell(found);
        m_foundOne = true;
        return false;
    }
    if (clientListChanged) {
        tell(0);
    }
    return any;
}

void X11TopLevelWatch::takeIntoFrame(std::uint32_t window) const
{
    const auto tree = xcb::treeReply(m_connection, xcb_query_tree(m_connection, window));
    // Held by a window manager, or taken already: the caller asks the manager to let go.
    if (!tree || tree->parent != tree->root)
        return;
    // Mapped or not, it goes into the frame before anything else; the caller places it.
    xcb_reparent_window(m_connection, window, m_frame, 0, 0);
    xcb_flush(m_connection);
}

void X11TopLevelWatch::tell(std::uint32_t window)
{
    QMetaObject::invokeMethod(
        this, [this, window] { m_found(window); }, Qt::QueuedConnection);
}

std::uint32_t X11TopLevelWatch::candidateOf(const void* message) const
{
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY:
        return reinterpret_cast<const xcb_create_notify_event_t*>(event)->window;
    case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
    case XCB_REPARENT_NOTIFY:
        return reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const bool title =
            property->atom == XCB_ATOM_WM_NAME || property->atom == m_titleAtoms.netWmName;
        return title && property->state == XCB_PROPERTY_NEW_VALUE ? property->window : 0;
    }
    default:
        return 0;  // errors of windows gone meanwhile among them
    }
}

}  // namespace kolv
