// Quendrix: a teaching window for 8-bit binary numbers and bitwise operations.
//
// Where things live (the README's layout table says the same):
//   core/    the register values and everything they do (cells -> A and B,
//            the four logical operations into C, the shifts into B, reset).
//            No GUI: it reaches the window only through core/controls.h.
//   window/  top-down: main.cpp; app.cpp, the application-wide set-up;
//            tform1.cpp, the form: builds the controls from the table in
//            formlayout.cpp (controlfactory.cpp makes each one,
//            formgeometry.cpp places and sizes it), binds their events to the
//            logic and holds the window's own switches; widgetcontrols.cpp,
//            the logic's view of the widgets; accessibility.cpp, what a screen
//            reader hears; focusstyle.cpp, the focus mark; the widgets Qt
//            lacks (bevelpanel, headerpanel, updown, infonote); captiontext.cpp
//            and fonts.cpp, small helpers used throughout.
//   tests/   one Qt Test executable per area, run by CTest offscreen;
//            formfixture.h is how every test makes and reads the window.
//   bench/   start-up, soak and paste measurements, the strace session.
//   tools/   set-up, build, run and test scripts; the snapshot tool.
//   data/    desktop entry, icon, AppStream data, manual page (cmake --install).

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app.h"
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

    quendrix::initApplication();
    quendrix::TForm1 form;
    form.show();
    return app.exec();
}
