// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus mark of the bare radio buttons and check boxes: a ring
// around the control, as wide as the buttons' mark. Drawn around it, not in
// it, because the control is hardly larger than its indicator and a mark of
// that width inside would eat into the circle or the box.
#pragma once

#include <QList>
#include <QWidget>

namespace quendrix {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Rings whichever of `controls` has the focus; lives in the window.
    FocusRing(QWidget *form, const QList<QWidget *> &controls);

    static constexpr char kObjectName[] = "quendrixFocusRing";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);
    void placeAround(QWidget *control);

    QList<QWidget *> m_controls;
    QWidget *m_around = nullptr;
};

} // namespace quendrix
