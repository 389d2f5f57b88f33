// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own switches: hiding rows, the info note, and closing.
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "formfixture.h"
#include "testmain.h"

namespace {
// The panels that some check box can hide. boxes() checks this list together with the next one, so
// a box that hides too much is caught as well as one that hides too little.
const QStringList kPanels{"Panel1", "Panel3", "Panel4", "Panel5", "Panel6"};
const QStringList kNeverHidden{"Panel2", "Panel7", "Panel8", "Panel9", "Panel10", "resButton", "Ende", "Feedback"};
} // namespace

class TestSwitches : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<FormFixture>(); }
    void cleanup() { fixture.reset(); }

    void boxes_data();
    void boxes();
    void hiddenRowTakesNoClicks();
    void hiddenCGoesOnComputing();
    void note_data();
    void note();
    void noteStaysOverHiddenRow();
    void endeEndsTheLoop_data();
    void endeEndsTheLoop();

private:
    std::unique_ptr<FormFixture> fixture;
};

// One case a line, as the table reads.
// clang-format off
void TestSwitches::boxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("hides");
    QTest::newRow("A sichtbar") << "ACheck" << QStringList{"Panel1"};
    // Row B takes the shift panel with it, since those buttons write into B; row C likewise takes
    // the panel of operations.
    QTest::newRow("B sichtbar") << "BCheck" << QStringList{"Panel3", "Panel6"};
    QTest::newRow("C sichtbar") << "CCheck" << QStringList{"Panel4", "Panel5"};
}
// clang-format on

void TestSwitches::boxes()
{
    QFETCH(QString, box);
    QFETCH(QStringList, hides);

    // The boxes start checked, so the first click hides and the second one shows again.
    fixture->click(box);
    QVERIFY(!fixture->checked(box));
    for (const QString &panel : kPanels + kNeverHidden)
        QVERIFY2(fixture->shown(panel) == !hides.contains(panel), qPrintable(panel));

    fixture->click(box);
    QVERIFY(fixture->checked(box));
    for (const QString &panel : kPanels + kNeverHidden)
        QVERIFY2(fixture->shown(panel), qPrintable(panel));
}

void TestSwitches::hiddenRowTakesNoClicks()
{
    QWidget *cell = fixture->get("A0");
    // Worked out once while the row is visible. The clicks go to the native window at this point,
    // so Qt has to find the widget under it; a click sent straight to the cell would bypass that
    // search.
    const QPoint where = cell->mapTo(fixture->form.get(), cell->rect().center());
    auto clickThere = [&] { QTest::mouseClick(fixture->form->windowHandle(), Qt::LeftButton, {}, where); };
    clickThere();
    QCOMPARE(fixture->caption("A0"), "1"); // the window routes the click to the cell
    fixture->click("ACheck");
    clickThere();
    fixture->click("ACheck");
    // Still 1 after the click made while the row was hidden. Had that click reached the cell, it
    // would have toggled back to 0.
    QCOMPARE(fixture->caption("A0"), "1");
    QCOMPARE(fixture->caption("ALabel"), "1");
}

void TestSwitches::hiddenCGoesOnComputing()
{
    // The operation is chosen before the box hides its panel. A then becomes 16 + 1 = 17 while C
    // is out of sight, and not 17 is 238, or 11101110.
    fixture->clickAll({"Ops0", "CCheck", "A0", "A4"});
    QVERIFY(!fixture->shown("Panel4"));
    fixture->click("CCheck");
    QVERIFY(fixture->get("C0")->isVisible());
    QCOMPARE(fixture->caption("CLabel"), "238");
    QCOMPARE(fixture->cells('C'), "11101110");
    QVERIFY(fixture->checked("Ops0"));
}

void TestSwitches::note_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("open");
    QTest::newRow("Info opens") << QStringList{"Feedback"} << true;
    QTest::newRow("Info twice closes") << QStringList{"Feedback", "Feedback"} << false;
    QTest::newRow("OK closes") << QStringList{"Feedback", "ok"} << false;
    // Each click on Info toggles the note, so an odd number leaves it open.
    QTest::newRow("Info three times") << QStringList{"Feedback", "Feedback", "Feedback"} << true;
    QTest::newRow("reopened after OK") << QStringList{"Feedback", "ok", "Feedback"} << true;
}

void TestSwitches::note()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, open);
    fixture->clickAll(clicks);
    QCOMPARE(fixture->shown("Info"), open);
    QCOMPARE(fixture->shown("ok"), open);
    if (open) {
        // The note covers the rows and OK lies on the note, both reachable.
        QWidget *form = fixture->form.get();
        // childAt returns the innermost visible child. For a text edit that is its viewport, which
        // carries this internal Qt name.
        QCOMPARE(form->childAt(fixture->get("Info")->geometry().topLeft() + QPoint(30, 5))->objectName(),
                 "qt_scrollarea_viewport");
        QCOMPARE(form->childAt(fixture->get("ok")->geometry().center())->objectName(), "ok");
    }
}

void TestSwitches::noteStaysOverHiddenRow()
{
    // The note and its OK button are children of the window and not of the row beneath them, so
    // hiding the row must leave both in place.
    fixture->clickAll({"Feedback", "BCheck"});
    QVERIFY(!fixture->shown("Panel3"));
    QVERIFY(fixture->get("Info")->isVisible());
    QVERIFY(fixture->get("ok")->isVisible());
}

void TestSwitches::endeEndsTheLoop_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Ende") << false;
    QTest::newRow("close box") << true;
}

void TestSwitches::endeEndsTheLoop()
{
#ifdef Q_OS_WASM
    QSKIP("in a browser the event loop is the browser's and never returns; test_web checks the page's end");
#endif
    QFETCH(bool, closeBox);
    // Queued with no delay, so the close happens once the loop below is running. The lambda holds
    // closeBox by reference, which stays valid because the loop runs inside this function.
    QTimer::singleShot(0, this, [&] {
        if (closeBox)
            fixture->form->windowHandle()->close();
        else
            fixture->click("Ende");
    });
    // The loop has to end by itself with exit code 0; an empty optional would not match.
    QCOMPARE(execWithin(10000), std::optional<int>(0));
    QVERIFY(!fixture->form->isVisible());
}

QUENDRIX_TEST_MAIN(TestSwitches)
#include "test_switches.moc"
