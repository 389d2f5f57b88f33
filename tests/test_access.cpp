// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user get: names, roles and states read
// through Qt's accessibility interface, and every action without a mouse.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTextEdit>
#include <algorithm>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "access/readingorder.h"
#include "buildconfig.h"
#include "design/formlayout.h"
#include "formfixture.h"
#include "testmain.h"
#include "widgets/updown.h"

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

// Every accessibility event the window raises while a test listens, as
// "type object", and every announcement a screen reader would speak.
struct Heard {
    QStringList events;
    QStringList announcements;
};
Heard heard;

// Accessibility is switched on only when a screen reader asks, and events
// reach an update handler only then; Qt's own tests switch it on like this.
void switchAccessibilityOn()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

void listen(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object && event->accessibleInterface())
        object = event->accessibleInterface()->object();
    const QString name = object ? object->objectName() : QString();
    heard.events << QStringLiteral("%1 %2").arg(int(event->type()), 0, 16).arg(name);
    if (event->type() == QAccessible::ObjectShow && name == "quendrixNotice")
        heard.announcements << QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Clicks the named controls; "n+" is a click on the up-down's upper arrow.
void clickAll(const FormFixture &f, const QStringList &names)
{
    for (const QString &name : names) {
        if (name != "n+") {
            f.click(name);
            continue;
        }
        auto *upDown = f.get<quendrix::UpDown>("Shift");
        QTest::mouseClick(upDown, Qt::LeftButton, {}, upDown->arrowRect(quendrix::UpDown::Button::Up).center());
    }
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
    void radioArrows_data();
    void radioArrows();
    void returnPresses_data();
    void returnPresses();
    void spoken_data();
    void spoken();
    void hiddenRowsLeaveTheChain();
    void tabLeavesTheNote();
    void descriptions_data();
    void descriptions();
    void cellGrid_data();
    void cellGrid();
    void noteTakesTheFocus();
    void escapeAfterTheNote_data();
    void escapeAfterTheNote();
    void readingOrder_data();
    void readingOrder();

private:
    std::unique_ptr<FormFixture> fixture;
};

void TestAccess::names_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    auto row = [](const char *tag, QStringList clicks, const char *control, QAccessible::Role role, const char *name) {
        QTest::newRow(tag) << clicks << control << int(role) << name;
    };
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
    row("place-value header", {}, "Panel2", QAccessible::StaticText, "128 64 32 16 8 4 2 1 Stellenwert 2 hoch p");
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

void TestAccess::radioArrows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("visits"); // from Ops0, one press each
    const QStringList forward{"Ops1", "Ops2", "Ops3", "Ops0"}, back{"Ops3", "Ops2", "Ops1", "Ops0"};
    QTest::newRow("Down") << int(Qt::Key_Down) << forward;
    QTest::newRow("Right") << int(Qt::Key_Right) << forward;
    QTest::newRow("Up") << int(Qt::Key_Up) << back;
    QTest::newRow("Left") << int(Qt::Key_Left) << back;
}

// Every arrow key goes round all four operations in tab order, wrapping,
// and chooses the one it lands on, which C follows at once.
void TestAccess::radioArrows()
{
    QFETCH(int, key);
    QFETCH(QStringList, visits);
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    fixture->clickAll({"A2", "A3", "B1", "B3", "Ops0"}); // A = 12, B = 10
    const QHash<QString, QString> c{{"Ops0", "243"}, {"Ops1", "14"}, {"Ops2", "8"}, {"Ops3", "6"}};
    for (const QString &expected : visits) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        QVERIFY(fixture->checked(expected));
        QCOMPARE(fixture->caption("CLabel"), c[expected]);
    }
}

// Return (and the keypad's Enter) presses a focused push button, as Space does.
// One case a line, as the table reads.
// clang-format off
void TestAccess::returnPresses_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shows"); // a control ...
    QTest::addColumn<QString>("caption"); // ... and what it then shows
    QTest::newRow("cell") << "A4" << "ALabel" << "16";
    QTest::newRow("shift") << "Shift2" << "BLabel" << "254";
    QTest::newRow("Info") << "Feedback" << "Info" << "shown";
    QTest::newRow("Reset") << "resButton" << "ACheck" << "checked";
}
// clang-format on

