/*
 * Watches key presses on the given buttons through one event filter: arrows move the choice within
 * the radio group, Return and Enter click the other buttons. Keys it handles stop here; the rest
 * go on to the widget.
 */
#include "keyboard.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace quendrix {

KeyboardRules::KeyboardRules(const QList<QAbstractButton *> &buttons, const QList<QRadioButton *> &group,
                             QObject *parent)
    : QObject(parent), m_group(group)
{
    for (QAbstractButton *button : buttons)
        button->installEventFilter(this);
    for (QRadioButton *radio : group)
        radio->installEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad arrows and keypad Enter carry this modifier, so it must not count as a held key such
    // as Shift.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (auto *radio = qobject_cast<QRadioButton *>(watched); radio && m_group.contains(radio)) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveInGroup(radio, -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveInGroup(radio, +1);
            return true;
        default:
            return false;
        }
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
    return false;
}

// Chosen first, then focused: a screen reader hears the button it lands on
// already chosen.
void KeyboardRules::moveInGroup(QRadioButton *from, int by)
{
    const int count = int(m_group.size());
    // Adding count keeps the remainder from going negative: with four buttons, -1 from index 0
    // gives 3, and +1 from index 3 gives 0.
    QRadioButton *to = m_group[(m_group.indexOf(from) + by + count) % count];
    if (!to->isChecked())
        to->click();
    to->setFocus(Qt::TabFocusReason);
}

} // namespace quendrix
