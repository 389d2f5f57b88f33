// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window the way a user would: random clicks on whatever can
// be clicked (through the window, so what covers a control takes the click),
// keys on focusable controls. Compares what the window shows with the model,
// and shrinks a failing run to the shortest sequence that still fails.
#pragma once

#include <QClipboard>
#include <QRandomGenerator>
#include <QWindow>

#include "formfixture.h"
#include "windowmodel.h"

class WindowDriver {
public:
    WindowDriver()
    {
        if (!QTest::qWaitForWindowActive(m_fixture.form.get()))
            qWarning("the window did not become active; keys may go nowhere");
    }

    [[nodiscard]] quendrix::TForm1 &form() const { return *m_fixture.form; }

    // Every action the driver knows, reachable or not.
    static const QStringList &allActions()
    {
        // One kind of action a line.
        // clang-format off
        static const QStringList actions = [] {
            QStringList clicks, keys;
            for (const char reg : {'A', 'B'})
                for (int p = 0; p < 8; ++p)
                    clicks << QStringLiteral("%1%2").arg(QChar::fromLatin1(reg)).arg(p);
            clicks << "Ops0" << "Ops1" << "Ops2" << "Ops3" << "Shift1" << "Shift2" << "Shift3"
                   << "Shift4" << "ACheck" << "BCheck" << "CCheck" << "Feedback" << "ok" << "resButton";
            QStringList all;
            for (const QString &c : clicks)
                all << "click " + c << "key Space on " + c;
            all << "click Shift:up" << "click Shift:down" << "key Up on Shift" << "key Down on Shift";
            // The clipboard and the selection through the note: copy from it,
            // paste into it, and the clipboard's owner going away.
            return all << "key Ctrl+A on Info" << "key Ctrl+C on Info" << "key Ctrl+V on Info"
                       << "key Shift+Insert on Info" << "middleclick Info" << "clear clipboard";
        }();
        // clang-format on
        return actions;
    }

    // Can the user do this now? A click needs the control to be what lies
    // under the pointer; a key needs the control to be shown.
    [[nodiscard]] bool reachable(const QString &action) const
    {
        if (action == "clear clipboard")
            return true;
        QWidget *w = target(action);
        if (!w || !w->isVisible())
            return false;
        if (action.startsWith("key"))
            return true;
        QWidget *hit = form().childAt(clickPoint(action));
        return hit == w || w->isAncestorOf(hit);
    }

    // Arrows come often and Reset seldom, so that sessions run long enough
    // between resets for n to reach every value.
    [[nodiscard]] QString randomAction(QRandomGenerator &rng) const
    {
        static const std::vector<int> cumulative = [] {
            std::vector<int> sums;
            int total = 0;
            for (const QString &action : allActions()) {
                const bool upDown = action.contains("Shift:") || action.endsWith("on Shift");
                total += action.contains("resButton") ? 1 : upDown ? 40 : 10;
                sums.push_back(total);
            }
            return sums;
        }();
        for (;;) {
            const int pick = rng.bounded(cumulative.back());
            const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin();
            const QString &action = allActions()[at];
            if (reachable(action))
                return action;
        }
    }

    void perform(const QString &action) const
    {
        if (action == "clear clipboard") {
            QApplication::clipboard()->clear(QClipboard::Clipboard);
            QApplication::clipboard()->clear(QClipboard::Selection);
            return;
        }
        QWidget *w = target(action);
        if (action.startsWith("click") || action.startsWith("middleclick")) {
            const Qt::MouseButton button = action.startsWith("click") ? Qt::LeftButton : Qt::MiddleButton;
            QTest::mouseClick(form().windowHandle(), button, {}, clickPoint(action));
            return;
        }
        w->setFocus(Qt::OtherFocusReason);
        const QString key = action.split(' ')[1];
        static const QHash<QString, QKeyCombination> keys = {{"Space", Qt::Key_Space},
                                                             {"Up", Qt::Key_Up},
                                                             {"Down", Qt::Key_Down},
                                                             {"Ctrl+A", Qt::ControlModifier | Qt::Key_A},
                                                             {"Ctrl+C", Qt::ControlModifier | Qt::Key_C},
                                                             {"Ctrl+V", Qt::ControlModifier | Qt::Key_V},
                                                             {"Shift+Insert", Qt::ShiftModifier | Qt::Key_Insert}};
        const QKeyCombination combination = keys.value(key);
        QTest::keyClick(w, combination.key(), combination.keyboardModifiers());
    }

