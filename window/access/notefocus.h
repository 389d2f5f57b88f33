// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The info note, for the keyboard, as a note lying on the window: when it
// opens the focus goes to its OK, Escape (anywhere in the window) closes it,
// and closing returns the focus to the button that opened it. While it is open nothing under it is a
// Tab stop, so the focus never goes where it cannot be seen. The mouse is
// left as it is: what the note covers cannot be clicked anyway.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <utility>

class QAbstractButton;
class QShortcut;
class QWidget;

namespace quendrix {

class NoteFocus : public QObject {
    Q_OBJECT
public:
    // `note` and its `ok` button, and `opener`, the button that opens and
    // closes them, all children of `form`.
    NoteFocus(QWidget *form, QWidget *note, QAbstractButton *ok, QWidget *opener);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void opened();
    void closing();
    [[nodiscard]] QList<QWidget *> covered() const;

    QWidget *m_form, *m_note;
    QAbstractButton *m_ok;
    QWidget *m_opener;
    QShortcut *m_escape;
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_covered;
    bool m_open = false;
};

} // namespace quendrix
