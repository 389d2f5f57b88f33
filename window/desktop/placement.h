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

// The part of its screen that `window` may take: the work area. A Wayland
// client is not told where the compositor's panels are (Weston's and
// GNOME's bars are 32 pixels high, KDE's panel 44), so there, where the
// work area is the whole screen, room is left for one.
[[nodiscard]] QRect usableArea(const QWidget *window);
inline constexpr int kUnknownPanel = 48;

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

// Places a top-level window of a given outer size, frame included, and
// keeps it placed as that size changes.
class Placement : public QObject {
    Q_OBJECT
public:
    // `outerSize` is the size the whole window should have now.
    Placement(QWidget *window, std::function<QSize()> outerSize);

    // The first showing: sized and centred from the frame the platform is
    // expected to draw, before the window is mapped; corrected once, when
    // the real frame is known, if it differs. Nothing waits for it.
    void beforeFirstShow();
    void afterFirstShow();

    // The outer size changed: the window grows from where it stands and
    // moves only as far as it must to stay inside the work area.
    void refit();

    // The frame as last known, unrounded.
    [[nodiscard]] QMarginsF frame() const { return m_frame; }

private:
    void frameKnown(const QMarginsF &frame);
    void placeCentred();
#ifdef Q_OS_WASM
    [[nodiscard]] QSize pageClient() const;
#endif
    void setClientGeometry(const QRect &client);

    QWidget *m_window;
    std::function<QSize()> m_outerSize;
    QMarginsF m_frame;
    bool m_askedX11 = false;
    bool m_corrected = false;
};

} // namespace quendrix
