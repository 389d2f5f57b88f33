// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

#include "access/accessibility.h"
#include "design/texts.h"
#include "widgets/captiontext.h"

namespace quendrix {

namespace {

constexpr char kRows[] = "AB";

} // namespace

KeyboardRules::KeyboardRules(QWidget *form, const KeyboardTargets &targets)
    : QObject(form), m_form(form), m_targets(targets)
{
    for (QAbstractButton *button : m_targets.pressedByReturn)
        button->installEventFilter(this);
    for (QRadioButton *radio : m_targets.group)
        radio->installEventFilter(this);
    for (const auto &row : m_targets.cells)
        for (QAbstractButton *cell : row)
            cell->installEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *button = static_cast<QAbstractButton *>(watched);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // What Space does: a check box flips, an operation not yet chosen is
        // chosen, the chosen one stays chosen.
        sayIfChosen(button, key);
        button->click();
        return true;
    case Qt::Key_Space:
        sayIfChosen(button, key);
        return false;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (auto *radio = qobject_cast<QRadioButton *>(button); radio && m_targets.group.contains(radio)) {
            const bool back = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left;
            moveInGroup(radio, back ? -1 : +1);
            return true;
        }
        return moveInGrid(button, key->key());
    default:
        return false;
    }
}

// An operation chosen already stays so; a pupil who presses it again hears
// that, and what it gives, rather than nothing.
void KeyboardRules::sayIfChosen(QAbstractButton *button, const QKeyEvent *key)
{
    auto *radio = qobject_cast<QRadioButton *>(button);
    if (!radio || !m_targets.group.contains(radio) || !radio->isChecked() || key->isAutoRepeat())
        return;
    announce(
        m_form,
        //: Said when the chosen operation %1 ("C = A or B") is pressed again; C's value %2 follows.
        ScreenReader::tr("%1 ist schon gewählt. C = %2").arg(radio->accessibleName(), captionOf(m_targets.cValue)));
}

// Chosen first, then focused: a screen reader hears the button it lands on
// already chosen.
void KeyboardRules::moveInGroup(QRadioButton *from, int by)
{
    const int count = int(m_targets.group.size());
    QRadioButton *to = m_targets.group[(m_targets.group.indexOf(from) + by + count) % count];
    if (!to->isChecked())
        to->click();
    to->setFocus(Qt::TabFocusReason);
}

// Left is the next higher position, as the row reads; Up and Down change
// the row. A key that leads nowhere leaves the focus where it is.
bool KeyboardRules::moveInGrid(QAbstractButton *from, int key)
{
    for (int row = 0; row < 2; ++row) {
        const auto &cells = m_targets.cells[row];
        const auto at = std::find(cells.begin(), cells.end(), from);
        if (at == cells.end())
            continue;
        const int p = int(at - cells.begin());
        int toRow = row, toP = p;
        switch (key) {
        case Qt::Key_Left:
            ++toP;
            break;
        case Qt::Key_Right:
            --toP;
            break;
        case Qt::Key_Up:
            --toRow;
            break;
        default:
            ++toRow;
            break;
        }
        QAbstractButton *to = toRow >= 0 && toRow < 2 && toP >= 0 && toP < 8 ? m_targets.cells[toRow][toP] : nullptr;
        if (to && to->isVisibleTo(m_form) && to->focusPolicy() != Qt::NoFocus)
            to->setFocus(Qt::TabFocusReason);
        else
            announce(m_form, edgeOf(row, p, key));
        return true;
    }
    return false;
}

// Why the focus did not move: the row ends there, or the other row is not
// there to go to.
QString KeyboardRules::edgeOf(int row, int p, int key) const
{
    switch (key) {
    case Qt::Key_Left:
        if (p == 7)
            //: Said when Left is pressed on a row's first cell.
            return ScreenReader::tr("Position 7 ist die erste der Zeile");
        break;
    case Qt::Key_Right:
        if (p == 0)
            //: Said when Right is pressed on a row's last cell.
            return ScreenReader::tr("Position 0 ist die letzte der Zeile");
        break;
    case Qt::Key_Up:
        if (row == 0)
            //: Said when Up is pressed in row A.
            return ScreenReader::tr("Keine Zeile über A");
        break;
    default:
        if (row == 1)
            //: Said when Down is pressed in row B: C's cells cannot be set.
            return ScreenReader::tr("Zeile C wird berechnet, nicht gesetzt");
        break;
    }
    const int other = key == Qt::Key_Up ? 0 : key == Qt::Key_Down ? 1 : row;
    if (!m_targets.cells[other][0]->isVisibleTo(m_form))
        //: Said when an arrow key leads to row %1 (A or B), which is hidden.
        return ScreenReader::tr("Zeile %1 ist ausgeblendet").arg(QChar::fromLatin1(kRows[other]));
    //: Said when an arrow key leads to a cell the open note covers.
    return ScreenReader::tr("Von der Notiz verdeckt");
}

} // namespace quendrix
