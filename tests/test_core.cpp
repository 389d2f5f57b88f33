// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register logic on its own, against an in-memory window: every action is
// a handler call, every check reads what the window would show.
#include <QTest>
#include <functional>

#include "captions.h"
#include "fakecontrols.h"
#include "registerlogic.h"

using quendrix::RegisterLogic;

namespace {

// Performs one action the way the window would: a cell or shift handler by
// name, "Ops<i>" chooses operation i (the group unchecks the others first),
// "n=<k>" moves the up-down to k and raises its click, "Reset" presses Reset.
void perform(FakeControls &window, RegisterLogic &logic, const QString &action)
{
    using H = void (RegisterLogic::*)();
    // Row strings name handlers by these keys, so a new cell or button needs an entry here before
    // a row can use it. The C cells have no entry, so an action such as "C0" is reported as
    // unknown. Being static, the map is built once and shared by later calls.
    static const std::map<QString, H> handlers = {
        {"A0", &RegisterLogic::A0Click},          {"A1", &RegisterLogic::A1Click},
        {"A2", &RegisterLogic::A2Click},          {"A3", &RegisterLogic::A3Click},
        {"A4", &RegisterLogic::A4Click},          {"A5", &RegisterLogic::A5Click},
        {"A6", &RegisterLogic::A6Click},          {"A7", &RegisterLogic::A7Click},
        {"B0", &RegisterLogic::B0Click},          {"B1", &RegisterLogic::B1Click},
        {"B2", &RegisterLogic::B2Click},          {"B3", &RegisterLogic::B3Click},
        {"B4", &RegisterLogic::B4Click},          {"B5", &RegisterLogic::B5Click},
        {"B6", &RegisterLogic::B6Click},          {"B7", &RegisterLogic::B7Click},
        {"Shift1", &RegisterLogic::Shift1Click},  {"Shift2", &RegisterLogic::Shift2Click},
        {"Shift3", &RegisterLogic::Shift3Click},  {"Shift4", &RegisterLogic::Shift4Click},
        {"Reset", &RegisterLogic::resButtonClick}};
    if (action.startsWith("Ops")) {
        // Writing all four flags keeps at most one operation checked: "Ops2" sets the flags to
        // false, false, true, false.
        for (int i = 0; i < 4; ++i)
            window.at("Ops" + std::to_string(i)).checked = action == QStringLiteral("Ops%1").arg(i);
        // This one handler serves all four operations, so the choice reaches the logic only
        // through the flags, which must be set before the call.
        logic.Ops0Click();
    } else if (action.startsWith("n=")) {
        // "n=7" leaves "7" after mid(2). ShiftClick takes no argument, so the position has to be
        // in the window before it runs.
        window.at("Shift").position = action.mid(2).toInt();
        logic.ShiftClick();
    } else {
        // A failed QVERIFY2 returns from perform alone, not from the test that called it, which is
        // why registers() asks currentTestFailed after each action. It also stops at() below from
        // throwing on a missing key.
        QVERIFY2(handlers.count(action), qPrintable("unknown action " + action));
        (logic.*handlers.at(action))();
    }
}

} // namespace

class TestCore : public QObject {
    Q_OBJECT
private slots:
    void registers_data();
    void registers();
    void noOperationKeepsC();
    void shiftCaptions();
    void resetRestoresStart();
    void unknownControlThrows();
};

