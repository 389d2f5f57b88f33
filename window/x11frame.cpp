/*
 * Asks the X11 window manager for the frame it would give a window, then polls for the answer,
 * blocking the calling thread until it comes or the time runs out. The support check comes first,
 * so a window manager that does not list the request costs no wait. Each helper call waits for a
 * reply from the X server.
 */
#include "x11frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace quendrix {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The CARDINAL or ATOM values of a window property; empty if it is not set.
std::vector<std::uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, 1024), nullptr), &std::free);
    // A property that is not set still gets a reply, with format 0, so this test catches it as
    // well as a failed request.
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so 16 bytes give 4 values. They are copied out before the reply
    // frees its memory.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

std::optional<QMarginsF> requestFrameExtents(QWindow *window, int timeoutMs)
{
    // Only the xcb platform: offscreen answers as X11 too, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection())
        return std::nullopt;
    xcb_connection_t *c = x11->connection();
    // winId() creates the native window if there is none yet, so a window never shown can be asked
    // about.
    const auto win = static_cast<xcb_window_t>(window->winId());
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, win), nullptr), &std::free);
    if (!tree)
        return std::nullopt;
    const xcb_window_t root = tree->root;

    // Only a window manager that says it answers is asked.
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = win;
    message.type = request;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    // The answer is a property on our window: left, right, top, bottom.
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    QElapsedTimer clock;
    clock.start();
    // The property is read at least once, even with a timeout of 0.
    do {
        const auto values = property(c, win, extents, XCB_ATOM_CARDINAL);
        // QMarginsF takes left, top, right, bottom, hence the changed order: 3, 3, 25, 3 at scale
        // 2 becomes left 1.5, top 12.5, right 1.5, bottom 1.5.
        if (values.size() == 4)
            return QMarginsF(values[0], values[2], values[1], values[3]) / window->devicePixelRatio();
        QThread::msleep(5);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

} // namespace quendrix
