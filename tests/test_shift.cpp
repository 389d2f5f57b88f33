// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shift panel on the real window: the up-down chooses n, the captions show
// it, and the four buttons write into B (and so into C).
#include <QSignalSpy>
#include <QStyle>

#include "formfixture.h"
#include "testmain.h"
#include "widgets/updown.h"

using quendrix::UpDown;

namespace {

// Presses one arrow of the up-down with the mouse, `times` times.
void pressArrow(const FormFixture &f, UpDown::Button button, int times = 1)
{
    // A press lands in the middle of the arrow's rectangle, so the widget itself must work out
    // which arrow was hit. With times at 0 nothing is sent, which the rows of shifts_data with n =
    // 0 rely on.
    auto *upDown = f.get<UpDown>("Shift");
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(upDown, Qt::LeftButton, {}, upDown->arrowRect(button).center());
}

// Read from the window at each call, in the same order as captionsWith, because the two lists are
// compared item by item.
QStringList shiftCaptions(const FormFixture &f)
{
    return {f.caption("Shift1"), f.caption("Shift2"), f.caption("Shift3"), f.caption("Shift4")};
}

// Takes text and not a number, because the captions start out with the letter n and show a digit
// only after the first move.
QStringList captionsWith(const QString &n)
{
    return {"B = 1 shl " + n, "B = not (1 shl " + n + ")", "B = A shl " + n, "B = A shr " + n};
}

} // namespace

// Qt Test runs init and cleanup around each data row as well as each plain test, so every case
// starts on a new window with n at 0 and nothing chosen.
class TestShift : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<FormFixture>(); }
    void cleanup() { fixture.reset(); }

    void shifts_data();
    void shifts();
    void captionsFollowN();
    void arrowsStopAtTheEnds_data();
    void arrowsStopAtTheEnds();
    void settingFromCodeRaisesNothing();
    void keysMoveN();
    void heldArrowRepeats();

private:
    std::unique_ptr<FormFixture> fixture;
};

// One case a line, as the table reads.
// clang-format off
void TestShift::shifts_data()
{
    QTest::addColumn<QStringList>("before"); // clicks on cells and operations
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");

    // All eight bits set make A = 255.
    const QStringList all{"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7"};
    QTest::newRow("1 shl n at start") << QStringList{} << 0 << "Shift1" << "1" << "0";
    // 1 shl 0 is 1, and its complement within eight bits is 254. C stays 0 in the rows that choose
    // no operation.
    QTest::newRow("not (1 shl n) at start") << QStringList{} << 0 << "Shift2" << "254" << "0";
    QTest::newRow("A shl n at start copies A") << QStringList{"A0", "A5"} << 0 << "Shift3" << "33" << "0";
    QTest::newRow("A shr n at start copies A") << QStringList{"A0", "A5"} << 0 << "Shift4" << "33" << "0";
    // 255 shl 7 is 32640; only the low eight bits are kept, which leaves 128.
    QTest::newRow("255 shl 7") << all << 7 << "Shift3" << "128" << "0";
    QTest::newRow("255 shr 7") << all << 7 << "Shift4" << "1" << "0";
    // A is 128 + 1 = 129. Doubled it is 258, and without the ninth bit 2 is left.
    QTest::newRow("129 shl 1 loses bit 7") << QStringList{"A0", "A7"} << 1 << "Shift3" << "2" << "0";
    QTest::newRow("129 shr 1") << QStringList{"A0", "A7"} << 1 << "Shift4" << "64" << "0";
    QTest::newRow("1 shl 7") << QStringList{} << 7 << "Shift1" << "128" << "0";
    QTest::newRow("not (1 shl 7)") << QStringList{} << 7 << "Shift2" << "127" << "0";
    // A = 1 with "or" chosen: B becomes 1 shl 3 = 8, so C must be recomputed to 1 or 8 = 9.
    QTest::newRow("or follows the new B") << QStringList{"A0", "Ops1"} << 3 << "Shift1" << "8" << "9";
    // A = 3, so B = 3 shl 2 = 12, and 3 xor 12 = 15.
    QTest::newRow("xor follows a shifted A") << QStringList{"A0", "A1", "Ops3"} << 2 << "Shift3" << "12" << "15";
    // B starts at 128 + 64 = 192. The result 4 shows that the old bits are replaced; merged with
    // them it would be 196. C = 4 and 4 = 4.
    QTest::newRow("shift overwrites B") << QStringList{"B7", "B6", "Ops2", "A2"} << 2 << "Shift1" << "4" << "4";
}
// clang-format on