// Each row holds a space-separated action list and the cells expected after the last action, bit 7
// first: A0 A1 A2 sets bits 0 to 2 and reads "00000111".
void TestCore::registers_data()
{
    // Names and types must match the QFETCH calls in registers(), and the order must match the
    // values streamed in by the row lambda.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");

    // SkipEmptyParts turns "" into an empty list, so the "start" row performs nothing. Without it
    // the list would hold one empty string, which perform rejects as unknown.
    auto row = [](const char *name, const char *actions, const char *a, const char *b, const char *c) {
        QTest::newRow(name) << QString(actions).split(' ', Qt::SkipEmptyParts) << a << b << c;
    };
    row("start", "", "00000000", "00000000", "00000000");
    row("A0 A1 A2 gives 7", "A0 A1 A2", "00000111", "00000000", "00000000");
    row("A7 alone gives 128", "A7", "10000000", "00000000", "00000000");
    row("all of A gives 255", "A0 A1 A2 A3 A4 A5 A6 A7", "11111111", "00000000", "00000000");
    row("double toggle restores", "B3 B5 B3", "00000000", "00100000", "00000000");
    row("A or B: 5 | 3 = 7", "Ops1 A0 A2 B0 B1", "00000101", "00000011", "00000111");
    row("A or B: 12 | 10 = 14", "A2 A3 B1 B3 Ops1", "00001100", "00001010", "00001110");
    row("A and B: 12 & 10 = 8", "A2 A3 B1 B3 Ops2", "00001100", "00001010", "00001000");
    row("A xor B: 12 ^ 10 = 6", "A2 A3 B1 B3 Ops3", "00001100", "00001010", "00000110");
    // The complement stays within eight bits: not 0 is 255 here, not -1.
    row("not A from the start is 255", "Ops0", "00000000", "00000000", "11111111");
    row("not A ignores changes of B", "Ops0 A0 B0 B7", "00000001", "10000001", "11111110");
    row("C follows A after choosing", "Ops3 A3", "00001000", "00000000", "00001000");
    // C goes from 14 to 8 with no cell clicked in between, so choosing an operation must recompute
    // by itself.
    row("switching operation recomputes", "A2 A3 B1 B3 Ops1 Ops2", "00001100", "00001010", "00001000");
    // A is 2, so C is 253 both times; a second choice must not switch the operation off.
    row("choosing the chosen again", "A1 Ops0 Ops0", "00000010", "00000000", "11111101");

    // Shifts into B; n starts at 0 and the captions show the letter n.
    row("1 shl n at start", "Shift1", "00000000", "00000001", "00000000");
    row("not (1 shl n) at start", "Shift2", "00000000", "11111110", "00000000");
    row("A shl n at start copies A", "A0 A6 Shift3", "01000001", "01000001", "00000000");
    row("A shr n at start copies A", "A0 A6 Shift4", "01000001", "01000001", "00000000");
    // 255 shl 7 is 32640, and only its low eight bits, 128, fit in B.
    row("255 shl 7 = 128", "A0 A1 A2 A3 A4 A5 A6 A7 n=7 Shift3", "11111111", "10000000", "00000000");
    row("255 shr 7 = 1", "A0 A1 A2 A3 A4 A5 A6 A7 n=7 Shift4", "11111111", "00000001", "00000000");
    // 129 shl 1 is 258; bit 8 is dropped and 2 remains.
    row("129 shl 1 loses bit 7", "A0 A7 n=1 Shift3", "10000001", "00000010", "00000000");
    row("129 shr 1 = 64", "A0 A7 n=1 Shift4", "10000001", "01000000", "00000000");
    row("1 shl 7 = 128", "n=7 Shift1", "00000000", "10000000", "00000000");
    row("not (1 shl 7) = 127", "n=7 Shift2", "00000000", "01111111", "00000000");
    // B becomes 3 shl 2 = 12, then C must follow without another click: 3 xor 12 = 15.
    row("shift feeds the chosen operation", "Ops3 A0 A1 n=2 Shift3", "00000011", "00001100", "00001111");
    row("shift 1 then or", "A0 Ops1 n=4 Shift1", "00000001", "00010000", "00010001");

    // Reset.
    row("reset with not A leaves C at 0", "Ops0 Reset", "00000000", "00000000", "00000000");
    row("reset clears all registers", "A0 A5 B2 Ops3 Reset", "00000000", "00000000", "00000000");
    // Had n stayed 5, B would be 32; 1 shows that Reset put n back to 0.
    row("1 shl n after reset from n=5", "n=5 Reset Shift1", "00000000", "00000001", "00000000");
    // Were "or" still chosen, C would be 2 | 2 = 2.
    row("no operation after reset", "A0 Ops1 Reset A1 B1", "00000010", "00000010", "00000000");
}

void TestCore::registers()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);

    FakeControls window;
    RegisterLogic logic(window);
    for (const QString &action : actions) {
        perform(window, logic, action);
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(QString::fromStdString(window.cells('A')), a);
    QCOMPARE(QString::fromStdString(window.cells('B')), b);
    QCOMPARE(QString::fromStdString(window.cells('C')), c);
    // The value labels and variables always agree with the cells.
    const auto &regs = logic.registers();
    const std::pair<char, int> values[] = {{'A', regs.AValue}, {'B', regs.BValue}, {'C', regs.CValue}};
    for (const auto &[reg, value] : values) {
        const QString cells = QString::fromStdString(window.cells(reg));
        // Cells are read as base 2, so "00000111" must equal a stored 7.
        QCOMPARE(value, cells.toInt(nullptr, 2));
        QCOMPARE(window.caption(quendrix::valueLabelName(reg)), std::to_string(value));
    }
}

