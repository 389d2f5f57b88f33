// A fresh window per test, shown offscreen, and the one place that knows how
// to reach and click a control by its name.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>

#include "tform1.h"
#include "updown.h"
#include "widgetcontrols.h"

struct FormFixture {
    FormFixture()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T = QWidget>
    T *get(const QString &name) const
    {
        T *w = name == form->objectName() ? qobject_cast<T *>(form.get()) : form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    void click(const QString &name) const { QTest::mouseClick(get(name), Qt::LeftButton); }
    void clickAll(const QStringList &names) const
    {
        for (const QString &name : names)
            click(name);
    }

    // What a control shows as its text, whatever kind it is.
    QString caption(const QString &name) const { return quendrix::WidgetControls::captionOf(get(name)); }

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
            QString line = w->objectName() + " '" + caption(w->objectName()) + "'";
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
