// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom, for the teacher at the projector and for screens
// smaller than the design: the whole window is laid out anew from the
// design's numbers at 50 % to 300 %. Zoom is the window's keys, wheel and
// steps; the factor itself, and how a length follows it, are
// design/zoomfactor.h's.
#pragma once

#include <QObject>
#include <QSize>
#include <functional>

#include "design/zoomfactor.h"

class QWidget;

namespace quendrix {

// The largest step not above 100 % at which `outer` (the design's outer
// size) fits `area`; the smallest step where none does.
[[nodiscard]] int startStep(const QSize &outer, const QSize &area);

// Ctrl with +, =, -, 0 and the wheel over the window move the zoom a step; a
// step is offered only where the whole window fits on its screen, and any
// step down to the smallest always is. A screen reader hears each step, and
// why there is none where a key finds none.
class Zoom : public QObject {
    Q_OBJECT
public:
    // `relayout` lays the window out at the new factor, `refit` sizes and
    // places the window itself; `outer` is the design's outer size.
    Zoom(QWidget *window, QSize outer, std::function<void()> relayout, std::function<void()> refit);

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] double factor() const { return kZoomSteps[m_step]; }
    [[nodiscard]] QSize outerSize(int step) const;
    [[nodiscard]] QSize outerSize() const { return outerSize(m_step); }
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
    void zoomBy(int steps);
    void zoomTo(int step);
    void sayStaying(int steps);

    QWidget *m_window;
    QSize m_outer;
    std::function<void()> m_relayout, m_refit;
    int m_step = kDesignStep;
    int m_wheelTurn = 0; // eighths of a degree towards the next step
};

} // namespace quendrix
