// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Quendrix: a teaching window for 8-bit binary numbers and bitwise operations.
//
// Where things live: the README's layout table is the one map of the code.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WASM
#include <vector>

#include "browser/warmup.h"
#include "browser/webmirror.h"
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

#include "design/fonts.h"
#include "form/tform1.h"
#include "start/app.h"
#include "start/commandline.h"
#include "start/fontsahead.h"

namespace {

// Started with standard input, output or error closed, the first files the
// program opens would take those numbers: the X connection would become
// standard error, and a warning written there would break the connection.
void reopenClosedStandardDescriptors()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
#endif
}

QByteArray platform;
QtMessageHandler qtHandler = nullptr;

// Qt's messages pass through as in any Qt program. When Qt cannot start at
// all it ends with a fatal message and a core dump; instead, after its
// message, one line says what to do, and the program ends with status 1.
void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (!quendrix::isChosenNotice(message))
            qtHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    const QByteArray name = platform.split(':').value(0);
    const bool wantsDisplay = name.isEmpty() || name == "xcb" || name.startsWith("wayland");
    const QString said =
        wantsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            //: Said when there is no display to open the window on.
            ? quendrix::terminalText(QT_TRANSLATE_NOOP("CommandLine",
                                                       "quendrix: Kein Bildschirm, auf dem sich das Fenster öffnen "
                                                       "ließe; in einer Desktop-Sitzung starten oder ohne Bildschirm "
                                                       "so: xvfb-run quendrix"))
            //: Said when Qt could not start the platform %1 it was asked for. The package names as they are.
            : quendrix::terminalText(QT_TRANSLATE_NOOP("CommandLine",
                                                       "quendrix: Qt konnte die Plattform \"%1\" nicht starten "
                                                       "(siehe oben); ohne -platform und QT_QPA_PLATFORM starten oder "
                                                       "das Paket des Plattform-Plugins installieren (qt6-qpa-plugins, "
                                                       "für Wayland qt6-wayland)"))
                  .arg(QString::fromLatin1(name.isEmpty() ? QByteArrayLiteral("xcb") : name));
    std::fprintf(stderr, "%s\n", said.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

#ifdef Q_OS_WASM
// In a browser each stretch of work holds the page's only thread, in which
// it can neither draw nor answer a key or a screen reader; on a slow machine
// the start in one stretch held it for a second and more. So the start goes
// in steps, a turn of the browser's event loop each: the program's static
// set-up with main(), Qt's logging rules, what Qt's start looks up first,
// Qt itself, the application's settings part by part, the window's faces one
// by one, a control of each kind made on the side, the window, its controls
// described for the page and painted on the side a few at a time, and its
// first picture. main() returns at once; the application and the window live
// as long as the page, and Qt's event loop runs in the browser's without
// exec().
struct Arguments {
    int argc = 0;
    std::vector<QByteArray> texts; // main()'s own are gone once it returns
    std::vector<char *> argv;
};

void startInSteps(int argc, char *argv[])
{
    static Arguments arguments;
    arguments.texts.assign(argv, argv + argc);
    for (QByteArray &text : arguments.texts)
        arguments.argv.push_back(text.data());
    arguments.argv.push_back(nullptr);
    arguments.argc = argc;
    static quendrix::TForm1 *form = nullptr;
    using namespace quendrix::web;
    inTurns({warmLogging, warmPlatformLookup, [] { new QApplication(arguments.argc, arguments.argv.data()); },
             [] {
                 std::vector<Step> setUp =
                     quendrix::applicationSetUp(quendrix::requestedLanguage(arguments.argc, arguments.argv.data()));
                 setUp.push_back([] {
                     quendrix::useRequestedContrast(quendrix::asksHighContrast(arguments.argc, arguments.argv.data()));
                 });
                 inTurns(setUp);
             },
             [] { inTurns(loadingFaces()); }, [] { inTurns(warmingControls()); },
             [] {
                 form = new quendrix::TForm1;
                 form->addSecondLanguage(quendrix::secondLanguage(arguments.argc, arguments.argv.data()));
             },
             [] {
                 if (auto *mirror = form->findChild<PageMirror *>())
                     inTurns(mirror->describingAhead());
             },
             [] { warmPainting(form, [] { showPaintedOnce(form); }); }});
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    reopenClosedStandardDescriptors();
    if (const auto status = quendrix::handleCommandLine(argc, argv))
        return *status;
    platform = quendrix::requestedPlatform(argc, argv);
    qtHandler = qInstallMessageHandler(onMessage);
#ifdef Q_OS_WASM
    startInSteps(argc, argv);
    return 0;
#else
    quendrix::FontsAhead fonts;
    QApplication app(argc, argv);
    fonts.join();
    quendrix::initApplication(quendrix::requestedLanguage(argc, argv));
    quendrix::useRequestedContrast(quendrix::asksHighContrast(argc, argv));
    quendrix::TForm1 form;
    form.addSecondLanguage(quendrix::secondLanguage(argc, argv));
    form.show();
    return app.exec();
#endif
}
