// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation zoom: Ctrl with +, -, 0 and the wheel step the whole
// window through 50 % to 300 %, drawn anew from the design's numbers, as far
// as the screen allows. Run on a 4K screen, a 1280 x 1024 projector and a
// 640 x 480 screen, where the window starts below 100 %.
#include <QAccessible>
#include <QElapsedTimer>
#include <QShortcut>
#include <QWheelEvent>

#include "design/formlayout.h"
#include "desktop/zoom.h"
#include "formfixture.h"
#include "testmain.h"

using quendrix::kZoomSteps;

namespace {

// The whole window at `zoom`: the design's client zoomed, in the frame the
// platform draws, which keeps its size.
QSize outerAt(const FormFixture &f, double zoom)
{
    const QSize frame = f.form->frameGeometry().size() - f.form->geometry().size();
    return (QSizeF(quendrix::kWindowOuterSize - frame) * zoom).toSize() + frame;
}

// A control of the design at `zoom`: each edge rounded on its own, so that
// neighbours that touch in the design still touch.
QRect edges(QRect design, double zoom)
{
    auto at = [zoom](int x) { return int(std::lround(x * zoom)); };
    return QRect(QPoint(at(design.left()), at(design.top())),
                 QPoint(at(design.left() + design.width()) - 1, at(design.top() + design.height()) - 1));
}

// The largest step at which the whole window fits on the screen.
int limitStep(const FormFixture &f)
{
    int limit = 0; // the smallest step is always offered
    const QSize area = f.form->screen()->availableGeometry().size();
    for (int step = 1; step < int(kZoomSteps.size()); ++step) {
        const QSize outer = outerAt(f, kZoomSteps[step]);
        if (outer.width() <= area.width() && outer.height() <= area.height())
            limit = step;
    }
    return limit;
}

// The step the window should start at: the largest up to 100 % at which the
// whole window fits on the screen.
int startOf(const FormFixture &f)
{
    const QSize area = f.form->screen()->availableGeometry().size();
    for (int step = quendrix::kDesignStep; step > 0; --step) {
        const QSize outer = outerAt(f, kZoomSteps[step]);
        if (outer.width() <= area.width() && outer.height() <= area.height())
            return step;
    }
    return 0;
}

QString percent(int step)
{
    return QStringLiteral("%1 %").arg(std::lround(kZoomSteps[step] * 100));
}

void pressZoomKey(const FormFixture &f, Qt::Key key, Qt::KeyboardModifiers extra = {})
{
    QTest::keyClick(f.form.get(), key, Qt::ControlModifier | extra);
}

QString spoken(const FormFixture &f)
{
    QWidget *notice = f.form->findChild<QWidget *>("quendrixNotice");
    return notice ? QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name) : QString();
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture = std::make_unique<FormFixture>();
        QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    }
    void cleanup() { fixture.reset(); }

    void steps_data();
    void steps();
    void keys_data();
    void keys();
    void wheel();
    void limits();
    void startAndBack();
    void keepsItsPlace_data();
    void keepsItsPlace();
    void sameWindowAtEveryZoom();

private:
    std::unique_ptr<FormFixture> fixture;
};

void TestZoom::steps_data()
{
    QTest::addColumn<int>("step");
    for (int step = 0; step < int(kZoomSteps.size()); ++step)
        QTest::addRow("%d %%", int(kZoomSteps[step] * 100)) << step;
}

