// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as on the platform the design comes from, where Qt's own differ, and
// where a pupil on the keyboard alone needs more:
// - Return or Enter on a focused button, check box or operation acts as Space
//   does;
// - the arrow keys go round the radio group in its tab order, choosing the
//   button they land on (Qt moves by geometry and leaves one of the four out);
// - the bit cells of A and B are a grid: Left and Right move along a row,
//   Up and Down between A and B at the same position. At an edge the focus
//   stays, and a screen reader hears why.
#pragma once

#include <QList>
#include <QObject>
#include <array>

class QAbstractButton;
class QKeyEvent;
class QRadioButton;
class QWidget;

namespace quendrix {

struct KeyboardTargets {
    QList<QAbstractButton *> pressedByReturn;
    QList<QRadioButton *> group; // in tab order
    // The cells of A (row 0) and B (row 1), by bit position.
    std::array<std::array<QAbstractButton *, 8>, 2> cells{};
    const QWidget *cValue = nullptr; // where C is shown in decimal
};

class KeyboardRules : public QObject {
    Q_OBJECT
public:
    KeyboardRules(QWidget *form, const KeyboardTargets &targets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayIfChosen(QAbstractButton *button, const QKeyEvent *key);
    void moveInGroup(QRadioButton *from, int by);
    bool moveInGrid(QAbstractButton *from, int key);
    [[nodiscard]] QString edgeOf(int row, int p, int key) const;

    QWidget *m_form;
    KeyboardTargets m_targets;
};

} // namespace quendrix
