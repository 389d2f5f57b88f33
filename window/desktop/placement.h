// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window goes on the desktop: its outer rectangle, frame included,
// centred on the work area of its screen, but never above or left of it, so
// its title bar can always be reached.
#pragma once

#include <QMarginsF>
#include <QRect>

#include "host/windowhost.h"

namespace quendrix {

class SizeKeeper;

// The part of its screen that `window` may take: the work area. A Wayland
// client is not told where the compositor's panels are (Weston's and
// GNOME's bars are 32 pixels high, KDE's panel 44), so there, where the
// work area is the whole screen, room is left for one: on every Wayland
// desktop, since neither Qt 6.4 nor 6.8 hands a window the room its
// compositor offers it (xdg-shell's configure bounds).
[[nodiscard]] QRect usableArea(const QWidget *window);
inline constexpr int kUnknownPanel = 48;
// The title bar assumed where the desktop does not tell its frame before the
// window is placed, in device pixels: an X11 window manager that cannot be
// asked for it before the window is mapped (one that does not offer
// _NET_REQUEST_FRAME_EXTENTS: KWin), until it tells it, a moment after
// mapping (KWin's is 37 to 41 high). Every other X11 window manager of the
// desktop test answers the request, most before mapping.
inline constexpr int kUnknownTitleBar = 40;
// The same on Wayland, in the compositor's pixels, for a compositor that
// draws the frame itself and offers no room to learn it from (xdg-shell
// before version 4, which has no configure bounds): KWin's in its default
// look. The KWin of Debian 12 and of 13 offers that room, so there the frame
// is learnt (wayland/serverframe.h).
inline constexpr int kServerTitleBar = 37;

[[nodiscard]] QRect placedOuter(const QSize &outer, const QRect &workArea);

// `outer` moved only as far as it must to lie inside the work area; where it
// is too large, its top-left corner at the area's.
[[nodiscard]] QRect keptInside(QRect outer, const QRect &workArea);

// The client area inside the frame of a window whose outer rectangle is
// `outer`, to the nearest device pixel.
[[nodiscard]] QRect clientArea(const QRect &outer, const QMarginsF &frame);

// `client` moved by whole device-independent pixels until the window it
// makes, frame included, lies inside `area` in device pixels as well, where
// it can; left and top win where it cannot. At a scale that is not whole
// the frame's fractions could otherwise take the window a pixel past an edge.
[[nodiscard]] QRect nudgedInside(QRect client, const QMarginsF &frame, const QRect &area, qreal dpr);

// The desktop's host: places a top-level window of a given client size in
// the frame the desktop draws, and keeps it placed as that size changes.
class Placement : public WindowHost {
    Q_OBJECT
public:
    explicit Placement(QWidget *window);

    // The work area of the window's screen (usableArea).
    [[nodiscard]] QRect room() const override;
    // The frame as last known, unrounded.
    [[nodiscard]] QMarginsF frame() const override { return m_frame; }

    // The first showing: the frame the platform is expected to draw, asked
    // for; then sized and centred from it, before the window is mapped;
    // corrected once, when the real frame is known, if it differs. Nothing
    // waits for it.
    void expectFrame() override;
    void afterFirstShow() override;
    void placeAnew(const QSize &client) override;

    // The client size changed: the window grows from where it stands and
    // moves only as far as it must to stay inside the work area.
    void refit(const QSize &client) override;

private:
    void frameKnown(const QMarginsF &frame);
    [[nodiscard]] QSize outerSize() const;
    [[nodiscard]] QRect clientOf(const QRect &outer) const;
    void placeCentred();
    void setClientGeometry(const QRect &client);

    QSize m_client; // the size last handed over
    SizeKeeper *m_keeper;
    QMarginsF m_frame;
    bool m_askedX11 = false;
    bool m_corrected = false;
    // A grown window waits to be shown anew (on Wayland).
    bool m_reshowing = false;
};

} // namespace quendrix
