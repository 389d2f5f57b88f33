// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the window offers, beside German, its own: the window
// speaks the language it is given, Qt's own words too, and the notation the
// lesson teaches stays as it is; a right-to-left language keeps the rows as
// numbers are written; the system's locale chooses nothing.
#include <QAccessible>
#include <QLocale>
#include <QRegularExpression>
#include <QTextEdit>

#include "access/accessibility.h"
#include "design/formlayout.h"
#include "design/language.h"
#include "formfixture.h"
#include "testmain.h"
#include "widgets/updown.h"

namespace {

// What a screen reader is told a control is called.
QString heardName(const FormFixture &f, const QString &name)
{
    return QAccessible::queryAccessibleInterface(f.get(name))->text(QAccessible::Name);
}

// The last announcement the window made.
QString announced(const FormFixture &f)
{
    return f.form->findChild<QWidget *>(QLatin1String(quendrix::kNoticeName))->accessibleName();
}

constexpr QChar kRightToLeftMark(0x200F);

// A pupil's work: bits of A and B, an operation, n, a shift, a row hidden.
void work(const FormFixture &f)
{
    f.clickAll({"A7", "A1", "B3", "Ops1"});
    f.get<quendrix::UpDown>("Shift")->step(quendrix::UpDown::Button::Up);
    f.get<quendrix::UpDown>("Shift")->step(quendrix::UpDown::Button::Up);
    f.clickAll({"Shift3", "CCheck"});
}

// Everything on screen and everything a screen reader is told of it (but
// the notice of the last announcement, which comes and goes).
QStringList everything(const FormFixture &f)
{
    QStringList all = f.state().filter(QRegularExpression("^(?!" + QLatin1String(quendrix::kNoticeName) + ")"));
    for (const quendrix::ControlEntry &entry : quendrix::formLayout())
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.get(entry.name)))
            all << entry.name + " heard '" + iface->text(QAccessible::Name) + "' '" +
                       iface->text(QAccessible::Description) + "'";
    return all;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { quendrix::useLanguage("de"); }

    void speaksIt_data();
    void speaksIt();
    void notationStays_data() { speaksIt_data(); }
    void notationStays();
    void arabicRowsReadAsNumbers();
    void switchesWhileWorking_data();
    void switchesWhileWorking();
    void keepsAWrittenNote();
    void secondLanguageBeside_data();
    void secondLanguageBeside();
    void unknownCodeChangesNothing();
    void systemLocaleChoosesNothing();
};

void TestLanguages::speaksIt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading"); // the operations' panel, on screen
    QTest::addColumn<QString>("cell");    // A7's name, to a screen reader
    // Qt's own words (the note's menu) from Qt's catalogue of the language,
    // whose wording each Qt version has its own of: only German's is fixed here.
    QTest::addColumn<QString>("undo");
    QTest::newRow("de") << "de"
                        << "Logische Verknüpfungen:"
                        << "A, Position 7, Stellenwert 128: 0"
                        << "&Rückgängig";
    QTest::newRow("en") << "en"
                        << "Logical operations:"
                        << "A, position 7, place value 128: 0"
                        << "&Undo";
    QTest::newRow("uk") << "uk"
                        << "Логічні операції:"
                        << "A, позиція 7, вага 128: 0"
                        << "";
    QTest::newRow("tr") << "tr"
                        << "Mantıksal işlemler:"
                        << "A, konum 7, ağırlık 128: 0"
                        << "";
    QTest::newRow("ar") << "ar" << kRightToLeftMark + QStringLiteral("العمليات المنطقية:")
                        << "A، الموضع 7، القيمة المكانية 128: 0"
                        << "";
    QTest::newRow("ru") << "ru"
                        << "Логические операции:"
                        << "A, позиция 7, вес 128: 0"
                        << "";
    QTest::newRow("pl") << "pl"
                        << "Operacje logiczne:"
                        << "A, pozycja 7, waga 128: 0"
                        << "";
}

void TestLanguages::speaksIt()
{
    QFETCH(QString, code);
    QFETCH(QString, heading);
    QFETCH(QString, cell);
    QFETCH(QString, undo);
    QVERIFY(quendrix::useLanguage(code.toStdString()));
    QCOMPARE(QString::fromLatin1(quendrix::currentLanguage().code), code);
    FormFixture f;
    QCOMPARE(f.caption("Label6"), heading);
    QCOMPARE(heardName(f, "A7"), cell);
    const QString qts = QCoreApplication::translate("QWidgetTextControl", "&Undo");
    if (undo.isEmpty())
        QVERIFY2(qts != "&Undo" && qts != "&Rückgängig", qPrintable(qts));
    else
        QCOMPARE(qts, undo);
}

// What the lesson teaches reads the same in every language: the bits, the
// values, the operators, the letters.
void TestLanguages::notationStays()
{
    QFETCH(QString, code);
    QVERIFY(quendrix::useLanguage(code.toStdString()));
    FormFixture f;
    f.clickAll({"A7", "A1", "B3", "Ops3"});
    QCOMPARE(f.cells('C'), "10001010");
    QCOMPARE(f.caption("CLabel"), "138");
    for (const auto &[name, text] : {std::pair{"Label12", "C = not A"},
                                     {"Label15", "C = A xor B"},
                                     {"Shift2", "B = not (1 shl n)"},
                                     {"Label3", "A:"},
                                     {"Label17", "n:"}})
        QCOMPARE(f.caption(name), QString::fromLatin1(text));
    QTRY_VERIFY2(announced(f).contains("C = 138"), qPrintable(announced(f)));
}

