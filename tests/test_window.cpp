// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control where the layout puts it, the tab chain,
// and real clicks travelling from a cell through the logic back to the screen.
#include <QFile>
#include <QtCore/qtcore-config.h>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include "form/widgetcontrols.h"
#include "formfixture.h"
#include "testmain.h"

namespace {

// A default-constructed QColor is invalid, and controls() skips the colour check for it.
const QColor kNone;
const QColor kYellow(255, 255, 0), kAqua(0, 255, 255), kLime(0, 255, 0), kSilver(192, 192, 192);
const QColor kPaleGreen(206, 255, 206), kPaleCyan(193, 255, 255);

// One control as the window must have it. The strings are plain pointers that the struct does not
// own, so they have to outlive the table. A null caption means that it is not compared, while an
// empty one must really be empty.
struct Expected {
    const char *name, *parent, *kind;
    QRect geometry;
    QColor colour;
    const char *caption;
    int pixelSize; // 0: inherits the window's 11-pixel regular face
    bool hand, shown;
};

// Every control, in creation order, each parent before its children.
std::vector<Expected> expectedControls()
{
    // The order of the entries matters among children of one parent, because creationOrder()
    // compares it with the stacking order. Where a panel's children stand relative to another
    // panel's makes no difference.
    std::vector<Expected> e;
    const QColor btnFace = buttonFace();
    // Adds the eleven controls of one register row: the equals sign, the decimal value, the letter
    // and eight cells. The caller must already have added the panel, and passes the two label
    // names that do not follow from the letter.
    auto row = [&](char reg, const char *panel, const char *equals, const char *letter) {
        const QString r(QChar::fromLatin1(reg));
        // Static, so the pointers stay good after the table is returned. A growing vector moves
        // its QByteArray objects, but the characters they point to stay where they are on the
        // heap.
        static std::vector<QByteArray> names; // keeps generated names alive
        auto keep = [](const QString &s) {
            names.push_back(s.toLatin1());
            return names.back().constData();
        };
        e.push_back({equals, panel, "QLabel", {487, 12, 41, 41}, kNone, "=", 32, false, true});
        e.push_back({keep(r + "Label"), panel, "QLabel", {543, 12, 66, 41}, kNone, "0", 32, false, true});
        e.push_back({letter, panel, "QLabel", {23, 12, 41, 41}, kNone, keep(r + ":"), 32, false, true});
        // Row C only shows a result, so its cells are panels with the button face colour and the
        // plain arrow cursor. The cells of A and B are push buttons with the hand cursor.
        const bool display = reg == 'C';
        // The cells are not made in reading order, and the two kinds of row differ. This affects
        // stacking only; the place of a cell comes from its bit number: bit 7 sits at 88 + 48 * 0
        // = 88 and bit 0 at 88 + 48 * 7 = 424.
        const int buttons[] = {0, 1, 7, 6, 5, 4, 3, 2}, panels[] = {0, 1, 3, 2, 4, 5, 6, 7};
        for (int p : display ? panels : buttons)
            e.push_back({keep(r + QString::number(p)),
                         panel,
                         display ? "quendrix::BevelPanel" : "QPushButton",
                         {88 + 48 * (7 - p), 8, 41, 41},
                         display ? btnFace : kNone,
                         "0",
                         32,
                         !display,
                         true});
    };
    // The spaces place the numbers above the cell columns. The caption is compared exactly, so any
    // change in spacing has to be made here too.
    const char *header2 = "                  128     64     32      16       8       4        2        1        "
                          "Stellenwert 2";
    const char *header7 = "                    7        6        5       4        3       2        1        0        "
                          "Position p";

    e.push_back({"Panel1", "Form1", "quendrix::BevelPanel", {24, 120, 641, 57}, kYellow, "", 0, false, true});
    row('A', "Panel1", "Label1", "Label3");
    e.push_back({"Panel2", "Form1", "quendrix::HeaderPanel", {24, 16, 641, 41}, kSilver, header2, 16, false, true});
    // A separate small label for the exponent p, placed at the upper right of the header text.
    e.push_back({"Label8", "Panel2", "QLabel", {598, 5, 10, 16}, kNone, "p", 13, false, true});
    e.push_back({"Panel3", "Form1", "quendrix::BevelPanel", {24, 192, 641, 57}, kAqua, "", 0, false, true});
    row('B', "Panel3", "Label2", "Label5");
    // Stands between the panels of B and C because it is created there, although it lies below
    // both on screen.
    e.push_back({"resButton", "Form1", "QPushButton", {528, 336, 137, 33}, kNone, "Reset", 13, true, true});
    e.push_back({"Panel4", "Form1", "quendrix::BevelPanel", {24, 264, 641, 57}, kLime, "", 0, false, true});
    row('C', "Panel4", "Label4", "Label7");
    e.push_back({"Panel5", "Form1", "quendrix::BevelPanel", {24, 336, 241, 121}, kPaleGreen, "", 0, false, true});
    e.push_back({"Label6", "Panel5", "QLabel", {16, 8, 175, 16}, kNone, "Logische Verknüpfungen:", 13, false, true});
    e.push_back({"Label12", "Panel5", "QLabel", {37, 31, 62, 16}, kNone, "C = not A", 13, false, true});
    e.push_back({"Label13", "Panel5", "QLabel", {37, 59, 69, 16}, kNone, "C = A or B", 13, false, true});
    e.push_back({"Label14", "Panel5", "QLabel", {141, 59, 81, 16}, kNone, "C = A and B", 13, false, true});
    e.push_back({"Label15", "Panel5", "QLabel", {38, 88, 76, 16}, kNone, "C = A xor B", 13, false, true});
    // The radio buttons have no text of their own. The labels beside them name the operations:
    // Ops0 is not, Ops1 or, Ops2 and, Ops3 xor.
    e.push_back({"Ops0", "Panel5", "QRadioButton", {16, 32, 17, 17}, kNone, "", 13, true, true});
    e.push_back({"Ops1", "Panel5", "QRadioButton", {16, 60, 17, 17}, kNone, "", 13, true, true});
    e.push_back({"Ops2", "Panel5", "QRadioButton", {120, 60, 17, 17}, kNone, "", 13, true, true});
    e.push_back({"Ops3", "Panel5", "QRadioButton", {16, 88, 17, 17}, kNone, "", 13, true, true});
    e.push_back({"Panel6", "Form1", "quendrix::BevelPanel", {272, 336, 241, 121}, kPaleCyan, "", 0, false, true});
    e.push_back({"Label16", "Panel6", "QLabel", {16, 8, 125, 16}, kNone, "Shift-Operationen:", 13, false, true});
    e.push_back({"Label17", "Panel6", "QLabel", {208, 40, 13, 16}, kNone, "n:", 13, false, true});
    e.push_back({"Shift1", "Panel6", "QPushButton", {8, 27, 185, 25}, kNone, "B = 1 shl n", 13, true, true});
    e.push_back({"Shift2", "Panel6", "QPushButton", {8, 57, 185, 25}, kNone, "B = not (1 shl n)", 13, true, true});
    // The up-down is made between the second and third shift button, which is also its place in
    // the tab chain.
    e.push_back({"Shift", "Panel6", "quendrix::UpDown", {200, 56, 33, 57}, kNone, "", 0, true, true});
    e.push_back({"Shift3", "Panel6", "QPushButton", {8, 88, 89, 25}, kNone, "B = A shl n", 13, true, true});
    e.push_back({"Shift4", "Panel6", "QPushButton", {104, 88, 89, 25}, kNone, "B = A shr n", 13, true, true});
    e.push_back({"Ende", "Form1", "QPushButton", {528, 380, 137, 33}, kNone, "Ende", 13, true, true});
    e.push_back({"Panel7", "Form1", "quendrix::HeaderPanel", {24, 64, 641, 41}, kSilver, header7, 16, false, true});
    // Made in the order A, C, B but laid out from left to right as C, B, A: Panel8 is at x = 528,
    // Panel9 at 24 and Panel10 at 272. The three arrays share one index.
    const char *switches[][5] = {{"Panel8", "Label9", "A sichtbar", "ACheck", ""},
                                 {"Panel9", "Label10", "C sichtbar", "CCheck", ""},
                                 {"Panel10", "Label11", "B sichtbar", "BCheck", ""}};
    const QRect switchRects[] = {{528, 464, 137, 33}, {24, 464, 241, 33}, {272, 464, 241, 33}};
    const QColor switchColours[] = {kYellow, kLime, kAqua};
    for (int i = 0; i < 3; ++i) {
        const auto &s = switches[i];
        e.push_back({s[0], "Form1", "quendrix::BevelPanel", switchRects[i], switchColours[i], "", 0, false, true});
        e.push_back({s[1], s[0], "QLabel", {32, 7, 70, 16}, kNone, s[2], 13, false, true});
        e.push_back({s[3], s[0], "QCheckBox", {12, 7, 17, 17}, kNone, "", 0, true, true});
    }
    // The only push button made visible at the start that keeps the arrow cursor.
    e.push_back({"Feedback", "Form1", "QPushButton", {528, 424, 137, 33}, kNone, "Info", 13, false, true});
    // Size 11 is not the same as 0 here. Both give 11 pixels, but a size other than 0 also means
    // bold. The null caption leaves the text to infoNote().
    e.push_back({"Info", "Form1", "quendrix::InfoNote", {176, 184, 337, 121}, kSilver, nullptr, 11, false, false});
    // Comes last so that it lies above the note, whose rectangle encloses it. Both start hidden.
    e.push_back({"ok", "Form1", "QPushButton", {312, 272, 57, 25}, kNone, "OK", 11, false, false});
    return e;
}

} // namespace

