// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window to a PNG, optionally after clicking some controls
// ("focus:NAME" gives NAME the keyboard focus instead of clicking it,
// "zoom:STEP" zooms to that step, 0 to 11; "high-contrast" first draws the
// window as high contrast does, black on white; "language:CODE" in that
// language, as --language CODE shows it):
//   QT_QPA_PLATFORM=offscreen quendrix-snapshot window.png [A3 Ops3 focus:Shift zoom:4 ...]
// Add QT_SCALE_FACTOR=2 to see it as on a high-resolution screen.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "form/tform1.h"
#include "start/app.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: quendrix-snapshot OUT.png [CONTROL ...]\n");
        return 2;
    }
    std::string language = "de";
    for (const QString &arg : args)
        if (arg.startsWith("language:"))
            language = arg.mid(9).toStdString();
    quendrix::initApplication(language);
    if (args.contains("high-contrast"))
        quendrix::useHighContrast({});
    quendrix::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // Without a window manager an X window may never become active; the
    // picture is still right, only a focus mark would be missing.
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "quendrix-snapshot: the window did not become active\n");
    for (QString name : args.mid(1)) {
        if (name == "high-contrast" || name.startsWith("language:"))
            continue;
        if (name.startsWith("zoom:")) {
            if (!form.setZoomStep(name.mid(5).toInt())) {
                std::fprintf(stderr, "zoom step %s does not fit on the screen\n", qPrintable(name.mid(5)));
                return 2;
            }
            continue;
        }
        const bool focusOnly = name.startsWith("focus:");
        if (focusOnly)
            name.remove(0, 6);
        QWidget *w = form.control(name);
        if (!w) {
            std::fprintf(stderr, "no control named %s\n", qPrintable(name));
            return 2;
        }
        if (focusOnly)
            w->setFocus(Qt::TabFocusReason);
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    app.processEvents();
    return form.grab().save(args.first()) ? 0 : 1;
}