void TestCore::noOperationKeepsC()
{
    // With nothing chosen C is not recomputed, but it is shown again.
    FakeControls window;
    RegisterLogic logic(window);
    perform(window, logic, "A0");
    perform(window, logic, "Ops0"); // C = 254
    // The flag is cleared without calling a handler, so C still holds 254 when the next action
    // arrives.
    window.at("Ops0").checked = false;
    // Planted text that only a redraw can replace, which tells showing C again apart from leaving
    // it alone.
    window.at("C5").caption = "stale";
    window.at("CLabel").caption = "stale";
    // A becomes 3, whose complement is 252; finding 254 below proves C was not recomputed.
    perform(window, logic, "A1");
    QCOMPARE(window.cells('C'), std::string("11111110"));
    QCOMPARE(window.caption("CLabel"), std::string("254"));
}

void TestCore::shiftCaptions()
{
    FakeControls window;
    RegisterLogic logic(window);
    // Reads the window afresh at each call, so one lambda serves every stage.
    auto captions = [&] {
        return QStringList{
            QString::fromStdString(window.caption("Shift1")), QString::fromStdString(window.caption("Shift2")),
            QString::fromStdString(window.caption("Shift3")), QString::fromStdString(window.caption("Shift4"))};
    };
    const QStringList withLetter{"B = 1 shl n", "B = not (1 shl n)", "B = A shl n", "B = A shr n"};
    QCOMPARE(captions(), withLetter);
    perform(window, logic, "n=1");
    QCOMPARE(captions(), (QStringList{"B = 1 shl 1", "B = not (1 shl 1)", "B = A shl 1", "B = A shr 1"}));
    // Going back to 0 shows the digit: the letter marks an up-down not used since the start or a
    // reset, not the value zero.
    perform(window, logic, "n=0");
    QCOMPARE(captions(), (QStringList{"B = 1 shl 0", "B = not (1 shl 0)", "B = A shl 0", "B = A shr 0"}));
    QCOMPARE(int(logic.registers().ShiftN), 0);
    perform(window, logic, "n=6");
    perform(window, logic, "Reset");
    QCOMPARE(captions(), withLetter);
    QCOMPARE(int(logic.registers().ShiftN), 0);
    QCOMPARE(window.position("Shift"), 0);
}

void TestCore::resetRestoresStart()
{
    FakeControls window;
    RegisterLogic logic(window);
    // Cells, operation and shift count are all moved off their start values, so a Reset that skips
    // one is noticed.
    for (const char *action : {"A0", "B7", "Ops2", "n=3"})
        perform(window, logic, action);
    for (const char *box : {"ACheck", "BCheck", "CCheck"})
        window.at(box).checked = false;
    for (const char *panel : {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6"})
        window.at(panel).visible = false;
    window.at("Info").visible = true;

    perform(window, logic, "Reset");

    // An untouched window is the reference, so a control added to FakeControls is compared without
    // editing this test.
    const FakeControls start;
    for (const auto &[name, control] : start.all()) {
        if (name == "Info")
            continue;
        const FakeControl &now = window.at(name);
        QVERIFY2(now.caption == control.caption && now.checked == control.checked && now.position == control.position &&
                     now.visible == control.visible,
                 name.c_str());
    }
    // Checked outright, since the comparison above would also pass if an operation were checked in
    // both windows.
    for (const char *op : {"Ops0", "Ops1", "Ops2", "Ops3"})
        QVERIFY(!window.checked(op));
    for (const char *panel : {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6"})
        QVERIFY(window.visible(panel));
    QVERIFY2(window.visible("Info"), "the note keeps its visibility");
    const auto &regs = logic.registers();
    // One sum stands for four checks, which holds as long as no register is negative.
    QCOMPARE(regs.AValue + regs.BValue + regs.CValue + regs.ShiftN, 0);
}

// The stand-in must catch a misspelt name as loudly as the real window does.
void TestCore::unknownControlThrows()
{
#ifdef Q_OS_WASM
    QSKIP("the browser build has no C++ exceptions: a throw ends the program there");
#endif
    FakeControls window;
    // A caption write, a checked read and a visibility write are tried, so both setters and
    // getters must reject unknown names.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, window.setCaption("A8", "1"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)window.checked("Ops4"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, window.setVisible("Panel11", false));
}

// The window is in memory, so no GUI application or display is needed.
QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