// At every step the window, the controls and their faces are the design's
// times the zoom, and a click at a cell's zoomed centre reaches that cell.
void TestZoom::steps()
{
    QFETCH(int, step);
    if (!fixture->form->zoomStepFits(step))
        QSKIP("this step does not fit on this screen");
    QVERIFY(fixture->form->setZoomStep(step));
    const double z = kZoomSteps[step];

    QCOMPARE(fixture->form->frameGeometry().size(), outerAt(*fixture, z));
    // Every control lies whole inside the client.
    for (QWidget *w : fixture->form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !w->objectName().startsWith("quendrix"))
            QVERIFY2(fixture->form->rect().contains(w->geometry()), qPrintable(w->objectName() + " is cut off"));
    QCOMPARE(fixture->get("Panel1")->geometry(), edges(QRect(24, 120, 641, 57), z));
    QCOMPARE(fixture->get("A7")->geometry(), edges(QRect(88, 8, 41, 41), z));
    QCOMPARE(fixture->get("Ops2")->geometry(), edges(QRect(120, 60, 17, 17), z));
    QCOMPARE(fixture->get("A7")->font().pixelSize(), std::lround(32 * z));
    QCOMPARE(fixture->get("Shift1")->font().pixelSize(), std::lround(13 * z));
    QCOMPARE(fixture->get("Info")->font().pixelSize(), std::lround(11 * z));
    QCOMPARE(fixture->form->font().pixelSize(), std::lround(11 * z));
    // The focus ring of a bare radio button grows with the rest.
    auto *radio = fixture->get("Ops2");
    radio->setFocus(Qt::TabFocusReason);
    auto *ring = fixture->form->findChild<QWidget *>("quendrixFocusRing");
    QVERIFY(ring && ring->isVisible());
    const int margin = quendrix::zoomed(3, z);
    QCOMPARE(
        QRect(ring->mapTo(fixture->form.get(), QPoint()), ring->size()),
        QRect(radio->mapTo(fixture->form.get(), QPoint()), radio->size()).adjusted(-margin, -margin, margin, margin));

    // Where the design puts the centre of A3, at this zoom.
    const QPoint centre = (QPointF(24 + 88 + 48 * 4 + 20.5, 120 + 8 + 20.5) * z).toPoint();
    QTest::mouseClick(fixture->form->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(fixture->caption("A3"), "1");
    QCOMPARE(fixture->caption("ALabel"), "8");
}

void TestZoom::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("direction");
    QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << 0 << +1;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << 0 << +1;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << +1;
    QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << 0 << -1;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << -1;
}

// Each key moves one step from the middle, and a screen reader hears it.
void TestZoom::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, direction);
    const int above = quendrix::kDesignStep + 1;
    if (limitStep(*fixture) < above + 1)
        QSKIP("the screen is too small for two steps");
    QVERIFY(fixture->form->setZoomStep(above));
    pressZoomKey(*fixture, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture->form->zoomStep(), above + direction);
    QCOMPARE(spoken(*fixture), QStringLiteral("Zoom %1 %").arg(std::lround(kZoomSteps[above + direction] * 100)));
    pressZoomKey(*fixture, Qt::Key_0);
    const int start = startOf(*fixture);
    QCOMPARE(fixture->form->zoomStep(), start);
    QCOMPARE(spoken(*fixture), (above + direction == start ? "Zoom bleibt " : "Zoom ") + percent(start));
}

// Ctrl and the wheel: a notch is a step; the wheel alone does nothing.
void TestZoom::wheel()
{
    if (limitStep(*fixture) <= quendrix::kDesignStep)
        QSKIP("the screen is too small to zoom");
    const int design = quendrix::kDesignStep;
    QWidget *over = fixture->get("B4");
    auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = over->rect().center();
        QWheelEvent event(at, over->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(over, &event);
    };
    turn(120, {});
    QCOMPARE(fixture->form->zoomStep(), design);
#ifdef Q_OS_WASM
    // A browser's notch can be less than 120 (Firefox's is 36): the first
    // turn after a pause is a step at once; the rest of it adds up.
    turn(36, Qt::ControlModifier);
    QCOMPARE(fixture->form->zoomStep(), design + 1);
    turn(36, Qt::ControlModifier);
    turn(36, Qt::ControlModifier);
    QCOMPARE(fixture->form->zoomStep(), design + 1);
    QElapsedTimer pause; // no timer fires in a browser's test: waited out here
    pause.start();
    while (pause.elapsed() < 400) {
    }
    turn(-36, Qt::ControlModifier);
    QCOMPARE(fixture->form->zoomStep(), design);
#else
    turn(60, Qt::ControlModifier);
    QCOMPARE(fixture->form->zoomStep(), design);
    turn(60, Qt::ControlModifier);
    QCOMPARE(fixture->form->zoomStep(), design + 1);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(fixture->form->zoomStep(), design);
#endif
}

// Below the smallest step and beyond the largest that fits, the keys do
// nothing, and say so.
void TestZoom::limits()
{
    for (int i = 0, start = fixture->form->zoomStep(); i < start; ++i)
        pressZoomKey(*fixture, Qt::Key_Minus);
    QCOMPARE(fixture->form->zoomStep(), 0);
    QCOMPARE(spoken(*fixture), "Zoom 50 %");
    pressZoomKey(*fixture, Qt::Key_Minus);
    QCOMPARE(fixture->form->zoomStep(), 0);
    QCOMPARE(spoken(*fixture), "Zoom bleibt 50 %: kleiner geht nicht");
    const int limit = limitStep(*fixture);
    for (int i = 0; i < int(kZoomSteps.size()) + 2; ++i)
        pressZoomKey(*fixture, Qt::Key_Plus);
    QCOMPARE(fixture->form->zoomStep(), limit);
    const QString largest = QString::number(std::lround(kZoomSteps[limit] * 100));
    QCOMPARE(spoken(*fixture), limit == int(kZoomSteps.size()) - 1
                                   ? "Zoom bleibt " + largest + " %: größer geht nicht"
                                   : "Zoom bleibt " + largest + " %: größer passt nicht auf diesen Bildschirm");
    QVERIFY(!fixture->form->setZoomStep(limit + 1));
    // The window stays inside the work area.
    QVERIFY(fixture->form->screen()->availableGeometry().contains(fixture->form->frameGeometry()));
}

