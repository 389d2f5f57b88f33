// What a screen reader and a keyboard user get: names, roles and states read
// through Qt's accessibility interface, and every action without a mouse.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTextEdit>

#include "formfixture.h"
#include "testmain.h"
#include "updown.h"

namespace {

QAccessibleInterface *accessible(const FormFixture &f, const QString &name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.get(name));
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(name));
    return iface;
}

QString accessibleName(const FormFixture &f, const QString &name)
{
    return accessible(f, name)->text(QAccessible::Name);
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<FormFixture>(); }
    void cleanup() { fixture.reset(); }

    void names_data();
    void names();
    void checkedStates();
    void upDownValue();
    void keyboardOnly();
    void radioArrows();
    void hiddenRowsLeaveTheChain();
    void tabLeavesTheNote();

private:
    std::unique_ptr<FormFixture> fixture;
};

void TestAccess::names_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    auto row = [](const char *tag, QStringList clicks, const char *control, QAccessible::Role role,
                  const char *name) { QTest::newRow(tag) << clicks << control << int(role) << name; };
    row("cell before", {}, "A3", QAccessible::Button, "A, Position 3, Stellenwert 8: 0");
    row("cell after a toggle", {"A3"}, "A3", QAccessible::Button, "A, Position 3, Stellenwert 8: 1");
    row("cell of B, position 7", {"B7"}, "B7", QAccessible::Button, "B, Position 7, Stellenwert 128: 1");
    row("C cell follows C", {"Ops0"}, "C0", QAccessible::StaticText, "C, Position 0, Stellenwert 1: 1");
    row("value label", {"A0", "A3"}, "ALabel", QAccessible::StaticText, "Wert von A: 9");
    row("C value label", {"Ops0"}, "CLabel", QAccessible::StaticText, "Wert von C: 255");
    row("radio button", {}, "Ops1", QAccessible::RadioButton, "C = A or B");
    row("check box", {}, "ACheck", QAccessible::CheckBox, "A sichtbar");
    row("check box of C", {}, "CCheck", QAccessible::CheckBox, "C sichtbar");
    row("up-down", {}, "Shift", QAccessible::SpinBox, "Stellenzahl n");
    row("shift button", {}, "Shift2", QAccessible::Button, "B = not (1 shl n)");
    row("button", {}, "resButton", QAccessible::Button, "Reset");
    row("place-value header", {}, "Panel2", QAccessible::StaticText,
        "128 64 32 16 8 4 2 1 Stellenwert 2");
    row("position header", {}, "Panel7", QAccessible::StaticText, "7 6 5 4 3 2 1 0 Position p");
    row("row A", {}, "Panel1", QAccessible::Grouping, "Register A");
    row("operations", {}, "Panel5", QAccessible::Grouping, "Logische Verknüpfungen");
}

void TestAccess::names()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    fixture->clickAll(clicks);
    QCOMPARE(accessible(*fixture, control)->role(), QAccessible::Role(role));
    QCOMPARE(accessibleName(*fixture, control), name);
    // The screen shows only the bit, not the name.
    if (control.size() == 2)
        QVERIFY(fixture->caption(control) == "0" || fixture->caption(control) == "1");
}

void TestAccess::checkedStates()
{
    QVERIFY(accessible(*fixture, "ACheck")->state().checked);
    QVERIFY(accessible(*fixture, "ACheck")->state().checkable);
    QVERIFY(!accessible(*fixture, "Ops2")->state().checked);
    fixture->clickAll({"ACheck", "Ops2"});
    QVERIFY(!accessible(*fixture, "ACheck")->state().checked);
    QVERIFY(accessible(*fixture, "Ops2")->state().checked);
    QVERIFY(accessible(*fixture, "Panel1")->state().invisible);
}

void TestAccess::upDownValue()
{
    QAccessibleInterface *iface = accessible(*fixture, "Shift");
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 0);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 7);

    // Stepping through the interface is a press of an arrow, so n is shown.
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(fixture->caption("Shift1"), "B = 1 shl 1");
    value->setCurrentValue(9);
    QCOMPARE(value->currentValue().toInt(), 7);
    QCOMPARE(fixture->caption("Shift4"), "B = A shr 7");
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), 7);
}

// A whole exercise by keyboard: set A, choose xor, shift, switch a row off.
void TestAccess::keyboardOnly()
{
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    auto focused = [] { return QApplication::focusWidget(); };
    auto tabTo = [&](const QString &name) {
        for (int i = 0; i < 40 && focused()->objectName() != name; ++i)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), name);
    };
    fixture->get("A0")->setFocus();
    QTest::keyClick(focused(), Qt::Key_Space);
    tabTo("A3");
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(fixture->caption("ALabel"), "9");
    tabTo("Ops0");
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(fixture->caption("CLabel"), "246");
    tabTo("Shift");
    QTest::keyClick(focused(), Qt::Key_Up);
    tabTo("Shift3");
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(fixture->caption("BLabel"), "18");
    tabTo("BCheck");
    QTest::keyClick(focused(), Qt::Key_Space);
    QVERIFY(!fixture->shown("Panel3"));
    tabTo("resButton");
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(fixture->caption("ALabel"), "0");
    QVERIFY(fixture->shown("Panel3"));
}

void TestAccess::radioArrows()
{
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    fixture->clickAll({"A2", "A3", "B1", "B3", "Ops1"}); // 12 or 10
    QCOMPARE(fixture->caption("CLabel"), "14");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // to "C = A and B"
    QCOMPARE(QApplication::focusWidget()->objectName(), "Ops2");
    QVERIFY(fixture->checked("Ops2"));
    QCOMPARE(fixture->caption("CLabel"), "8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // to "C = A xor B"
    QVERIFY(fixture->checked("Ops3"));
    QCOMPARE(fixture->caption("CLabel"), "6");
}

void TestAccess::hiddenRowsLeaveTheChain()
{
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    fixture->clickAll({"ACheck", "BCheck"});
    fixture->get("Feedback")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "resButton");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Feedback");
}

// In the note Tab moves on through the window as anywhere else; Return is
// still a new line.
void TestAccess::tabLeavesTheNote()
{
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    fixture->click("Feedback");
    auto *note = fixture->get<QTextEdit>("Info");
    note->setFocus();
    const QString before = note->toPlainText();
    QTest::keyClick(note, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "ok");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Info");
    QTest::keyClick(note, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Feedback");
    QCOMPARE(note->toPlainText(), before);
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClick(note, Qt::Key_Return);
    QCOMPARE(note->toPlainText(), before + "\n");
}

QUENDRIX_TEST_MAIN(TestAccess)
#include "test_access.moc"