void TestAccess::returnPresses()
{
    QFETCH(QString, button);
    QFETCH(QString, shows);
    QFETCH(QString, caption);
    // Each key on a window of its own, so that neither can pass on what the
    // other did.
    for (const Qt::KeyboardModifiers keypad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        fixture = std::make_unique<FormFixture>();
        QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
        fixture->click("ACheck");
        fixture->get(button)->setFocus();
        QTest::keyClick(fixture->get(button), keypad ? Qt::Key_Enter : Qt::Key_Return, keypad);
        const QString now = caption == "shown"     ? (fixture->shown(shows) ? "shown" : "hidden")
                            : caption == "checked" ? (fixture->checked(shows) ? "checked" : "unchecked")
                                                   : fixture->caption(shows);
        QVERIFY2(now == caption,
                 qPrintable(QStringLiteral("%1 after %2: %3").arg(shows, keypad ? "Enter" : "Return", now)));
    }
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

// One case a line, as the table reads.
// clang-format off
void TestAccess::spoken_data()
{
    QTest::addColumn<QStringList>("before"); // clicks
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");       // the one announcement, or none
    QTest::addColumn<QString>("focused");    // the focused control afterwards
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("event");          // one event that must have been raised for it

    const int show = QAccessible::ObjectShow;
    QTest::newRow("a cell flips, A and C follow")
        << QStringList{"Ops3"} << "A5" << int(Qt::Key_Space) << "1. A = 32, C = 32" << "A5"
        << "A, Position 5, Stellenwert 32: 1" << "A = 32, C = 32" << show;
    QTest::newRow("a cell with no operation chosen")
        << QStringList{} << "B0" << int(Qt::Key_Return) << "1. B = 1" << "B0" << "B, Position 0, Stellenwert 1: 1"
        << "B = 1, C = 0" << show;
    QTest::newRow("an operation chosen with Space")
        << QStringList{"A0", "B1"} << "Ops1" << int(Qt::Key_Space) << "C = A or B, 2 von 4. C = 3" << "Ops1"
        << "C = A or B" << "A = 1, B = 2, C = 3" << int(QAccessible::StateChanged);
    QTest::newRow("an operation reached with an arrow")
        << QStringList{"A0", "B1", "Ops1"} << "Ops1" << int(Qt::Key_Down) << "3 von 4" << "Ops2" << "C = A and B"
        << "A = 1, B = 2, C = 0" << int(QAccessible::Focus);
    QTest::newRow("a shift") << QStringList{"A0", "Ops3"} << "Shift1" << int(Qt::Key_Return) << "B = 1, C = 0"
                             << "Shift1" << "B = 1 shl n" << "A = 1, n = 0, B = 1, C = 0. Ergibt B = 1" << show;
    QTest::newRow("a shift that leaves B") << QStringList{} << "Shift4" << int(Qt::Key_Space) << "B bleibt 0"
                                           << "Shift4" << "B = A shr n" << "A = 0, n = 0, B = 0, C = 0. Ergibt B = 0"
                                           << show;
    QTest::newRow("the up-down speaks for itself") << QStringList{} << "Shift" << int(Qt::Key_Up) << "" << "Shift"
                                                   << "Stellenzahl n" << "n = 1, von 0 bis 7"
                                                   << int(QAccessible::ValueChanged);
    QTest::newRow("the up-down at 0") << QStringList{} << "Shift" << int(Qt::Key_Down)
                                      << "n bleibt 0: kleiner geht nicht" << "Shift" << "Stellenzahl n"
                                      << "n = 0, von 0 bis 7" << show;
    QTest::newRow("the up-down at 7") << QStringList{"n+", "n+", "n+", "n+", "n+", "n+", "n+"} << "Shift"
                                      << int(Qt::Key_Up) << "n bleibt 7: größer geht nicht" << "Shift"
                                      << "Stellenzahl n" << "n = 7, von 0 bis 7" << show;
    QTest::newRow("Return on an operation")
        << QStringList{} << "Ops2" << int(Qt::Key_Return) << "C = A and B, 3 von 4. C bleibt 0" << "Ops2"
        << "C = A and B" << "A = 0, B = 0, C = 0" << int(QAccessible::StateChanged);
    QTest::newRow("the chosen operation again")
        << QStringList{"A0", "Ops0"} << "Ops0" << int(Qt::Key_Space) << "C = not A ist schon gewählt. C = 254"
        << "Ops0" << "C = not A" << "A = 1, B = 0, C = 254" << show;
    QTest::newRow("Return on a check box") << QStringList{} << "ACheck" << int(Qt::Key_Return)
                                           << "Zeile A ausgeblendet" << "ACheck" << "A sichtbar"
                                           << "ausgeblendet: Zeile A" << int(QAccessible::StateChanged);
    QTest::newRow("Reset") << QStringList{"A0", "Ops0", "BCheck"} << "resButton" << int(Qt::Key_Space)
                           << "Alles auf Anfang: A, B und C sind 0, keine Verknüpfung gewählt, n ist 0" << "resButton"
                           << "Reset" << "" << show;
    QTest::newRow("a row hidden") << QStringList{} << "BCheck" << int(Qt::Key_Space)
                                  << "Zeile B und die Shift-Operationen ausgeblendet" << "BCheck" << "B sichtbar"
                                  << "ausgeblendet: Zeile B und die Shift-Operationen" << int(QAccessible::StateChanged);
    QTest::newRow("the note opens") << QStringList{} << "Feedback" << int(Qt::Key_Return)
                                    << "Notiz geöffnet: Der Wechseln 0/1 erfolgt durch Mausklick auf das jeweilige "
                                       "Positions-Feld. " QUENDRIX_CONTACT // as configured
                                    << "ok" << "OK" << "" << show;
}
// clang-format on

// Each action is heard once, at once: the control as it now is (its name,
// state and description, read from the focused control), then in one
// announcement the values it changed.
void TestAccess::spoken()
{
    QFETCH(QStringList, before);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, said);
    QFETCH(QString, focused);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, event);

    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    switchAccessibilityOn();
    clickAll(*fixture, before);
    fixture->get(focus)->setFocus(Qt::TabFocusReason);
    QTest::qWait(0); // what the clicks and the focus had to say
    QAccessible::installUpdateHandler(&listen);
    heard = {};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTest::qWait(20);
    QAccessible::installUpdateHandler(nullptr);

    QCOMPARE(heard.announcements, said.isEmpty() ? QStringList{} : QStringList{said});
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QAccessibleInterface *now = accessible(*fixture, focused);
    QCOMPARE(now->text(QAccessible::Name), name);
    QCOMPARE(now->text(QAccessible::Description), description);
    QVERIFY2(std::any_of(heard.events.begin(), heard.events.end(),
                         [&](const QString &e) { return e.startsWith(QString::number(event, 16) + ' '); }),
             qPrintable(heard.events.join(", ")));
}

