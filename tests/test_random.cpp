// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random user sessions on the real window, checked against the model after
// every action. QUENDRIX_SEED and QUENDRIX_ACTIONS override the defaults.
#include "testmain.h"
#include "windowdriver.h"

// Drives a real window and a plain model with the same textual actions, such as "click A0", and
// compares the two. A short scripted path checks the model first; then one long session draws its
// actions from a seeded generator. Driver, model and history advance together, one action at a
// time, so the first difference belongs to the action just done.
class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void modelSeesAReset();
    void sessionsAgreeWithTheModel();
};

// The model itself, on a short known path, before trusting it with chance.
void TestRandom::modelSeesAReset()
{
    const QStringList actions{"click A0",       "click A3",        "click Ops3",      "key Space on B3",
                              "click Shift:up", "click Shift:up",  "click Shift3",    "click BCheck",
                              "click Feedback", "key Up on Shift", "click resButton", "key Space on Ops0"};
    WindowModel model;
    for (const QString &a : actions)
        model.apply(a);
    // resButton has already put A, B and C back to 0, so this 255 comes from the last action,
    // Space on Ops0.
    QCOMPARE(int(model.c), 255);
    QVERIFY(model.letterN);
    QVERIFY(model.note);
    // The same list must also leave window and model agreeing; an empty result means no
    // difference.
    QVERIFY(WindowDriver::replay(actions).isEmpty());
}

void TestRandom::sessionsAgreeWithTheModel()
{
    const quint64 seed =
        qEnvironmentVariableIsSet("QUENDRIX_SEED") ? qEnvironmentVariable("QUENDRIX_SEED").toULongLong() : 20261215;
    const int count =
        qEnvironmentVariableIsSet("QUENDRIX_ACTIONS") ? qEnvironmentVariableIntValue("QUENDRIX_ACTIONS") : 10000;
    QRandomGenerator rng(seed);
    WindowDriver driver;
    WindowModel model;
    QStringList done;
    for (int i = 0; i < count; ++i) {
        const QString action = driver.randomAction(rng);
        driver.perform(action);
        model.apply(action);
        // Recorded before the comparison, so that shrink() also gets the action that caused the
        // difference.
        done << action;
        const QStringList diffs = driver.differences(model);
        if (diffs.isEmpty())
            continue;
        const QStringList shortest = WindowDriver::shrink(done);
        qWarning("seed %llu: after %d actions the window disagrees with the model:\n  %s\n"
                 "shortest sequence that still fails (%lld actions):\n  %s",
                 seed, i + 1, qPrintable(diffs.join("\n  ")), qlonglong(shortest.size()),
                 qPrintable(shortest.join("\n  ")));
        // QFAIL returns from the function, so the report has to be printed before it.
        QFAIL("divergence");
    }
    qInfo("seed %llu: %d actions, 0 divergences", seed, count);
}

QUENDRIX_TEST_MAIN(TestRandom)
#include "test_random.moc"