void TestShift::shifts()
{
    QFETCH(QStringList, before);
    QFETCH(int, n);
    QFETCH(QString, button);
    QFETCH(QString, b);
    QFETCH(QString, c);

    fixture->clickAll(before);
    // Taken after the preparing clicks and before the shift, so the last check sees a change made
    // by the shift alone.
    const QString a = fixture->cells('A');
    pressArrow(*fixture, UpDown::Button::Up, n);
    fixture->click(button);

    QCOMPARE(fixture->caption("BLabel"), b);
    // The expected cells are derived from the decimal value: 8 gives "1000", padded on the left to
    // "00001000".
    QCOMPARE(fixture->cells('B'), QString::number(b.toInt(), 2).rightJustified(8, '0'));
    QCOMPARE(fixture->caption("CLabel"), c);
    QCOMPARE(fixture->cells('C'), QString::number(c.toInt(), 2).rightJustified(8, '0'));
    QCOMPARE(fixture->cells('A'), a); // A is never changed
}

void TestShift::captionsFollowN()
{
    QCOMPARE(shiftCaptions(*fixture), captionsWith("n"));
    pressArrow(*fixture, UpDown::Button::Down); // at 0: nothing moves, the letter stays
    QCOMPARE(shiftCaptions(*fixture), captionsWith("n"));
    pressArrow(*fixture, UpDown::Button::Up);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("1"));
    pressArrow(*fixture, UpDown::Button::Up, 4);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("5"));
    // Back at 0 the captions show the digit 0. The letter does not return once n has been moved.
    pressArrow(*fixture, UpDown::Button::Down, 5);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("0"));
    QCOMPARE(fixture->get<UpDown>("Shift")->position(), 0);
}

void TestShift::arrowsStopAtTheEnds_data()
{
    QTest::addColumn<int>("start"); // presses on Up before watching
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");

    QTest::newRow("down at 0") << 0 << int(UpDown::Button::Down) << 0;
    QTest::newRow("up at 7") << 7 << int(UpDown::Button::Up) << 7;
    // Seven presses reach the end and two more are ignored; wrapping round would have left n at 1.
    QTest::newRow("up past 7 does not wrap") << 9 << int(UpDown::Button::Up) << 7;
}

void TestShift::arrowsStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(int, button);
    QFETCH(int, expected);

    auto *upDown = fixture->get<UpDown>("Shift");
    pressArrow(*fixture, UpDown::Button::Up, start);
    // Created after the starting presses, so it counts only the one press at the end of the range.
    QSignalSpy clicks(upDown, &UpDown::clicked);
    const QStringList captions = shiftCaptions(*fixture);
    pressArrow(*fixture, UpDown::Button(button));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(upDown->position(), expected);
    QCOMPARE(shiftCaptions(*fixture), captions);
}

void TestShift::settingFromCodeRaisesNothing()
{
    auto *upDown = fixture->get<UpDown>("Shift");
    QSignalSpy clicks(upDown, &UpDown::clicked);
    // The position moves to 4 but no clicked signal is sent, and the captions, which follow that
    // signal, keep the letter.
    upDown->setPosition(4);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("n"));
    // The click comes after the move, with the arrow that made it.
    pressArrow(*fixture, UpDown::Button::Up);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().value<UpDown::Button>(), UpDown::Button::Up);
    // The step starts from the position set in code, 4, and not from the last one shown.
    QCOMPARE(shiftCaptions(*fixture), captionsWith("5"));
}

void TestShift::keysMoveN()
{
    auto *upDown = fixture->get<UpDown>("Shift");
    // A widget gets the keyboard focus only once its window is active, so this wait has to come
    // before setFocus.
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    upDown->setFocus();
    QTest::keyClick(upDown, Qt::Key_Down);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("n"));
    QTest::keyClick(upDown, Qt::Key_Up);
    QTest::keyClick(upDown, Qt::Key_Up);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("2"));
    QTest::keyClick(upDown, Qt::Key_Down);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("1"));
    QCOMPARE(upDown->position(), 1);
}

// Held down, an arrow repeats up to the end and then stops there: seven
// clicks in all, however long the button stays down after that.
void TestShift::heldArrowRepeats()
{
#ifdef Q_OS_WASM
    QSKIP("in a browser a test cannot wait for a timer: only the browser's own loop fires them");
#endif
    auto *upDown = fixture->get<UpDown>("Shift");
    QSignalSpy clicks(upDown, &UpDown::clicked);
    const QPoint up = upDown->arrowRect(UpDown::Button::Up).center();
    QTest::mousePress(upDown, Qt::LeftButton, {}, up);
    // The press itself makes the first step, before any repeat timer has fired.
    QCOMPARE(upDown->position(), 1);
    QTRY_COMPARE(clicks.count(), 7);
    const int rate = upDown->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, upDown);
    // Five repeat intervals leave time for a surplus click to arrive while the button is still
    // down.
    QTest::qWait(5 * rate);
    QCOMPARE(clicks.count(), 7);
    QCOMPARE(upDown->position(), 7);
    QTest::mouseRelease(upDown, Qt::LeftButton, {}, up);
    QCOMPARE(shiftCaptions(*fixture), captionsWith("7"));
}

QUENDRIX_TEST_MAIN(TestShift)
#include "test_shift.moc"
