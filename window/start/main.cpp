// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Quendrix: a teaching window for 8-bit binary numbers and bitwise operations.
//
// Where things live: the README's layout table is the one map of the code.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WASM
#include "start/pagestart.h"
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

#include "form/tform1.h"
#include "start/app.h"
#include "start/commandline.h"
#include "start/fontsahead.h"
#include "start/qtmessages.h"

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

} // namespace

int main(int argc, char *argv[])
{
    reopenClosedStandardDescriptors();
    if (const auto status = quendrix::handleCommandLine(argc, argv))
        return *status;
    quendrix::handleQtMessages(quendrix::requestedPlatform(argc, argv));
#ifdef Q_OS_WASM
    quendrix::startInSteps(argc, argv);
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
