// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Reset" on the real window: back to the start, except for the note.
#include <QTextEdit>

#include "formfixture.h"
#include "testmain.h"
#include "widgets/updown.h"

using quendrix::UpDown;

// Clicks the window away from its start, presses Reset and compares what it shows with what it
// showed before. Registers, chosen operation and shift count must go back, while the note keeps
// its text and stays open or closed. A fresh fixture is built for each test row and dropped after
// it, so no row inherits another's clicks.
class TestReset : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<FormFixture>(); }
    void cleanup() { fixture.reset(); }

    void resetRestoresStart_data();
    void resetRestoresStart();
    void shiftCountStartsAgain();
    void noteKeepsItsState_data();
    void noteKeepsItsState();
    void groupStaysExclusive();

private:
    std::unique_ptr<FormFixture> fixture;
};

void TestReset::resetRestoresStart_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("start state") << QStringList{};
    QTest::newRow("not A with A = 0") << QStringList{"Ops0"};
    // A = 129 and B = 8 at first; Shift2 with n = 0 then makes B = not 1 = 254, and C = 129 xor
    // 254 = 127.
    QTest::newRow("all registers set") << QStringList{"A0", "A7", "B3", "Ops3", "Shift2"};
    QTest::newRow("all boxes unchecked") << QStringList{"ACheck", "BCheck", "CCheck"};
    QTest::newRow("C hidden with and") << QStringList{"A1", "B1", "Ops2", "CCheck"};
}

// Whatever happened before, the window afterwards shows exactly what it
// showed at start.
void TestReset::resetRestoresStart()
{
    QFETCH(QStringList, clicks);
    const QStringList start = fixture->state();
    fixture->clickAll(clicks);
    // Without this, a row whose clicks did nothing would pass unnoticed. The start row has no
    // clicks, so nothing can differ there.
    if (!clicks.isEmpty())
        QVERIFY(fixture->state() != start);
    fixture->click("resButton");
    QCOMPARE(fixture->state(), start);
    const auto &regs = fixture->form->logic().registers();
    QCOMPARE(regs.AValue + regs.BValue + regs.CValue + regs.ShiftN, 0);
    // Clicking the chosen operation again does not uncheck it, so Reset has to empty the group
    // itself.
    for (const char *op : {"Ops0", "Ops1", "Ops2", "Ops3"})
        QVERIFY(!fixture->checked(op));
}

void TestReset::shiftCountStartsAgain()
{
    auto *upDown = fixture->get<UpDown>("Shift");
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(upDown, Qt::LeftButton, {}, upDown->arrowRect(UpDown::Button::Up).center());
    QCOMPARE(fixture->caption("Shift1"), "B = 1 shl 5");
    fixture->click("resButton");
    QCOMPARE(upDown->position(), 0);
    QCOMPARE(fixture->caption("Shift1"), "B = 1 shl n");
    QCOMPARE(fixture->caption("Shift2"), "B = not (1 shl n)");
    // n counts as 0 although the caption shows the letter: 1 shl 0 = 1.
    fixture->click("Shift1");
    QCOMPARE(fixture->caption("BLabel"), "1");
    // Down at 0 still does nothing; up gives 1 again.
    QTest::mouseClick(upDown, Qt::LeftButton, {}, upDown->arrowRect(UpDown::Button::Down).center());
    QCOMPARE(fixture->caption("Shift3"), "B = A shl n");
    QTest::mouseClick(upDown, Qt::LeftButton, {}, upDown->arrowRect(UpDown::Button::Up).center());
    QCOMPARE(fixture->caption("Shift3"), "B = A shl 1");
}

void TestReset::noteKeepsItsState_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("open") << true;
    QTest::newRow("closed") << false;
}

void TestReset::noteKeepsItsState()
{
    QFETCH(bool, open);
    if (open)
        fixture->click("Feedback");
    auto *note = fixture->get<QTextEdit>("Info");
    // Appended directly, not typed, so the closed note gets its text as well.
    note->append("Notiz der Lehrerin");
    const QString text = note->toPlainText();
    fixture->clickAll({"BCheck", "resButton"});
    QCOMPARE(fixture->shown("Info"), open);
    QCOMPARE(fixture->shown("ok"), open);
    QCOMPARE(note->toPlainText(), text);
    QVERIFY(fixture->shown("Panel3"));
}

void TestReset::groupStaysExclusive()
{
    // Ops1 is chosen and then cleared by Reset, so the second round shows that the emptied group
    // takes a new choice.
    fixture->clickAll({"A2", "A3", "B1", "B3", "Ops1", "resButton"});
    fixture->clickAll({"A2", "A3", "B1", "B3", "Ops2"});
    // A = 4 + 8 = 12 and B = 2 + 8 = 10, so 12 and 10 = 8; with Ops3 it is 12 xor 10 = 6.
    QCOMPARE(fixture->caption("CLabel"), "8");
    fixture->click("Ops3");
    QCOMPARE(fixture->caption("CLabel"), "6");
    QVERIFY(!fixture->checked("Ops2"));
    QVERIFY(fixture->checked("Ops3"));
    // The user still cannot uncheck the chosen one by clicking it again.
    fixture->click("Ops3");
    QVERIFY(fixture->checked("Ops3"));
    QCOMPARE(fixture->caption("CLabel"), "6");
}

QUENDRIX_TEST_MAIN(TestReset)
#include "test_reset.moc"
