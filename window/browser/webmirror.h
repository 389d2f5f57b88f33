// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser's screen reader sees the canvas only, so the page keeps hidden
// HTML elements that stand for the window's controls (web/page/standins.js). This
// is the program's side: after anything that may change what a screen reader
// would be told, each control as Qt's accessibility describes it (role,
// name, description, value, state, place) goes to the page, the controls
// that changed only; the control with the focus and every announcement go
// too. What the screen reader does to an element comes back here and is
// done to the control itself.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "browser/turns.h"

class QWidget;

namespace quendrix::web {

class PageMirror : public QObject {
    Q_OBJECT
public:
    explicit PageMirror(QWidget *form);
    ~PageMirror() override;

    // From the page: a screen reader pressed, toggled or stepped a control,
    // or moved its focus there.
    void activate(const QString &name, const QString &action);
    void focus(const QString &name);

    // Every control described once as if the window showed, a few per
    // step, and nothing sent: the first description compiles all the code
    // it calls, which held the page for long in one stretch as the window
    // showed. Taken before the window shows.
    [[nodiscard]] std::vector<Step> describingAhead();

    // The mirror as it stands, as sent: for the tests.
    [[nodiscard]] QJsonObject item(const QString &name) const { return m_sent.value(name); }
    // Whether the page was told every control of the shown window: for the tests.
    [[nodiscard]] bool toldAll() const { return m_told; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleRefresh();
    void refresh();
    void tellInTurns();
    void tellChanged(size_t from, size_t to);
    void tellFocus();
    void tellAnnouncements();
    enum class Seen { AsItIs, AsShown };
    [[nodiscard]] QJsonObject describe(QWidget *control, const QString &parent, Seen seen = Seen::AsItIs) const;
    [[nodiscard]] QString parentOnPage(const QString &parent) const;

    QWidget *m_form;
    QPointer<QWidget> m_focused;
    QHash<QString, QJsonObject> m_sent;
    QStringList m_announcements; // since the last word to the page
    bool m_pending = false;
    bool m_told = false;    // every control, once the window showed
    bool m_telling = false; // that first word, in turns
    bool m_changedWhileTelling = false;
};

} // namespace quendrix::web
