// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11/x11frame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

#include "x11/xcbhelpers.h"

namespace quendrix {

namespace {

using xcb::atom;
using xcb::Reply;

// Only the xcb platform: offscreen answers as X11 too, with no connection.
xcb_connection_t *connectionOf(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

// The CARDINAL or ATOM values of a window property; empty if it is not set.
std::vector<std::uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, 1024), nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Hears of every change of the frame property on one window, among the X11
// events Qt reads, and passes the new frame on once Qt's event is over.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWindow *window, QObject *context, std::function<void(const QMarginsF &)> changed)
        : QObject(context), m_window(window), m_changed(std::move(changed))
    {
        xcb_connection_t *c = connectionOf(window);
        m_id = static_cast<xcb_window_t>(window->winId());
        m_atom = atom(c, "_NET_FRAME_EXTENTS");
        qApp->installNativeEventFilter(this);
    }
    ~FrameWatch() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window == m_id && notify->atom == m_atom)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (const auto frame = frameExtents(m_window))
                        m_changed(*frame);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QWindow *m_window;
    std::function<void(const QMarginsF &)> m_changed;
    xcb_window_t m_id = 0;
    xcb_atom_t m_atom = 0;
};

} // namespace

bool requestFrameExtents(QWindow *window)
{
    xcb_connection_t *c = connectionOf(window);
    if (!c)
        return false;
    const auto win = static_cast<xcb_window_t>(window->winId());
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, win), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t root = tree->root;

    // Only a window manager that says it answers is asked.
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = win;
    message.type = request;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    return true;
}

std::optional<QMarginsF> frameExtents(QWindow *window)
{
    xcb_connection_t *c = connectionOf(window);
    if (!c)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto values =
        property(c, static_cast<xcb_window_t>(window->winId()), atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (values.size() != 4)
        return std::nullopt;
    return QMarginsF(values[0], values[2], values[1], values[3]) / window->devicePixelRatio();
}

void watchFrameExtents(QWindow *window, QObject *context, std::function<void(const QMarginsF &)> changed)
{
    if (connectionOf(window))
        new FrameWatch(window, context, std::move(changed));
}

} // namespace quendrix