// Each test, and each data row, gets its own window from init, so clicks, focus and resizing in
// one case cannot reach the next.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<FormFixture>(); }
    void cleanup() { fixture.reset(); }

    void window();
    void controls_data();
    void controls();
    void creationOrder();
    void infoNote();
    void tabChain();
    void cellClicks_data();
    void cellClicks();
    void roadOfOneEvent();
    void unknownNameIsFatal();

private:
    std::unique_ptr<FormFixture> fixture;
};

void TestWindow::window()
{
    auto *form = fixture->form.get();
    QCOMPARE(form->objectName(), "Form1");
    QCOMPARE(form->windowTitle(), "Quendrix");
    QCOMPARE(form->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(form->font().pixelSize(), 11);
    QVERIFY(!form->font().bold());
    // Offscreen there is no frame, so the client area is the whole design size.
    QCOMPARE(form->frameGeometry().size(), QSize(694, 546));
    // The window opens in the middle of the screen area that is left free by task bars and the
    // like.
    QCOMPARE(form->frameGeometry().center(), form->screen()->availableGeometry().center());
    QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);

    // The cell's place is taken in window coordinates before the resize and compared after it: a
    // larger window adds empty space and neither moves nor stretches the layout.
    const QPoint cell = fixture->get("A7")->mapTo(form, QPoint());
    form->resize(900, 700);
    QCOMPARE(fixture->get("A7")->mapTo(form, QPoint()), cell);
}

