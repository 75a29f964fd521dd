// kolvfe_x_recorder: writes what the X server tells of top-level windows, one line each, with
// the wall-clock time in milliseconds, until it is ended (SIGTERM or SIGINT):
//
//   MS title WINDOW TEXT       a window's title, when first seen and whenever it changes
//   MS map WINDOW              a window was mapped
//   MS unmap WINDOW            a window was unmapped
//   MS reparent WINDOW WHERE   a window got a new parent: "framed" when that parent lies inside
//                              a window titled FRAME_TITLE, else "root" or "other"
//
//   kolvfe_x_recorder FRAME_TITLE
//
// It watches the root's children and, from the moment each is made, the window itself, so a
// window's own map and reparenting are seen also after a window manager or another program
// took it away from the root. It prints "recording" once it watches.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <poll.h>
#include <xcb/xcb.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;  // set by the signal handler only

void stopRecording(int)
{
    g_stop = 1;
}

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class Recorder {
public:
    Recorder(xcb_connection_t* connection, std::string frameTitle)
        : m_connection(connection), m_frameTitle(std::move(frameTitle))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        m_netWmName = atom("_NET_WM_NAME");
        const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &rootMask);
        Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                watch(children[i]);
        }
        xcb_flush(m_connection);
    }

    void handle(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (create->parent == m_root)
                watch(create->window);
            break;
        }
        case XCB_MAP_NOTIFY:
            print(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window, "map", "");
            break;
        case XCB_UNMAP_NOTIFY:
            print(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window, "unmap", "");
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            print(reparent->window, "reparent", where(reparent->parent));
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->atom == XCB_ATOM_WM_NAME || property->atom == m_netWmName)
                noteTitle(property->window);
            break;
        }
        default:
            break;
        }
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::string(name).size()),
                            name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void watch(xcb_window_t window)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        noteTitle(window);
    }

    std::string title(xcb_window_t window)
    {
        for (const xcb_atom_t property : {m_netWmName, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            Owned<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(m_connection,
                                       xcb_get_property(m_connection, 0, window, property,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                       nullptr));
            if (reply && reply->type != XCB_ATOM_NONE)
                return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
        }
        return {};
    }

    void noteTitle(xcb_window_t window)
    {
        const std::string now = title(window);
        auto [it, added] = m_titles.try_emplace(window, now);
        if (now.empty() || (!added && it->second == now))
            return;
        it->second = now;
        print(window, "title", now);
    }

    // Whether parent is the root, lies inside the frame's window, or neither.
    std::string where(xcb_window_t parent)
    {
        if (parent == m_root)
            return "root";
        for (xcb_window_t window = parent; window != 0 && window != m_root;) {
            if (title(window) == m_frameTitle)
                return "framed";
            Owned<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
            window = tree ? tree->parent : 0;
        }
        return "other";
    }

    static void print(xcb_window_t window, const char* what, const std::string& detail)
    {
        std::printf("%lld %s %u%s%s\n", nowMs(), what, window, detail.empty() ? "" : " ",
                    detail.c_str());
        std::fflush(stdout);
    }

    xcb_connection_t* m_connection;
    std::string m_frameTitle;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    std::map<xcb_window_t, std::string> m_titles;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kolvfe_x_recorder FRAME_TITLE\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "kolvfe_x_recorder: no X server\n");
        xcb_disconnect(connection);
        return 1;
    }
    std::signal(SIGTERM, stopRecording);
    std::signal(SIGINT, stopRecording);
    {
        Recorder recorder(connection, argv[1]);
        std::printf("recording\n");
        std::fflush(stdout);
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (!g_stop && !xcb_connection_has_error(connection)) {
            while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection)})
                recorder.handle(event.get());
            poll(&socket, 1, 100);
        }
    }
    xcb_disconnect(connection);
    return 0;
}
