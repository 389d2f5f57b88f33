// Quendrix: a teaching window for 8-bit binary numbers and bitwise operations.
//
// Where things live:
//   core/    the register values and everything they do (cells -> A and B,
//            the four logical operations into C, the shifts into B, reset).
//            No GUI: it reaches the window only through core/controls.h.
//   window/  the form TForm1, built from the table in formlayout.cpp, which
//            binds each control's event to the logic; the small widgets Qt
//            lacks (BevelPanel, HeaderPanel, UpDown); and this entry point.
//   tests/   one Qt Test executable per area, run by CTest offscreen.
//   bench/   start-up and memory measurements.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "tform1.h"

namespace {

// Until the application object stands, a failure to reach a display is fatal
// inside Qt and would abort with a core dump. Say it plainly instead.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "quendrix: cannot open a display; start it from a desktop session, "
                     "or headless with: xvfb-run quendrix\n");
        std::_Exit(1);
    }
    if (!message.contains(QLatin1String("display")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    quendrix::TForm1 form;
    form.show();
    return app.exec();
}