// What "where am I" says on each kind of control that changes a value: the
// values that matter there, as they are now.
void TestAccess::descriptions_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");
    auto row = [](const char *tag, QStringList clicks, const char *control, const char *description) {
        QTest::newRow(tag) << clicks << control << description;
    };
    row("cell", {"B2"}, "B2", "B = 4, C = 0");
    row("operation, none chosen", {}, "Ops0", "Keine Verknüpfung gewählt. A = 0, B = 0, C = 0");
    row("operation, another chosen", {"A0", "Ops1"}, "Ops3", "Gewählt ist C = A or B. A = 1, B = 0, C = 1");
    row("operation, this one chosen", {"A0", "Ops1"}, "Ops1", "A = 1, B = 0, C = 1");
    row("A shl n", {"A0", "A1", "n+", "n+"}, "Shift3", "A = 3, n = 2, B = 0, C = 0. Ergibt B = 12");
    row("A shr n", {"A7", "n+", "n+", "Ops3"}, "Shift4", "A = 128, n = 2, B = 0, C = 128. Ergibt B = 32");
    row("not (1 shl n)", {"n+"}, "Shift2", "A = 0, n = 1, B = 0, C = 0. Ergibt B = 253");
    row("1 shl n, before n is chosen", {}, "Shift1", "A = 0, n = 0, B = 0, C = 0. Ergibt B = 1");
    row("up-down", {"n+", "n+", "n+"}, "Shift", "n = 3, von 0 bis 7");
    row("switch, shown", {}, "CCheck", "eingeblendet: Zeile C und die logischen Verknüpfungen");
    row("switch, hidden", {"ACheck"}, "ACheck", "ausgeblendet: Zeile A");
}

