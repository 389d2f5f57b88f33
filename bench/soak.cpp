// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: a long random session on the real window (offscreen), checked against
// the model after every action. Reports actions per second and peak memory
// after a warm-up and at the end; fails if memory grew by more than 1 MiB.
//   QT_QPA_PLATFORM=offscreen quendrix-soak [ACTIONS=1000000] [SEED]
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

#include "start/app.h"
#include "windowdriver.h"

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quendrix::initApplication();
    const QStringList args = app.arguments();
    const long total = args.value(1, "1000000").toLong();
    const quint64 seed = args.value(2, "1").toULongLong();
    const long warmUp = std::min(total / 10, 10000L);

    QRandomGenerator rng(seed);
    WindowDriver driver;
    WindowModel model;
    long startPeak = 0;
    QElapsedTimer clock;
    for (long i = 0; i < total; ++i) {
        if (i == warmUp) {
            startPeak = peakKiB();
            clock.start();
        }
        const QString action = driver.randomAction(rng);
        driver.perform(action);
        model.apply(action);
        if (const QStringList diffs = driver.differences(model); !diffs.isEmpty()) {
            std::printf("seed %llu: divergence after %ld actions (%s):\n  %s\n", seed, i + 1, qPrintable(action),
                        qPrintable(diffs.join("\n  ")));
            return 1;
        }
        if (i % 1000 == 0)
            app.processEvents(); // let the window repaint as it would between user actions
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    const long endPeak = peakKiB();
    std::printf("actions: %ld (seed %llu), divergences: 0\n", total, seed);
    std::printf("rate: %.0f actions/s\n", (total - warmUp) / seconds);
    std::printf("peak memory: %ld KiB after %ld warm-up actions, %ld KiB at the end (+%ld KiB)\n", startPeak, warmUp,
                endPeak, endPeak - startPeak);
    return endPeak - startPeak > 1024 ? 1 : 0;
}