    // Everything the window shows that the model predicts, as
    // "what: shown, expected" for each disagreement.
    [[nodiscard]] QStringList differences(const WindowModel &m) const
    {
        QStringList diffs;
        auto expect = [&](const QString &what, const QString &shown, const QString &expected) {
            if (shown != expected)
                diffs << QStringLiteral("%1: '%2', expected '%3'").arg(what, shown, expected);
        };
        auto flag = [](bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); };
        const std::pair<char, int> regs[] = {{'A', m.a}, {'B', m.b}, {'C', m.c}};
        for (const auto &[reg, value] : regs) {
            const QString r(QChar::fromLatin1(reg));
            for (int p = 0; p < 8; ++p)
                expect(r + QString::number(p), caption(r + QString::number(p)), QString::number((value >> p) & 1));
            expect(r + "Label", caption(r + "Label"), QString::number(value));
        }
        for (int i = 1; i <= 4; ++i)
            expect(QStringLiteral("Shift%1").arg(i), caption(QStringLiteral("Shift%1").arg(i)), m.shiftCaption(i));
        for (int i = 0; i < 4; ++i)
            expect(QStringLiteral("Ops%1 checked").arg(i), flag(button(QStringLiteral("Ops%1").arg(i))->isChecked()),
                   flag(m.operation == i));
        const char *boxes[] = {"ACheck", "BCheck", "CCheck"};
        for (int i = 0; i < 3; ++i)
            expect(QString(boxes[i]) + " checked", flag(button(boxes[i])->isChecked()), flag(m.boxes[i]));
        expect("n", QString::number(get<quendrix::UpDown>("Shift")->position()), QString::number(m.n));
        const char *panels[] = {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6"};
        for (int i = 0; i < 5; ++i)
            expect(QString(panels[i]) + " shown", flag(!get(panels[i])->isHidden()), flag(m.panels()[i]));
        expect("Info shown", flag(!get("Info")->isHidden()), flag(m.note));
        expect("ok shown", flag(!get("ok")->isHidden()), flag(m.note));
        return diffs;
    }

    // Replays `actions` on a fresh window and model, skipping any that cannot
    // be done at that point; returns the first disagreement, or nothing.
    static QStringList replay(const QStringList &actions)
    {
        WindowDriver driver;
        WindowModel model;
        for (const QString &action : actions) {
            if (!driver.reachable(action))
                continue;
            driver.perform(action);
            model.apply(action);
            if (QStringList diffs = driver.differences(model); !diffs.isEmpty())
                return diffs;
        }
        return {};
    }

    // Delta debugging: drop ever smaller chunks while the run still fails.
    static QStringList shrink(QStringList actions)
    {
        for (qsizetype chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
            for (qsizetype at = 0; at + chunk <= actions.size();) {
                QStringList fewer = actions;
                fewer.remove(at, chunk);
                if (!replay(fewer).isEmpty())
                    actions = fewer;
                else
                    at += chunk;
            }
        }
        // Actions that only matter together (hide, then show again) go in
        // pairs; short runs can afford to try every pair.
        for (qsizetype i = 0; actions.size() <= 64 && i < actions.size(); ++i) {
            for (qsizetype j = i + 1; j < actions.size(); ++j) {
                QStringList fewer = actions;
                fewer.remove(j);
                fewer.remove(i);
                if (!replay(fewer).isEmpty()) {
                    actions = fewer;
                    j = i; // look again from here on the shorter run
                }
            }
        }
        return actions;
    }

private:
    template <typename T = QWidget>
    T *get(const QString &name) const
    {
        return m_fixture.get<T>(name);
    }
    QAbstractButton *button(const QString &name) const { return get<QAbstractButton>(name); }
    QString caption(const QString &name) const { return m_fixture.caption(name); }

    QWidget *target(const QString &action) const
    {
        QString name = action.split(' ').last();
        return get(name.section(':', 0, 0));
    }

    QPoint clickPoint(const QString &action) const
    {
        auto *w = target(action);
        QPoint local = w->rect().center();
        if (auto *upDown = qobject_cast<quendrix::UpDown *>(w))
            local =
                upDown->arrowRect(action.endsWith("up") ? quendrix::UpDown::Button::Up : quendrix::UpDown::Button::Down)
                    .center();
        return w->mapTo(m_fixture.form.get(), local);
    }

    FormFixture m_fixture;
};