void TestWindow::controls_data()
{
    // A row carries only the index into the table. controls() builds the table again and picks its
    // entry, so both calls must yield the same order.
    QTest::addColumn<int>("index");
    const auto expected = expectedControls();
    for (size_t i = 0; i < expected.size(); ++i)
        QTest::newRow(expected[i].name) << int(i);
}

void TestWindow::controls()
{
    QFETCH(int, index);
    const Expected e = expectedControls()[index];
    QWidget *w = fixture->get(e.name);

    // Geometry is relative to the parent, so the rectangle below means little unless the parent is
    // right too.
    QCOMPARE(w->parentWidget()->objectName(), e.parent);
    QCOMPARE(w->metaObject()->className(), e.kind);
    QCOMPARE(w->geometry(), e.geometry);
    if (e.colour.isValid()) {
        // A text edit fills its background with the Base colour, other widgets with Window.
        const auto role = qobject_cast<QTextEdit *>(w) ? QPalette::Base : QPalette::Window;
        QCOMPARE(w->palette().color(role), e.colour);
    }
    if (e.caption)
        QCOMPARE(fixture->caption(e.name), e.caption);
    QCOMPARE(w->font().pixelSize(), e.pixelSize ? e.pixelSize : 11);
    // Every control with its own font size is bold; those that inherit have the window's regular
    // face.
    QCOMPARE(w->font().bold(), e.pixelSize != 0);
    QCOMPARE(w->cursor().shape(), e.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // isHidden looks at the control's own flag, so a failure points to this control and not to a
    // hidden parent.
    QCOMPARE(!w->isHidden(), e.shown);
    // At the start the three check boxes are on, as all rows are visible, and no radio button is
    // on, as no operation is chosen.
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable())
        QCOMPARE(button->isChecked(), QByteArray(e.kind) == "QCheckBox");
}