// In Arabic, read from the right, the rows stay as numbers are written there
// too: position 7 on the left, each header's number over its column; and a
// pupil hears A7's weight as the digits the lesson uses.
void TestLanguages::arabicRowsReadAsNumbers()
{
    QVERIFY(quendrix::useLanguage("ar"));
    QVERIFY(quendrix::currentLanguage().rightToLeft);
    FormFixture f;
    QVERIFY(f.get("A7")->x() < f.get("A0")->x());
    QVERIFY(f.get("Label3")->x() < f.get("A7")->x()); // "A:" before the row
    f.click("A7");
    QCOMPARE(f.caption("ALabel"), "128");
    QTRY_VERIFY2(announced(f).contains("128"), qPrintable(announced(f)));
    QVERIFY(heardName(f, "A7").contains("128"));
}

// Another language chosen while a pupil works (the page's chooser): the
// window says everything as one started in it would, and keeps the work.
void TestLanguages::switchesWhileWorking_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("de to uk") << "de"
                              << "uk";
    QTest::newRow("uk to ar") << "uk"
                              << "ar";
    QTest::newRow("ar to de") << "ar"
                              << "de";
}

void TestLanguages::switchesWhileWorking()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QVERIFY(quendrix::useLanguage(to.toStdString()));
    QStringList startedIn;
    {
        FormFixture fresh;
        work(fresh);
        startedIn = everything(fresh);
    }
    QVERIFY(quendrix::useLanguage(from.toStdString()));
    FormFixture f;
    work(f);
    QVERIFY(quendrix::useLanguage(to.toStdString()));
    QTRY_COMPARE(everything(f), startedIn);
    QCOMPARE(f.cells('B'), "00001000"); // 10000010 shl 2, in eight bits
    QVERIFY(f.checked("Ops1"));
    QVERIFY(!f.shown("Panel4"));
}

void TestLanguages::keepsAWrittenNote()
{
    FormFixture f;
    f.click("Feedback");
    auto *note = f.get<QTextEdit>("Info");
    note->selectAll();
    QTest::keyClicks(note, "Hausaufgabe: 5 xor 3");
    QVERIFY(quendrix::useLanguage("en"));
    QTRY_COMPARE(f.caption("Label6"), "Logical operations:");
    QCOMPARE(note->toPlainText(), "Hausaufgabe: 5 xor 3");
}

// German on screen and in the names, the second language in each
// control's tooltip and in what a screen reader reads after the name; the
// notation, the same in both, gets none.
void TestLanguages::secondLanguageBeside_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cell");
    QTest::newRow("uk") << "uk"
                        << "Логічні операції:"
                        << "A, позиція 7, вага 128";
    QTest::newRow("ar") << "ar" << kRightToLeftMark + QStringLiteral("العمليات المنطقية:")
                        << "A، الموضع 7، القيمة المكانية 128";
}

void TestLanguages::secondLanguageBeside()
{
    QFETCH(QString, code);
    QFETCH(QString, heading);
    QFETCH(QString, cell);
    FormFixture f;
    const QStringList german = f.state();
    f.form->addSecondLanguage(code.toStdString());
    QCOMPARE(QString::fromLatin1(quendrix::currentLanguage().code), "de");
    QCOMPARE(f.state(), german);
    QCOMPARE(f.get("Label6")->toolTip(), heading);
    QCOMPARE(heardName(f, "A7"), "A, Position 7, Stellenwert 128: 0");
    QCOMPARE(f.get("A7")->toolTip(), cell);
    f.click("A7");
    const QString described = QAccessible::queryAccessibleInterface(f.get("A7"))->text(QAccessible::Description);
    QVERIFY2(described.startsWith(cell + ". ") && described.endsWith("A = 128, C = 0"), qPrintable(described));
    QCOMPARE(f.get("Label15")->toolTip(), QString()); // "C = A xor B"
    QCOMPARE(f.get("Shift1")->toolTip(), QString());
}

void TestLanguages::unknownCodeChangesNothing()
{
    QVERIFY(quendrix::useLanguage("uk"));
    QVERIFY(!quendrix::useLanguage("xx"));
    QVERIFY(!quendrix::useLanguage(""));
    QCOMPARE(QString::fromLatin1(quendrix::currentLanguage().code), "uk");
    FormFixture f;
    QCOMPARE(f.caption("Label6"), "Логічні операції:");
}

// A desktop in another language leaves the window German: only a choice
// made on purpose changes it.
void TestLanguages::systemLocaleChoosesNothing()
{
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "uk");
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    quendrix::initApplication();
    FormFixture f;
    QCOMPARE(f.caption("Label6"), "Logische Verknüpfungen:");
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), "&Rückgängig");
    QLocale::setDefault(QLocale::c());
}

QUENDRIX_TEST_MAIN(TestLanguages)
#include "test_languages.moc"
