// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh window per test, shown, and the one place that knows how to create
// it, find a control by its name, click it and read what it shows. Shared by
// every window test, the random sessions and the benchmarks.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "form/tform1.h"
#include "widgets/captiontext.h"
#include "widgets/updown.h"

struct FormFixture {
    FormFixture()
    {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was never shown");
    }

    // The control of that name and kind; a wrong name ends the test run.
    template <typename T = QWidget>
    T *get(const QString &name) const
    {
        return form->get<T>(name);
    }

    void click(const QString &name) const { QTest::mouseClick(get(name), Qt::LeftButton); }
    void clickAll(const QStringList &names) const
    {
        for (const QString &name : names)
            click(name);
    }

    // What a control shows as its text, whatever kind it is.
    QString caption(const QString &name) const { return quendrix::captionOf(get(name)); }

    // The captions of a row's cells, position 7 first: "00001000".
    QString cells(char reg) const
    {
        QString bits;
        for (int p = 7; p >= 0; --p)
            bits += caption(QStringLiteral("%1%2").arg(QChar::fromLatin1(reg)).arg(p));
        return bits;
    }

    // Everything a user can see of every control, one line each, for
    // comparing whole windows.
    QStringList state() const
    {
        QStringList lines;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            QString line = w->objectName() + " '" + quendrix::captionOf(w) + "'";
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                line += b->isChecked() ? " checked" : " unchecked";
            if (auto *u = qobject_cast<quendrix::UpDown *>(w))
                line += QStringLiteral(" position %1").arg(u->position());
            line += w->isHidden() ? " hidden" : " shown";
            lines << line;
        }
        return lines;
    }

    bool checked(const QString &name) const { return get<QAbstractButton>(name)->isChecked(); }
    bool shown(const QString &name) const { return !get(name)->isHidden(); }

    std::unique_ptr<quendrix::TForm1> form = std::make_unique<quendrix::TForm1>();
};

// The system's button face, the colour of C's cells, as the style the tests
// run in gives it: Fusion on Linux's offscreen platform, the Windows Vista
// style on Windows' (under Wine).
inline QColor buttonFace()
{
    const QStyle *style = QApplication::style();
    if (auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name() == QLatin1String("windowsvista") ? QColor(245, 245, 245) : QColor(239, 239, 239);
}

// Runs the application's event loop as a test needs it to, but for at most
// `ms`: returns exec()'s result, or nothing if the loop had to be stopped.
inline std::optional<int> execWithin(int ms)
{
    bool stopped = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [&] {
        stopped = true;
        QCoreApplication::exit(-1);
    });
    watchdog.start(ms);
    const int rc = QApplication::exec();
    return stopped ? std::nullopt : std::optional<int>(rc);
}