// A later sibling lies on top of an earlier one: the children's stacking
// order is the table's order.
void TestWindow::creationOrder()
{
    // Groups the names by parent and keeps the table's order within each group, since only
    // siblings have an order to compare.
    std::map<QString, QStringList> expected;
    for (const Expected &e : expectedControls())
        expected[e.parent] << e.name;
    for (const auto &[parent, names] : expected) {
        QStringList actual;
        // Qt keeps the children in stacking order, the lowest first, and updates the list when a
        // widget is raised or lowered.
        for (QObject *child : fixture->get(parent)->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            // Leaves out children that are not widgets and the helpers that Qt itself creates with
            // names starting in qt_.
            if (!w || w->objectName().startsWith("qt_"))
                continue;
            // Anything else the window holds (where a screen reader's
            // announcements come from) must not take a click from a control.
            if (names.contains(w->objectName()))
                actual << w->objectName();
            else
                QVERIFY2(w->testAttribute(Qt::WA_TransparentForMouseEvents), qPrintable(w->objectName()));
        }
        QCOMPARE(actual, names);
    }
}

void TestWindow::infoNote()
{
    auto *note = fixture->get<QTextEdit>("Info");
    const QStringList lines = note->toPlainText().split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.mid(0, 4),
             (QStringList{"", "Der Wechseln 0/1 erfolgt durch Mausklick", "auf das jeweilige Positions-Feld.", ""}));
    // The last line is tested only for an at sign, so its exact wording is not fixed here.
    QVERIFY(lines[4].contains('@'));
    QVERIFY(!note->isReadOnly());
    QCOMPARE(note->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(note->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(note->lineWrapMode(), QTextEdit::WidgetWidth);
    // The mask drops the vertical flags, so only the horizontal centring is compared.
    QCOMPARE(note->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(note->font().bold());
}

void TestWindow::tabChain()
{
    // Along each row as it reads, left to right, whatever order the cells
    // were made in.
    const QStringList expected{
        "A7",     "A6",     "A5",    "A4",     "A3",     "A2",   "A1",        "A0",     "B7",     "B6",
        "B5",     "B4",     "B3",    "B2",     "B1",     "B0",   "resButton", "Ops0", // the radio group is one stop

        "Shift1", "Shift2", "Shift", "Shift3", "Shift4", "Ende", "ACheck",    "CCheck", "BCheck", "Feedback"};
    // Without an active window focusWidget() can be null, and the loops below dereference it.
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    fixture->get("A7")->setFocus();
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        // The name is noted before Tab is pressed, so the walk starts with A7 and the last press
        // goes from Feedback round to the beginning.
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, expected);
    QCOMPARE(QApplication::focusWidget()->objectName(), "A7"); // the note and OK are hidden
    // Shift+Tab walks the same chain back.
    QStringList back;
    for (int i = 0; i < expected.size(); ++i) {
        // Here the key comes before the note. From A7 the first step back lands on Feedback, and
        // prepending each name turns the backward walk into reading order, with A7 added last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, expected);

    // Once an operation is chosen, Tab enters the group at the chosen one.
    fixture->click("Ops2");
    // The stop just before the group. Without a choice, Tab from here went to Ops0.
    fixture->get("resButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Ops2");
    // The next Tab leaves the group at once instead of visiting Ops3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Shift1");
}

// One case a line, as the table reads.
// clang-format off
void TestWindow::cellClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("aLabel");
    QTest::addColumn<QString>("bLabel");
    QTest::addColumn<QString>("cLabel");
    QTest::addColumn<QString>("cCells");

    // 1 + 2 + 4 = 7. C stays 0 because no operation has been chosen.
    QTest::newRow("A0 A1 A2 gives 7") << QStringList{"A0", "A1", "A2"} << "7" << "0" << "0" << "00000000";
    // A = 128, and not 128 within eight bits is 127, so the complement is seen in C while A keeps
    // its value.
    QTest::newRow("A7 gives 128, not A 127") << QStringList{"Ops0", "A7"} << "128" << "0" << "127" << "01111111";
    // A = 4 + 8 = 12 and B = 2 + 8 = 10; the one bit they share is 8.
    QTest::newRow("12 and 10") << QStringList{"A2", "A3", "B1", "B3", "Ops2"} << "12" << "10" << "8" << "00001000";
    QTest::newRow("B twice restores") << QStringList{"Ops1", "B4", "B4"} << "0" << "0" << "0" << "00000000";
    // The text beside a radio button does not select it. If Label12 chose "not A", C would be 255.
    QTest::newRow("label click does nothing") << QStringList{"Label12", "Label3"} << "0" << "0" << "0" << "00000000";
}
// clang-format on

void TestWindow::cellClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, aLabel);
    QFETCH(QString, bLabel);
    QFETCH(QString, cLabel);
    QFETCH(QString, cCells);

    fixture->clickAll(clicks);
    QCOMPARE(fixture->caption("ALabel"), aLabel);
    QCOMPARE(fixture->caption("BLabel"), bLabel);
    QCOMPARE(fixture->caption("CLabel"), cLabel);
    // The cells are checked apart from the decimal label, so the two displays of C cannot drift
    // apart unnoticed.
    QCOMPARE(fixture->cells('C'), cCells);
}

