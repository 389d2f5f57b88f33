// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of every window test: Qt Test's own for widgets, plus the
// application set-up the program itself does, in German or in the language
// QUENDRIX_TEST_LANGUAGE names (a test's own setting; the program reads no
// such thing).
#pragma once

#include <QApplication>
#include <QTest>

#include "start/app.h"

#define QUENDRIX_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        quendrix::initApplication(qEnvironmentVariable("QUENDRIX_TEST_LANGUAGE", "de").toStdString());                 \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