// The window starts at the largest step up to 100 % that fits its screen
// (QUENDRIX_EXPECTED_START names it where a run knows its screen), and
// Ctrl+0 brings it back there from a step below, and says so.
void TestZoom::startAndBack()
{
    const int start = startOf(*fixture);
    if (const QByteArray expected = qgetenv("QUENDRIX_EXPECTED_START"); !expected.isEmpty())
        QCOMPARE(percent(start), QString::fromLatin1(expected) + " %");
    QCOMPARE(fixture->form->zoomStep(), start);
    QCOMPARE(fixture->form->frameGeometry().size(), outerAt(*fixture, kZoomSteps[start]));
    if (start == 0)
        QSKIP("the window starts at the smallest step");
    pressZoomKey(*fixture, Qt::Key_Minus);
    QCOMPARE(fixture->form->zoomStep(), start - 1);
    pressZoomKey(*fixture, Qt::Key_0);
    QCOMPARE(fixture->form->zoomStep(), start);
    QCOMPARE(spoken(*fixture), "Zoom " + percent(start));
    QCOMPARE(fixture->form->frameGeometry().size(), outerAt(*fixture, kZoomSteps[start]));
}

void TestZoom::keepsItsPlace_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("a step up") << +1;
    QTest::newRow("a step down") << -1;
}

// Put somewhere by the user, the window zooms from where it stands: its
// top-left corner stays while the window fits there.
void TestZoom::keepsItsPlace()
{
    QFETCH(int, direction);
    const int start = fixture->form->zoomStep();
    if (!fixture->form->zoomStepFits(start + direction) || start + direction < 0)
        QSKIP("no such step on this screen");
    const QRect area = fixture->form->screen()->availableGeometry();
    const QPoint put = area.topLeft() + QPoint(7, 5);
    fixture->form->move(put);
    QTRY_COMPARE(fixture->form->frameGeometry().topLeft(), put);
    const QSize next = outerAt(*fixture, kZoomSteps[start + direction]);
    if (!area.contains(QRect(put, next)))
        QSKIP("the next step does not fit where the window stands");
    pressZoomKey(*fixture, direction > 0 ? Qt::Key_Plus : Qt::Key_Minus);
    QCOMPARE(fixture->form->zoomStep(), start + direction);
    QCOMPARE(fixture->form->frameGeometry(), QRect(put, next));
    pressZoomKey(*fixture, direction > 0 ? Qt::Key_Minus : Qt::Key_Plus);
    QCOMPARE(fixture->form->frameGeometry(), QRect(put, outerAt(*fixture, kZoomSteps[start])));
}

// At any zoom the same clicks give the same window: captions, states, the
// tab chain.
void TestZoom::sameWindowAtEveryZoom()
{
    const QStringList clicks{"A0", "A5", "B1", "Ops3", "Shift3", "CCheck", "Feedback"};
    FormFixture plain;
    plain.clickAll(clicks);
    const int limit = limitStep(*fixture);
    for (int step = 0; step <= limit; ++step) {
        if (step == quendrix::kDesignStep)
            continue;
        FormFixture zoomed;
        QVERIFY(zoomed.form->setZoomStep(step));
        // Clicks through the window at each control's centre, as a user would.
        for (const QString &name : clicks) {
            QWidget *w = zoomed.get(name);
            QTest::mouseClick(zoomed.form->windowHandle(), Qt::LeftButton, {},
                              w->mapTo(zoomed.form.get(), w->rect().center()));
        }
        QCOMPARE(zoomed.state(), plain.state());
        QCOMPARE(QAccessible::queryAccessibleInterface(zoomed.get("A5"))->text(QAccessible::Name),
                 "A, Position 5, Stellenwert 32: 1");
    }
}

QUENDRIX_TEST_MAIN(TestZoom)
#include "test_zoom.moc"
