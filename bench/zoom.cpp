// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long one zoom step takes: from Ctrl+Plus (or Ctrl+0) to the window
// repainted at its new size, for every step up and back to 100 %. Target:
// within one frame at 60 Hz, 16 ms.
//   QT_QPA_PLATFORM=offscreen:configfile=tests/offscreen-4k.json quendrix-zoom-bench [ROUNDS=20]
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>

#include "desktop/zoom.h"
#include "form/tform1.h"
#include "start/app.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quendrix::initApplication();
    const int rounds = app.arguments().value(1, "20").toInt();
    quendrix::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;

    // Milliseconds of each step, by the step it arrives at.
    // For comparison, a repaint of the window alone at the same size.
    std::map<int, std::vector<double>> times, repaints;
    auto timed = [&](Qt::Key key) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&form, key, Qt::ControlModifier);
        // Whatever the step left for later (resizes, updates), then the paint.
        QCoreApplication::processEvents();
        form.repaint();
        times[form.zoomStep()].push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        form.repaint();
        repaints[form.zoomStep()].push_back(clock.nsecsElapsed() / 1e6);
    };
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 1; i < quendrix::kZoomSteps.size(); ++i)
            timed(Qt::Key_Plus);
        timed(Qt::Key_0);
    }
    for (auto &[step, ms] : times) {
        std::sort(ms.begin(), ms.end());
        auto &paint = repaints[step];
        std::sort(paint.begin(), paint.end());
        std::printf("to %3.0f %%: median %5.2f ms, worst %5.2f ms (%zu steps); a repaint alone %5.2f ms\n",
                    quendrix::kZoomSteps[step] * 100, ms[ms.size() / 2], ms.back(), ms.size(), paint[paint.size() / 2]);
    }
    return 0;
}
