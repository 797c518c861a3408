/*
 * Watches an X display through xcb for a top-level window being mapped and reports when that
 * happened on the monotonic clock. The constructor connects to the default display and asks the
 * first screen's root for substructure notifications. It also interns _NET_WM_PID so that a mapped
 * window can be traced to a process. waitForMap drains events until a suitable window maps or the
 * deadline passes. movePointerAway warps the pointer into the screen's far corner.
 */
#include "windowmap.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <ctime>

#include <poll.h>

namespace {

qint64 now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

struct WindowMapWatch::Connection
{
    xcb_connection_t *x = nullptr;
    xcb_screen_t *screen = nullptr;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;

    ~Connection()
    {
        // The connection is released whenever it was set, including one that reported an error in
        // the constructor.
        if (x)
            xcb_disconnect(x);
    }

    // Helpers such as a group leader can be a pixel wide; a window is bigger.
    bool isWindowSized(xcb_window_t window) const
    {
        xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        const bool sized = reply && reply->width > 1 && reply->height > 1;
        std::free(reply);
        return sized;
    }

    qint64 windowPid(xcb_window_t window) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        // Only a single 32-bit value counts as a pid; anything else leaves -1.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const quint32 *>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }
};

WindowMapWatch::WindowMapWatch()
    : m_connection(std::make_unique<Connection>())
{
    Connection &c = *m_connection;
    c.x = xcb_connect(nullptr, nullptr);
    // On a failed connection the screen stays null, so isConnected is false and waitForMap and
    // movePointerAway do nothing.
    if (xcb_connection_has_error(c.x))
        return;
    c.screen = xcb_setup_roots_iterator(xcb_get_setup(c.x)).data;
    // Top-level windows are the root's children: their mapping is told to
    // whoever watches the root's substructure.
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c.x, c.screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c.x, xcb_intern_atom(c.x, 0, 11, "_NET_WM_PID"), nullptr);
    if (atom)
        c.pidAtom = atom->atom;
    std::free(atom);
    // Flushing sends the event mask to the server before any wait, so no map event is lost.
    xcb_flush(c.x);
}

WindowMapWatch::~WindowMapWatch() = default;

bool WindowMapWatch::isConnected() const
{
    return m_connection->screen != nullptr;
}

qint64 WindowMapWatch::waitForMap(const std::function<bool(qint64)> &isOurs, int timeoutMs)
{
    if (!isConnected())
        return -1;
    Connection &c = *m_connection;
    // The deadline is in nanoseconds: a timeout of 60000 ms adds 6e10.
    const qint64 until = now() + qint64(timeoutMs) * 1000000;
    while (now() < until) {
        xcb_generic_event_t *event = xcb_poll_for_event(c.x);
        if (!event) {
            pollfd wait{xcb_get_file_descriptor(c.x), POLLIN, 0};
            ::poll(&wait, 1, int(qMax<qint64>(1, (until - now()) / 1000000)));
            continue;
        }
        // The time is taken as the event is dequeued, before the geometry and pid round trips, so
        // those do not add to the figure.
        const qint64 at = now();
        qint64 mapped = -1;
        // The mask clears the high bit that marks events sent by another client.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            // Menus and tooltips are override-redirect; the program's
            // window is not.
            if (!map->override_redirect && c.isWindowSized(map->window)) {
                const qint64 pid = c.windowPid(map->window);
                // A window without a pid property is accepted, since its owner cannot be checked.
                if (pid < 0 || isOurs(pid))
                    mapped = at;
            }
        }
        std::free(event);
        if (mapped >= 0)
            return mapped;
    }
    return -1;
}

void WindowMapWatch::movePointerAway()
{
    if (!isConnected())
        return;
    Connection &c = *m_connection;
    // No source window is given, so the pointer moves unconditionally to the bottom-right pixel of
    // the root.
    xcb_warp_pointer(c.x, XCB_NONE, c.screen->root, 0, 0, 0, 0, qint16(c.screen->width_in_pixels - 1),
                     qint16(c.screen->height_in_pixels - 1));
    xcb_flush(c.x);
}
