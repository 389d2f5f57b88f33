// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11/x11clipboard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

#include "x11/xcbhelpers.h"

namespace quendrix {

namespace {

using xcb::atom;
using xcb::Reply;

struct Connection {
    xcb_connection_t *c;
    int screen = 0;
    Connection() : c(xcb_connect(nullptr, &screen)) {}
    ~Connection() { xcb_disconnect(c); }
    [[nodiscard]] bool ok() const { return c && !xcb_connection_has_error(c); }
};

// Waits for the owner's SelectionNotify to `window`, at most `timeoutMs`
// after `clock` started.
bool notified(xcb_connection_t *c, xcb_window_t window, const QElapsedTimer &clock, int timeoutMs)
{
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const bool answer = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                                reinterpret_cast<xcb_selection_notify_event_t *>(event)->requestor == window;
            std::free(event);
            if (answer)
                return true;
        }
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(c) || poll(&fd, 1, int(left)) <= 0)
            return false;
    }
}

} // namespace

bool selectionAnswers(QClipboard::Mode mode, int timeoutMs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection())
        return true; // asking ourselves while we wait would wait in vain
    QElapsedTimer clock;
    clock.start();
    Connection x;
    if (!x.ok())
        return true; // then Qt's own way is the only one
    xcb_connection_t *c = x.c;
    const xcb_atom_t selection = mode == QClipboard::Clipboard ? atom(c, "CLIPBOARD") : xcb_atom_t(XCB_ATOM_PRIMARY);
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
    if (!owner || owner->owner == XCB_NONE)
        return true; // nothing to wait for

    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(c, window, selection, atom(c, "TARGETS"), atom(c, "QUENDRIX_SELECTION_PROBE"),
                          XCB_CURRENT_TIME);
    xcb_flush(c);
    const bool answered = notified(c, window, clock, timeoutMs);
    xcb_destroy_window(c, window);
    xcb_flush(c);
    return answered;
}

} // namespace quendrix
