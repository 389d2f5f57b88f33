// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/qtmessages.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "start/app.h"
#include "start/commandline.h"

namespace quendrix {

namespace {

// Passes Qt's messages on to the handler that stood before, and ends the program on a fatal one.
// handleQtMessages() keeps the platform asked for and that earlier handler in two file-wide
// variables, from which onMessage() later works. It has to be called before the QApplication is
// made, for a failure there to be explained.
QByteArray platform;
QtMessageHandler qtHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt aborts once a handler returns from a fatal message, so that case prints the message
    // itself and never returns.
    if (type != QtFatalMsg) {
        if (!quendrix::isChosenNotice(message))
            qtHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    // Options after a colon are cut off: "name:options" gives "name", and an empty platform gives
    // an empty name.
    const QByteArray name = platform.split(':').value(0);
    // "wayland-egl" counts as wanting a display, "offscreen" does not and gets the second text
    // even with neither variable set.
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
    // Ends at once, without destructors or exit handlers, hence the flush by hand before it.
    std::_Exit(1);
}

} // namespace

void handleQtMessages(const QByteArray &asked)
{
    platform = asked;
    qtHandler = qInstallMessageHandler(onMessage);
}

} // namespace quendrix
