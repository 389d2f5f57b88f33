// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/notefocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace quendrix {

NoteFocus::NoteFocus(QWidget *form, QWidget *note, QAbstractButton *ok, QWidget *opener)
    : QObject(form), m_form(form), m_note(note), m_ok(ok), m_opener(opener)
{
    m_note->installEventFilter(this);
    m_ok->installEventFilter(this);
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), form);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, [this] {
        // From the note the focus goes home first, so it never passes
        // through OK; from anywhere else in the window it stays.
        if (QApplication::focusWidget() == m_note)
            m_opener->setFocus(Qt::OtherFocusReason);
        m_ok->click();
    });
}

bool NoteFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // OK is shown after the note, so both stand when this runs. Only the
    // handlers' own Visible counts, not the window being shown or hidden.
    case QEvent::Show:
        if (watched == m_ok && !m_ok->isHidden() && !m_open)
            opened();
        break;
    case QEvent::Hide:
        if (watched == m_note && m_note->isHidden() && m_open)
            closing();
        break;
    default:
        break;
    }
    return false;
}

void NoteFocus::opened()
{
    m_open = true;
    m_escape->setEnabled(true);
    for (QWidget *w : covered()) {
        m_covered.append({w, w->focusPolicy()});
        w->setFocusPolicy(Qt::NoFocus);
    }
    m_ok->setFocus(Qt::OtherFocusReason);
}

// The note is hidden before OK: while OK still stands, the focus can leave
// it for the opener without passing through the window's first control.
void NoteFocus::closing()
{
    m_open = false;
    m_escape->setEnabled(false);
    for (const auto &[w, policy] : std::as_const(m_covered))
        if (w)
            w->setFocusPolicy(policy);
    m_covered.clear();
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_ok || focus == m_note)
        m_opener->setFocus(Qt::OtherFocusReason);
}

// Every Tab stop that the note lies over, even in part: a cell half under
// it shows no bit to read.
QList<QWidget *> NoteFocus::covered() const
{
    const QRect note = m_note->geometry();
    QList<QWidget *> under;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (w == m_note || w == m_ok || m_note->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (QRect(w->mapTo(m_form, QPoint(0, 0)), w->size()).intersects(note))
            under << w;
    }
    return under;
}

} // namespace quendrix
