// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size and place a window keeps against a window manager's late answers,
// and what a user does with the frame: on a bare X server, where the test
// plays the window manager, handing Qt its answers as the platform hands
// them, at the times a busy one gives them.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "desktop/sizekeeper.h"
#include "testmain.h"

namespace {

// What the window manager tells, `afterMs` after the one before: the window
// moved by `offset` and grown by `grown` (wider, taller) from where and how
// large the window asked to be.
struct Answer {
    int afterMs;
    QPoint offset;
    QPoint grown;
};
using Answers = QList<Answer>;

const QRect kAsked(100, 80, 486, 371);

} // namespace

Q_DECLARE_METATYPE(Answers)

class TestSizeKeeper : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void TestSizeKeeper::answers_data()
{
    QTest::addColumn<Answers>("told");
    QTest::addColumn<QRect>("kept");
    const QRect asked = kAsked;
    QTest::newRow("a late size is set back") << Answers{{10, {}, {0, 11}}} << asked;
    QTest::newRow("a late place is asked again") << Answers{{10, {0, -7}, {}}} << asked;
    // A window manager re-fitting the window to its new size hints before
    // it comes to the request (openbox, busy): the size is set back, and a
    // place told later with another late size is asked again with the size
    // asked for, not the late one.
    QTest::newRow("a late place with a late size") << Answers{{10, {}, {0, 11}}, {200, {-1, -7}, {-1, 11}}} << asked;
    // Long after the window asked, a change is the user's: it stands.
    QTest::newRow("the user's resize stands") << Answers{{1500, {}, {40, 30}}} << asked.adjusted(0, 0, 40, 30);
    QTest::newRow("the user's move stands") << Answers{{1500, {200, 50}, {}}} << asked.translated(200, 50);
}

void TestSizeKeeper::answers()
{
    QFETCH(Answers, told);
    QFETCH(QRect, kept);
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *keeper = new quendrix::SizeKeeper(&window);
    keeper->give(kAsked);
    // The X server's own answer to the request, before the window manager's.
    QTRY_COMPARE(window.windowHandle()->geometry(), kAsked);
    for (const Answer &answer : told) {
        QTest::qWait(answer.afterMs);
        const QRect geometry(kAsked.topLeft() + answer.offset,
                             kAsked.size() + QSize(answer.grown.x(), answer.grown.y()));
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window.windowHandle(),
                                                                                                  geometry);
    }
    // Set back within a tenth of a second of the answer it follows.
    QTest::qWait(400);
    QCOMPARE(window.geometry(), kept);
}

QUENDRIX_TEST_MAIN(TestSizeKeeper)
#include "test_sizekeeper.moc"
