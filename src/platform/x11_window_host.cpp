#include "platform/x11_window_host.h"

#include "platform/x11_focus.h"
#include "platform/x11_titles.h"
#include "platform/xcb_reply.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <xcb/xcb.h>
// Last: it defines names that Qt uses.
#include <X11/Xlib.h>

namespace kolv {
namespace {

// A manager without _NET_CLIENT_LIST puts clients one level below the root, inside its frame;
// a reparenting manager with decorations may add a level more.
constexpr int kTreeDepth = 3;
constexpr std::uint32_t kClientListLongs = 65536;
// How often a move by someone else is undone after one placement.
constexpr int kMaxCorrections = 5;
// How long a window manager has to give a window it holds back to the root.
constexpr int kManagerWaitMs = 1000;

using xcb::fetch;
using xcb::propertyReply;
using xcb::Reply;
using xcb::treeReply;

// Every request below asks for its error itself: an error left to the connection would reach
// Qt's event queue as a warning about a window that is simply gone.
bool carriedOut(xcb_connection_t* connection, xcb_void_cookie_t cookie)
{
    return Reply<xcb_generic_error_t>(xcb_request_check(connection, cookie)) == nullptr;
}

// The display of Qt's connection, also when it was chosen with -display.
QByteArray qtDisplayName()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? QByteArray(XDisplayString(display)) : QByteArray();
}

std::vector<xcb_window_t> rootWindows(xcb_connection_t* connection)
{
    std::vector<xcb_window_t> roots;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it))
        roots.push_back(it.data->root);
    return roots;
}

// What a window that draws its own decorations declares about the part of it outside its
// visible frame: _GTK_FRAME_EXTENTS, four cardinals left, right, top, bottom.
std::optional<FrameExtents> clientSideExtents(xcb_connection_t* connection, xcb_window_t window,
                                              xcb_atom_t atom)
{
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto reply = propertyReply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // A border wider than any screen is no border.
    const auto side = [&](int index) {
        return static_cast<int>(std::min<std::uint32_t>(sides[index], 32767));
    };
    return FrameExtents{side(0), side(1), side(2)};
}

std::vector<xcb_window_t> clientList(xcb_connection_t* connection, xcb_window_t root,
                                     xcb_atom_t clientListAtom)
{
    if (clientListAtom == XCB_ATOM_NONE)
        return {};
    const auto reply =
        propertyReply(connection, xcb_get_property(connection, 0, root, clientListAtom,
                                                   XCB_ATOM_WINDOW, 0, kClientListLongs));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return {windows, windows + count};
}

// The children of all windows, in the order of the windows and each one's stacking order.
std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection,
                                     const std::vector<xcb_window_t>& windows)
{
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const auto window : windows)
        cookies.push_back(xcb_query_tree(connection, window));
    std::vector<xcb_window_t> children;
    for (const auto cookie : cookies) {
        const auto reply = treeReply(connection, cookie);
        if (!reply)
            continue;
        const auto* first = xcb_query_tree_children(reply.get());
        children.insert(children.end(), first, first + xcb_query_tree_children_length(reply.get()));
    }
    return children;
}

xcb_window_t findInTree(xcb_connection_t* connection, const x11::TitleAtoms& atoms,
                        xcb_window_t root, const std::string& title)
{
    std::vector<xcb_window_t> level{root};
    for (int depth = 0; depth < kTreeDepth && !level.empty(); ++depth) {
        level = childrenOf(connection, level);
        if (const auto found = x11::firstTitled(connection, atoms, level, title))
            return found;
    }
    return 0;
}

// The values of a configure request for placement: X takes coordinates as signed and sizes of
// at least 1 pixel.
struct Geometry {
    std::int16_t left;
    std::int16_t top;
    std::uint16_t width;
    std::uint16_t height;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

Geometry geometryFor(const PixelRect& placement)
{
    return {static_cast<std::int16_t>(std::clamp(placement.left, -32768, 32767)),
            static_cast<std::int16_t>(std::clamp(placement.top, -32768, 32767)),
            static_cast<std::uint16_t>(std::clamp(placement.width, 1, 32767)),
            static_cast<std::uint16_t>(std::clamp(placement.height, 1, 32767))};
}

bool moveAndResize(xcb_connection_t* connection, xcb_window_t window, const Geometry& geometry)
{
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(static_cast<std::int32_t>(geometry.left)),
        static_cast<std::uint32_t>(static_cast<std::int32_t>(geometry.top)),
        geometry.width,
        geometry.height,
    };
    constexpr std::uint16_t mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y
                                   | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    return carriedOut(connection, xcb_configure_window_checked(connection, window, mask, values));
}

}  // namespace