void TestAccess::descriptions()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, control);
    QFETCH(QString, description);
    clickAll(*fixture, clicks);
    QCOMPARE(accessible(*fixture, control)->text(QAccessible::Description), description);
}

// The cells of A and B are a grid for the arrow keys; where a key leads
// nowhere the focus stays and a screen reader hears why. Nothing is set.
void TestAccess::cellGrid_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("said");
    auto row = [](const char *tag, QStringList clicks, const char *from, Qt::Key key, const char *to,
                  const char *said) { QTest::newRow(tag) << clicks << from << int(key) << to << said; };
    row("Right along A", {}, "A5", Qt::Key_Right, "A4", "");
    row("Left along B", {}, "B0", Qt::Key_Left, "B1", "");
    row("Down from A to B", {}, "A3", Qt::Key_Down, "B3", "");
    row("Up from B to A", {}, "B6", Qt::Key_Up, "A6", "");
    row("Left at the start of the row", {}, "A7", Qt::Key_Left, "A7", "Position 7 ist die erste der Zeile");
    row("Right at the end of the row", {}, "B0", Qt::Key_Right, "B0", "Position 0 ist die letzte der Zeile");
    row("Up from A", {}, "A2", Qt::Key_Up, "A2", "Keine Zeile über A");
    row("Down from B", {}, "B2", Qt::Key_Down, "B2", "Zeile C wird berechnet, nicht gesetzt");
    row("Down into a hidden row", {"BCheck"}, "A2", Qt::Key_Down, "A2", "Zeile B ist ausgeblendet");
    row("Right to a cell under the note", {"Feedback"}, "B7", Qt::Key_Right, "B7", "Von der Notiz verdeckt");
}

void TestAccess::cellGrid()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(QString, said);
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    switchAccessibilityOn();
    clickAll(*fixture, clicks);
    fixture->get(from)->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QAccessible::installUpdateHandler(&listen);
    heard = {};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTest::qWait(20);
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QCOMPARE(heard.announcements, said.isEmpty() ? QStringList{} : QStringList{said});
    QCOMPARE(fixture->caption("ALabel"), "0");
    QCOMPARE(fixture->caption("BLabel"), "0");
}

