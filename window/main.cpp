// Quendrix: a teaching window for 8-bit binary numbers and bitwise operations.
//
// Where things live:
//   core/    the register values and everything they do (cells -> A and B,
//            the four logical operations into C, the shifts into B, reset).
//            No GUI: it reaches the window only through core/controls.h.
//   window/  the form TForm1, built from the table in formlayout.cpp, which
//            binds each control's event to the logic; the small widgets Qt
//            lacks (BevelPanel, HeaderPanel, UpDown); screen-reader names
//            (accessibility.cpp), the focus mark (focusstyle.cpp); and this
//            entry point.
//   tests/   one Qt Test executable per area, run by CTest offscreen.
//   bench/   start-up, soak and paste measurements, the strace session.
//   data/    desktop entry, icon, AppStream data, manual page (cmake --install).

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "tform1.h"

namespace {

// Messages Qt gives while the application object is being built. Without a
// display they are a burst of plugin diagnostics ending in a fatal error and a
// core dump; the user gets one plain line instead.
QStringList startupMessages;

void collectStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        startupMessages << message;
        return;
    }
    std::fprintf(stderr, "quendrix: cannot open a display; start it in a desktop session, "
                         "or headless with: xvfb-run quendrix\n");
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(collectStartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString &message : std::as_const(startupMessages))
        qWarning("%s", qPrintable(message));

    quendrix::TForm1 form;
    form.show();
    return app.exec();
}
