// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom, for the teacher at the projector and for screens
// smaller than the design: the whole window is laid out anew from the
// design's numbers at 50 % to 300 %. Zoom is the window's keys, wheel and
// steps; the factor itself, and how a length follows it, are
// design/zoomfactor.h's.
#pragma once

#include <QMarginsF>
#include <QObject>
#include <QSize>
#include <functional>

#include "design/zoomfactor.h"
#include "host/windowhost.h"

class QWidget;

namespace quendrix {

// The window's outer size at `zoom`, from the design's outer size and the
// frame the desktop draws, which does not zoom: the client is the design's
// client zoomed, with the frame around it. At 100 % that is the design's
// size whatever the frame; below, a title bar keeps its height and the
// content keeps its room.
[[nodiscard]] QSize zoomedOuter(const QSize &designOuter, const QMarginsF &frame, double zoom);
// Its client, in whole pixels.
[[nodiscard]] QSize zoomedClient(const QSize &designOuter, const QMarginsF &frame, double zoom);

// Whether a window of that client, in that frame, fits `area` (both in
// device-independent pixels) in device pixels at `dpr`, as Qt rounds them:
// at a scale that is not whole, half a pixel more can be one too many.
[[nodiscard]] bool fitsIn(const QSize &client, const QMarginsF &frame, const QSize &area, qreal dpr);

// The largest step not above 100 % at which the window (the design's outer
// size, in `frame`) fits `area`; the smallest step where none does.
[[nodiscard]] int startStep(const QSize &outer, const QMarginsF &frame, const QSize &area, qreal dpr = 1);

// Ctrl with +, =, -, 0 and the wheel over the window move the zoom a step; a
// step is offered only where the whole window fits on its screen, and any
// step down to the smallest always is. A screen reader hears each step, and
// why there is none where a key finds none.
class Zoom : public QObject {
    Q_OBJECT
public:
    // `relayout` lays the window out at the new factor; `host` tells the
    // room and the frame, and sizes and places the window itself; `outer` is
    // the design's outer size. The zoom answers the host's news: a frame
    // corrected, a room changed.
    Zoom(QWidget *window, WindowHost &host, QSize outer, std::function<void()> relayout);

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] double factor() const { return kZoomSteps[m_step]; }
    [[nodiscard]] QSize outerSize(int step) const;
    [[nodiscard]] QSize outerSize() const { return outerSize(m_step); }
    [[nodiscard]] QSize clientSize() const;
    [[nodiscard]] bool fits(int step) const;
    bool setStep(int step);
    // Where the window starts on its screen (100 % unless that does not fit).
    [[nodiscard]] int startStep() const;

    // Ctrl and the wheel over any of the window's widgets.
    void watchWheel(const QList<QWidget *> &widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindKeys();
    // The room changed: the step the user chose last, or the largest below
    // it that fits now, and the window refitted.
    void followRoom();
    // The frame is not the one expected: the step the window starts at in
    // it, and the window placed anew.
    void frameCorrected();
    void zoomBy(int steps);
    void zoomTo(int step);
    void sayStaying(int steps);

    QWidget *m_window;
    WindowHost &m_host;
    QSize m_outer;
    std::function<void()> m_relayout;
    int m_step = kDesignStep;
    int m_chosen = kDesignStep; // the step the user's keys or wheel chose last
    int m_wheelTurn = 0;        // eighths of a degree towards the next step
};

} // namespace quendrix