X11WindowHost::X11WindowHost() : X11WindowHost(x11::qtConnection())
{
    if (!m_connection)
        return;
    m_watching = true;
    m_context = std::make_unique<QObject>();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowHost::X11WindowHost(xcb_connection_t* connection) : m_connection(connection)
{
    if (!m_connection)
        return;
    m_atoms.clientList = x11::internAtom(m_connection, "_NET_CLIENT_LIST");
    m_atoms.title = x11::titleAtoms(m_connection);
    m_atoms.gtkFrameExtents = x11::internAtom(m_connection, "_GTK_FRAME_EXTENTS");
}

X11WindowHost::~X11WindowHost()
{
    releaseWindow();
    if (m_watching)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

FrameExtents X11WindowHost::frameExtents() const
{
    if (!m_connection || m_held == 0 || m_gone)
        return {};
    // The title bar and borders of a window manager (its _NET_FRAME_EXTENTS) are drawn in a
    // frame window of the manager's own, which stays behind when the window is taken into ours:
    // the window's whole area is its picture then. Wine's X window of a Windows program is its
    // client area alone. Only a window that draws decorations itself declares them.
    return clientSideExtents(m_connection, m_held, m_atoms.gtkFrameExtents)
        .value_or(FrameExtents{});
}

std::optional<DeviceSize> X11WindowHost::windowSize(WId window) const
{
    if (!m_connection || window == 0)
        return std::nullopt;
    const auto geometry =
        fetch<xcb_get_geometry_reply_t, xcb_get_geometry_cookie_t, xcb_get_geometry_reply>(
            m_connection, xcb_get_geometry(m_connection, static_cast<xcb_window_t>(window)));
    if (!geometry)
        return std::nullopt;
    return DeviceSize{geometry->width, geometry->height};
}

void X11WindowHost::placeFrame(WId frame, const PixelRect& rect)
{
    if (!m_connection || frame == 0 || rect.width <= 0 || rect.height <= 0)
        return;
    moveAndResize(m_connection, static_cast<xcb_window_t>(frame), geometryFor(rect));
}

std::unique_ptr<EscapeGrab> X11WindowHost::grabEscape(WId window, std::function<void()> onEscape,
                                                      std::function<void()> onStop)
{
    // The grabbed keys reach the program through Qt's event filters, so on Qt's connection only.
    if (!m_watching || window == 0)
        return nullptr;
    return std::make_unique<X11EscapeGrab>(m_connection, static_cast<std::uint32_t>(window),
                                           std::move(onEscape), std::move(onStop));
}

std::unique_ptr<TopLevelWatch> X11WindowHost::watchTopLevels(const std::string& title, WId frame,
                                                             std::function<void()> appeared)
{
    // Its callback runs in Qt's event handling of this thread.
    if (!m_watching || frame == 0)
        return nullptr;
    auto watch = std::make_unique<X11TopLevelWatch>(
        qtDisplayName(), title, static_cast<std::uint32_t>(frame),
        [this, title, appeared = std::move(appeared)](std::uint32_t window) {
            m_appeared = window;
            m_appearedTitle = title;
            appeared();
        });
    if (!watch->watching())
        return nullptr;
    return watch;
}

bool X11WindowHost::catchWindow(const std::string& title)
{
    if (m_held == 0) {
        // The watch saw it get the title a moment ago: no search of every window.
        const auto appeared = std::exchange(m_appeared, 0);
        m_held = appeared != 0 && m_appearedTitle == title ? appeared : findWindow(title);
        m_gone = false;
        m_frame = 0;
        m_managerRelease = ManagerRelease::NotAsked;
        if (m_held != 0)
            watchHeldWindow(true);
    }
    return m_held != 0;
}

void X11WindowHost::watchHeldWindow(bool on)
{
    if (!m_watching)
        return;
    const std::uint32_t mask = on ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    if (!carriedOut(m_connection, xcb_change_window_attributes_checked(m_connection, m_held,
                                                                       XCB_CW_EVENT_MASK, &mask)))
        m_gone = true;
}

std::uint32_t X11WindowHost::findWindow(const std::string& title) const
{
    if (!m_connection)
        return 0;
    const x11::TitleAtoms& atoms = m_atoms.title;
    for (const auto root : rootWindows(m_connection)) {
        const auto clients = clientList(m_connection, root, m_atoms.clientList);
        if (const auto found = x11::firstTitled(m_connection, atoms, clients, title))
            return found;
        if (const auto found = findInTree(m_connection, atoms, root, title))
            return found;
    }
    return 0;
}

void X11WindowHost::placeWindow(WId frame, const PixelRect& placement)
{
    if (!m_connection || m_held == 0 || m_gone)
        return;
    m_frame = static_cast<xcb_window_t>(frame);
    m_placement = placement;
    m_corrections = 0;
    applyPlacement();
}

void X11WindowHost::applyPlacement()
{
    // Asked every time: a window manager may have taken the window back since the last step.
    const auto tree = treeReply(m_connection, xcb_query_tree(m_connection, m_held));
    if (!tree)
        return;  // the window is gone
    if (tree->parent != m_frame && tree->parent != tree->root && waitForManager(tree->root))
        return;
    const Geometry wanted = geometryFor(m_placement);
    // Also for a window that the watch put into the frame on a connection of its own.
    if (!carriedOut(m_connection,
                    xcb_change_save_set_checked(m_connection, XCB_SET_MODE_INSERT, m_held)))
        return;
    if (tree->parent != m_frame) {
        if (std::exchange(m_managerRelease, ManagerRelease::NotAsked) == ManagerRelease::Asked)
            m_corrections = 0;  // what the manager did while letting go needs no correction
        if (!carriedOut(m_connection, xcb_reparent_window_checked(m_connection, m_held, m_frame,
                                                                  wanted.left, wanted.top)))
            return;
    }
    if (!moveAndResize(m_connection, m_held, wanted))
        return;
    carriedOut(m_connection, xcb_map_window_checked(m_connection, m_held));
}

bool X11WindowHost::waitForManager(xcb_window_t root)
{
    // Without the watch no event would bring the placement back here.
    if (!m_watching || m_managerRelease == ManagerRelease::TimedOut)
        return false;
    if (m_managerRelease == ManagerRelease::Asked)
        return true;
    // A window manager that still holds the window reads our taking it as the window leaving,
    // and may put it back on the root and manage it again. Withdrawn as ICCCM says (unmapped,
    // with a synthetic UnmapNotify to the root), the window is given back to the root by the
    // manager, and that reparenting brings the placement back here.
    m_managerRelease = ManagerRelease::Asked;
    carriedOut(m_connection, xcb_unmap_window_checked(m_connection, m_held));
    xcb_unmap_notify_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    unmap.event = root;
    unmap.window = m_held;
    std::array<char, 32> wire{};  // every event goes as 32 bytes
    std::memcpy(wire.data(), &unmap, sizeof unmap);
    carriedOut(m_connection, xcb_send_event_checked(m_connection, 0, root,
                                                    XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                                                        | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                                    wire.data()));
    // A manager that does not answer has the window taken all the same.
    QTimer::singleShot(kManagerWaitMs, m_context.get(), [this] {
        if (m_held == 0 || m_gone || m_managerRelease != ManagerRelease::Asked)
            return;
        m_managerRelease = ManagerRelease::TimedOut;
        applyPlacement();
    });
    return true;
}

void X11WindowHost::releaseWindow()
{
    if (!m_connection || m_held == 0)
        return;
    if (!m_gone)
        watchHeldWindow(false);
    const auto window = std::exchange(m_held, 0);
    m_frame = 0;
    if (std::exchange(m_gone, false))
        return;  // its id may already name another program's window
    const auto geometry =
        fetch<xcb_get_geometry_reply_t, xcb_get_geometry_cookie_t, xcb_get_geometry_reply>(
            m_connection, xcb_get_geometry(m_connection, window));
    if (!geometry)
        return;  // the window is gone
    // Hidden first, so it never shows on the desktop on its way back to the root.
    carriedOut(m_connection, xcb_unmap_window_checked(m_connection, window));
    carriedOut(m_connection,
               xcb_reparent_window_checked(m_connection, window, geometry->root, 0, 0));
    carriedOut(m_connection,
               xcb_change_save_set_checked(m_connection, XCB_SET_MODE_DELETE, window));
    xcb_flush(m_connection);
}

bool X11WindowHost::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_held == 0 || m_gone || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_held)
            m_gone = true;
        break;
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparent->window == m_held && m_frame != 0 && reparent->parent != m_frame)
            correctLater();
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        // A manager that lets go of a window may unmap it; reparenting a shown window unmaps
        // it too for a moment, so only a window still hidden once the events are handled is
        // placed again.
        const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        if (unmap->window == m_held && m_frame != 0) {
            QTimer::singleShot(0, m_context.get(), [this] {
                if (m_held != 0 && !m_gone && m_frame != 0 && !heldWindowShown())
                    correctLater();
            });
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const Geometry now{configure->x, configure->y, configure->width, configure->height};
        if (configure->window == m_held && m_frame != 0 && now != geometryFor(m_placement))
            correctLater();
        break;
    }
    default:
        break;
    }
    return false;  // Qt sees every event as before
}

bool X11WindowHost::heldWindowShown() const
{
    const auto attributes =
        fetch<xcb_get_window_attributes_reply_t, xcb_get_window_attributes_cookie_t,
              xcb_get_window_attributes_reply>(m_connection,
                                               xcb_get_window_attributes(m_connection, m_held));
    return !attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

void X11WindowHost::correctLater()
{
    if (m_corrections >= kMaxCorrections)
        return;
    ++m_corrections;
    // Not inside Qt's event handling; dropped if the host goes first.
    QTimer::singleShot(0, m_context.get(), [this] {
        if (m_held != 0 && !m_gone && m_frame != 0)
            applyPlacement();
    });
}

}  // namespace kolv