void TestWindow::roadOfOneEvent()
{
    fixture->clickAll({"B3", "B0", "Ops3"}); // B = 9, C = A xor B = 9
    QCOMPARE(fixture->caption("CLabel"), "9");
    // A goes from 0 to 8, and C = 8 xor 9 = 1. The checks follow this one click from the cell to
    // the label of A, on to C and finally into the registers.
    fixture->click("A3");
    QCOMPARE(fixture->caption("A3"), "1");
    QCOMPARE(fixture->caption("ALabel"), "8");
    QCOMPARE(fixture->caption("CLabel"), "1");
    QCOMPARE(fixture->cells('C'), "00000001");
    const auto &regs = fixture->form->logic().registers();
    QCOMPARE((std::array{int(regs.AValue), int(regs.BValue), int(regs.CValue)}), (std::array{8, 9, 1}));
}

// The logic naming a control the window does not have ends the program with
// that name, in every build, rather than going on with a wrong window.
void TestWindow::unknownNameIsFatal()
{
    // The test plays two parts. A fatal error would end the whole test run, so the program starts
    // itself again with this variable set, and only that child makes the bad call. This branch has
    // to come first, or the child would start another child.
    if (qEnvironmentVariableIsSet("QUENDRIX_EXPECT_DEATH")) {
        quendrix::WidgetControls controls;
        // A0 is registered, so the lookup fails on the missing name A8 and not on an empty set of
        // controls.
        controls.add(fixture->get("A0"));
        controls.setCaption("A8", "1");
        return; // not reached
    }
#if !QT_CONFIG(process)
    QSKIP("a browser page starts no second process");
#else
    QProcess child;
    // The child gets the full environment plus the one variable, so it runs under the same
    // settings as its parent.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUENDRIX_EXPECT_DEATH", "1");
    child.setProcessEnvironment(env);
    // The child's report goes to a file: under Wine, Qt Test writes nothing
    // into a pipe.
    QTemporaryDir dir;
    const QString report = dir.filePath("report.txt");
    // Naming the function restricts the child to this one test.
    child.start(QCoreApplication::applicationFilePath(), {"unknownNameIsFatal", "-o", report + ",txt"});
    // The limit is in milliseconds, two minutes, so a child that hangs fails the test instead of
    // blocking it.
    QVERIFY(child.waitForFinished(120000));
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray output = file.readAll();
    // How a fatal message ends a process depends on the platform, so either a crash or an exit
    // code other than 0 counts as the expected end.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
    // An unrelated failure would end the child with an error too. The message proves that it
    // stopped because of the unknown name.
    QVERIFY2(output.contains("no QWidget named A8"), output.constData());
#endif
}

QUENDRIX_TEST_MAIN(TestWindow)
#include "test_window.moc"