// The note lies on the window: the focus goes to its OK, never to what lies
// under it, and back to Info when it closes, by OK or by Escape.
void TestAccess::noteTakesTheFocus()
{
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    auto focused = [] { return QApplication::focusWidget()->objectName(); };
    auto *note = fixture->get("Info");
    auto open = [&] {
        fixture->get("Feedback")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(fixture->shown("Info"));
        QCOMPARE(focused(), "ok");
    };

    open();
    // Once round the whole chain: nothing the note lies over, even in part.
    QStringList walked;
    for (int i = 0; i < 40 && !walked.contains(focused()); ++i) {
        walked << focused();
        QWidget *w = QApplication::focusWidget();
        if (w != note && w != fixture->get("ok"))
            QVERIFY2(!QRect(w->mapTo(fixture->form.get(), QPoint()), w->size()).intersects(note->geometry()),
                     qPrintable(w->objectName() + " lies under the note"));
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QVERIFY(walked.contains("B7"));
    QVERIFY(!walked.contains("B6"));
    QVERIFY(!walked.contains("B0"));

    // Closed by Escape from OK, from the note, and by OK itself: home to Info.
    const std::pair<const char *, Qt::Key> closings[] = {
        {"ok", Qt::Key_Escape}, {"Info", Qt::Key_Escape}, {"ok", Qt::Key_Space}};
    for (const auto &[from, key] : closings) {
        if (!fixture->shown("Info"))
            open();
        fixture->get(from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY2(!fixture->shown("Info"), from);
        QCOMPARE(focused(), "Feedback");
    }

    // Escape elsewhere in the window closes it too, and the focus stays.
    open();
    fixture->get("resButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!fixture->shown("Info"));
    QCOMPARE(focused(), "resButton");

    // Closed, what lay under it is a Tab stop again.
    fixture->get("B7")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), "B6");
}

void TestAccess::escapeAfterTheNote_data()
{
    QTest::addColumn<QString>("closer");
    QTest::newRow("closed by OK") << "ok";
    QTest::newRow("closed by Escape") << "Escape";
}

// Once the note is closed, Escape is the focused control's again: it reaches
// the control, and nobody hears of the note.
void TestAccess::escapeAfterTheNote()
{
    QFETCH(QString, closer);
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    fixture->click("Feedback");
    QVERIFY(fixture->shown("Info"));
    if (closer == "ok")
        fixture->click("ok");
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!fixture->shown("Info"));

    struct EscapeSpy : QObject {
        int escapes = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                ++escapes;
            return false;
        }
    } spy;
    QWidget *cell = fixture->get("B6");
    cell->setFocus(Qt::TabFocusReason);
    cell->installEventFilter(&spy);
    QTest::qWait(50); // what the note's closing had to say is said
    switchAccessibilityOn();
    QAccessible::installUpdateHandler(listen);
    heard = {};
    QTest::keyClick(cell, Qt::Key_Escape);
    QTest::qWait(20);
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(spy.escapes, 1);
    QCOMPARE(heard.announcements, QStringList{});
    QVERIFY(!fixture->shown("Info"));
}

// The order a browser's screen reader reads the window in, a group at a time:
// headers and registers from the top, each row as a number is read, the
// rest as Tab goes; inside a group each control with its own label.
void TestAccess::readingOrder_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("window") << "Form1" << QStringList{"Panel2",    "Panel7",  "Panel1",   "Panel3", "Panel4",
                                                      "resButton", "Panel5",  "Panel6",   "Ende",   "Panel8",
                                                      "Panel9",    "Panel10", "Feedback", "Info",   "ok"};
    QTest::newRow("register A") << "Panel1" << QStringList{"Label3", "A7", "A6", "A5",     "A4",    "A3",
                                                           "A2",     "A1", "A0", "Label1", "ALabel"};
    QTest::newRow("register C, no tab stops")
        << "Panel4" << QStringList{"Label7", "C7", "C6", "C5", "C4", "C3", "C2", "C1", "C0", "Label4", "CLabel"};
    QTest::newRow("operations") << "Panel5" << QStringList{"Label6", "Ops0",    "Label12", "Ops1",   "Label13",
                                                           "Ops2",   "Label14", "Ops3",    "Label15"};
    QTest::newRow("shifts, n: over its count")
        << "Panel6" << QStringList{"Label16", "Shift1", "Shift2", "Label17", "Shift", "Shift3", "Shift4"};
    QTest::newRow("switch") << "Panel8" << QStringList{"ACheck", "Label9"};
}

void TestAccess::readingOrder()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, children);
    const QHash<QString, int> &order = quendrix::readingOrder();
    QStringList got;
    for (const quendrix::ControlEntry &entry : quendrix::formLayout())
        if (entry.parent == parent)
            got << entry.name;
    QCOMPARE(order.size(), qsizetype(quendrix::formLayout().size()));
    std::sort(got.begin(), got.end(), [&](const QString &a, const QString &b) { return order[a] < order[b]; });
    QCOMPARE(got, children);
}

QUENDRIX_TEST_MAIN(TestAccess)
#include "test_access.moc"
