// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window goes on the desktop: its outer rectangle, frame included,
// centred on the work area of its screen, but never above or left of it, so
// its title bar can always be reached.
#pragma once

#include <QMarginsF>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;
class QWindow;

namespace quendrix {

class SizeKeeper;

// The part of its screen that `window` may take: the work area. A Wayland
// client is not told where the compositor's panels are (Weston's and
// GNOME's bars are 32 pixels high, KDE's panel 44), so there, where the
// work area is the whole screen, room is left for one.
[[nodiscard]] QRect usableArea(const QWidget *window);
inline constexpr int kUnknownPanel = 48;
// The title bar assumed where the desktop does not tell its frame: an X11
// window manager before the window is mapped (in device pixels; KWin's is 37
// to 41 high, and known soon after), and a Wayland compositor that draws it
// (in its own pixels, where it cannot be learnt: KWin's with its default look).
inline constexpr int kUnknownTitleBar = 40;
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

// Places a top-level window of a given client size in the frame the
// desktop draws, and keeps it placed as that size changes.
class Placement : public QObject {
    Q_OBJECT
public:
    // `clientSize` is the size the window's client should have now; the
    // frame goes around it.
    Placement(QWidget *window, std::function<QSize()> clientSize);

    // The first showing: the frame the platform is expected to draw, asked
    // for; then sized and centred from it, before the window is mapped;
    // corrected once, when the real frame is known, if it differs. Nothing
    // waits for it.
    void expectFrame();
    void beforeFirstShow();
    void afterFirstShow();

    // The outer size changed: the window grows from where it stands and
    // moves only as far as it must to stay inside the work area.
    void refit();

    // The frame as last known, unrounded.
    [[nodiscard]] QMarginsF frame() const { return m_frame; }

signals:
    // The real frame, once known, is not the one the window was first
    // placed in; the window is placed anew right after.
    void frameCorrected();

private:
    void frameKnown(const QMarginsF &frame);
    [[nodiscard]] QSize outerSize() const;
    [[nodiscard]] QRect clientOf(const QRect &outer) const;
    void placeCentred();
#ifdef Q_OS_WASM
    [[nodiscard]] QSize pageClient() const;
#endif
    void setClientGeometry(const QRect &client);

    QWidget *m_window;
    std::function<QSize()> m_clientSize;
    SizeKeeper *m_keeper;
    QMarginsF m_frame;
    bool m_askedX11 = false;
    bool m_corrected = false;
    // A grown window waits to be shown anew (on Wayland).
    bool m_reshowing = false;
};

} // namespace quendrix
