// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser: what the page is told of the window (the controls a screen
// reader finds there, the focus, the announcements, the end) and what the
// page's elements do to the window. The page's half is stood in for by a
// recorder that keeps every call.
#include <QBackingStore>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPaintEvent>
#include <QTextEdit>
#include <emscripten.h>
#include <emscripten/val.h>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>

#include "browser/pagefont.h"
#include "browser/warmup.h"
#include "browser/webmirror.h"
#include "design/formlayout.h"
#include "formfixture.h"
#include "glyphs.h"
#include "testmain.h"

using emscripten::val;

namespace {

// A page that keeps what it is told, framed and sized like the real one.
void installRecordingPage()
{
    emscripten_run_script(R"(
        globalThis.quendrixPage = {
          calls: [],
          frame() { return { left: 1, top: 25, right: 1, bottom: 1 }; },
          room() { return { width: 1600, height: 1000 }; },
          fit(w, h) { this.calls.push(['fit', w + 'x' + h]); },
          mirror(json) { this.calls.push(['mirror', json]); },
          described() { this.calls.push(['described', '']); },
          focus(name) { this.calls.push(['focus', name]); },
          announce(text) { this.calls.push(['announce', text]); },
          ended() { this.calls.push(['ended', '']); },
        };)");
}

// The page's calls of one kind since the last look, oldest first.
QStringList calls(const char *kind)
{
    const std::string script = std::string("(() => { const p = globalThis.quendrixPage;"
                                           " const got = p.calls.filter(c => c[0] === '") +
                               kind + "').map(c => c[1]); p.calls = p.calls.filter(c => c[0] !== '" + kind +
                               "'); return JSON.stringify(got); })()";
    const char *json = emscripten_run_script_string(script.c_str());
    QStringList result;
    for (const QJsonValue &v : QJsonDocument::fromJson(json).array())
        result << v.toString();
    return result;
}

// The kinds of the page's calls since the last look, oldest first, kept.
QStringList callsInOrder()
{
    const char *json = emscripten_run_script_string("JSON.stringify(globalThis.quendrixPage.calls.map(c => c[0]))");
    QStringList result;
    for (const QJsonValue &v : QJsonDocument::fromJson(json).array())
        result << v.toString();
    return result;
}

// Every control the page was told of, by name, as last told.
QHash<QString, QJsonObject> mirrored()
{
    QHash<QString, QJsonObject> items;
    for (const QString &json : calls("mirror"))
        for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
            items.insert(v["name"].toString(), v.toObject());
    return items;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct PageFixture : FormFixture {
    PageFixture()
    {
        // The first word of the window's controls goes in turns.
        if (!QTest::qWaitFor([this] { return mirror()->toldAll(); }))
            qFatal("the page was never told the window's controls");
        settle();
    }
    quendrix::web::PageMirror *mirror() const { return form->findChild<quendrix::web::PageMirror *>(); }
};

} // namespace

class TestWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installRecordingPage();
        quendrix::web::takeTurnsInQtsLoop();
    }

    void saysNothingBeforeTheWindowShows();
    void firstWordGoesInTurns();
    void paintedAheadShowsTheSamePicture();
    void firstPictureIsPaintedOnce();
    void controlsAsAScreenReaderFindsThem_data();
    void controlsAsAScreenReaderFindsThem();
    void stateFollowsEveryAction();
    void pageActsOnTheControls();
    void focusAndAnnouncements();
    void windowFillsTheCanvasAndEndsThePage();
    void wideFontForLettersAlreadyThere();
    void fontFromThePage_data();
    void fontFromThePage();
};

// The page shows the window at the first word of its controls: a window
// built in one step and shown in the next must not have the page show it
// with its controls unnamed. Described ahead as if shown, it tells the page
// nothing either, and once shown it tells all, hidden ones as hidden.
void TestWeb::saysNothingBeforeTheWindowShows()
{
    calls("mirror");
    auto form = std::make_unique<quendrix::TForm1>();
    for (const quendrix::web::Step &step : form->findChild<quendrix::web::PageMirror *>()->describingAhead())
        step();
    settle();
    QVERIFY2(calls("mirror").isEmpty(), "the page was told of a window that had not shown yet");
    QVERIFY(calls("described").isEmpty());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(form->findChild<quendrix::web::PageMirror *>()->toldAll());
    const QHash<QString, QJsonObject> told = mirrored();
    QCOMPARE(told.size(), qsizetype(quendrix::formLayout().size()));
    QCOMPARE(told.value("A7")["label"].toString(), "A, Position 7, Stellenwert 128: 0");
    QVERIFY(told.value("Info")["hidden"].toBool());
    QCOMPARE(calls("described").size(), 1);
}

// The first word describes every control and has the page make a stand-in
// for each, which in one stretch held the page for long: it goes a dozen a
// turn, and the page hears that all are told only at its end. What changes
// meanwhile reaches the page too, also in a dozen already told.
void TestWeb::firstWordGoesInTurns()
{
    calls("mirror");
    calls("described");
    quendrix::TForm1 form;
    auto *mirror = form.findChild<quendrix::web::PageMirror *>();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // One pass of Qt's loop, one turn.
    QStringList first;
    for (int pass = 0; pass < 100 && first.isEmpty(); ++pass) {
        QCoreApplication::processEvents();
        first = calls("mirror");
    }
    QCOMPARE(first.size(), 1);
    const qsizetype firstDozen = QJsonDocument::fromJson(first.first().toUtf8()).array().size();
    QVERIFY2(firstDozen > 0 && firstDozen <= 12, qPrintable(QString::number(firstDozen)));
    QVERIFY(!mirror->toldAll());
    QVERIFY(calls("described").isEmpty());
    QTest::mouseClick(form.control(u"A7"), Qt::LeftButton);
    QTRY_VERIFY(mirror->toldAll());
    QCOMPARE(calls("described").size(), 1);
    settle();
    QCOMPARE(mirror->item("A7")["label"].toString(), "A, Position 7, Stellenwert 128: 1");
    QCOMPARE(mirror->item("ALabel")["label"].toString(), "Wert von A: 128");
}

// Before it shows, the window is painted on the side, a few controls per
// turn: it stays hidden and untold meanwhile, and then shows the picture it
// would have shown without.
void TestWeb::paintedAheadShowsTheSamePicture()
{
    QImage plain;
    {
        quendrix::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        settle();
        plain = form.grab().toImage();
    }
    calls("mirror");
    quendrix::TForm1 form;
    bool done = false;
    quendrix::web::warmPainting(&form, [&done] { done = true; });
    QVERIFY(!done);
    QTRY_VERIFY(done);
    QVERIFY(form.isHidden());
    QVERIFY(calls("mirror").isEmpty());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.findChild<quendrix::web::PageMirror *>()->toldAll());
    settle();
    QCOMPARE(form.grab().toImage(), plain);
    QCOMPARE(mirrored().value("A7")["label"].toString(), "A, Position 7, Stellenwert 128: 0");
}

namespace {

// Counts the whole pictures a window is painted.
struct WholePaints : QObject {
    explicit WholePaints(QWidget *window) : window(window) { window->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent *>(event)->rect() == window->rect())
            ++count;
        return false;
    }
    QWidget *window;
    int count = 0;
};

} // namespace

// Shown, the window is painted whole once, at its first expose, and that
// picture is the whole window. On a page the expose comes in the browser's
// next frame, before Qt's next pass over its posted events; a repaint posted
// at the show then painted it whole a second time and held the page as long
// again.
void TestWeb::firstPictureIsPaintedOnce()
{
    quendrix::TForm1 form;
    WholePaints paints(&form);
    quendrix::web::showPaintedOnce(&form);
    QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(form.windowHandle(),
                                                                                           QRegion(form.rect()));
    QCOMPARE(paints.count, 1);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    settle();
    QCOMPARE(paints.count, 1);
    const qreal ratio = form.devicePixelRatioF();
    QImage shown = form.backingStore()->handle()->toImage().copy(QRect(QPoint(0, 0), form.size() * ratio));
    shown.setDevicePixelRatio(ratio);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), form.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestWeb::controlsAsAScreenReaderFindsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("cell")      << "A3"    << "button"     << "A, Position 3, Stellenwert 8: 0";
    QTest::newRow("value")     << "ALabel" << "text"      << "Wert von A: 0";
    QTest::newRow("operation") << "Ops0"  << "radio"      << "";
    QTest::newRow("switch")    << "ACheck" << "checkbox"  << "";
    QTest::newRow("n")         << "Shift" << "spinbutton" << "";
    QTest::newRow("reset")     << "resButton" << "button" << "Reset";
    // clang-format on
}

void TestWeb::controlsAsAScreenReaderFindsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, role);
    QFETCH(QString, label);
    PageFixture f;
    calls("mirror");
    // What the page was last told of the control.
    const QJsonObject item = f.mirror()->item(name);
    QCOMPARE(item["role"].toString(), role);
    QCOMPARE(item["hidden"].toBool(), false);
    QVERIFY2(!item["label"].toString().isEmpty(), qPrintable(name));
    if (!label.isEmpty())
        QCOMPARE(item["label"].toString(), label);
    if (role == "radio" || role == "checkbox")
        QVERIFY(item.contains("checked"));
    if (role == "spinbutton") {
        QCOMPARE(item["min"].toInt(), 0);
        QCOMPARE(item["max"].toInt(), 7);
    }
    QVERIFY(item["width"].toInt() > 0 && item["height"].toInt() > 0);
}

void TestWeb::stateFollowsEveryAction()
{
    PageFixture f;
    calls("mirror");
    f.click("A7");
    settle();
    const auto items = mirrored();
    QCOMPARE(items.value("A7")["label"].toString(), "A, Position 7, Stellenwert 128: 1");
    QCOMPARE(items.value("ALabel")["label"].toString(), "Wert von A: 128");
    QVERIFY2(!items.contains("B0"), "only what changed is sent again");

    // A hidden row leaves the screen reader's view with its cells.
    f.click("ACheck");
    settle();
    const auto hidden = mirrored();
    QCOMPARE(hidden.value("Panel1")["hidden"].toBool(), true);
    QCOMPARE(f.mirror()->item("ACheck")["checked"].toBool(), false);
}

void TestWeb::pageActsOnTheControls()
{
    PageFixture f;
    f.mirror()->activate("B0", "press");
    settle();
    QCOMPARE(f.caption("BLabel"), "1");
    f.mirror()->activate("Shift", "increase");
    settle();
    QCOMPARE(f.mirror()->item("Shift")["now"].toInt(), 1);
    f.mirror()->activate("Ops1", "press");
    settle();
    QCOMPARE(f.mirror()->item("Ops1")["checked"].toBool(), true);
    // A hidden control is out of reach, as it is on screen.
    f.click("BCheck");
    settle();
    f.mirror()->activate("B1", "press");
    settle();
    QCOMPARE(f.caption("BLabel"), "1");
}

void TestWeb::focusAndAnnouncements()
{
    PageFixture f;
    calls("focus");
    calls("announce");
    f.get("A3")->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(calls("focus").value(0), "A3");
    f.mirror()->focus("Ende");
    settle();
    QCOMPARE(QApplication::focusWidget()->objectName(), "Ende");
    QCOMPARE(calls("focus").value(0), "Ende");

    QTest::keyClick(f.get("Ende"), Qt::Key_Tab, Qt::ShiftModifier);
    settle();
    calls("mirror");
    f.click("A0");
    settle();
    // After what the click changed: the page says only what the focused
    // control's new description does not.
    const QStringList order = callsInOrder();
    QVERIFY2(order.contains("mirror") && order.lastIndexOf("mirror") < order.indexOf("announce"),
             qPrintable(order.join(' ')));
    const QStringList said = calls("announce");
    QVERIFY2(said.join('|').contains("A = 1"), qPrintable(said.join('|')));
}

void TestWeb::windowFillsTheCanvasAndEndsThePage()
{
    PageFixture f;
    // The page's frame is taken off the design's outer size.
    QCOMPARE(f.form->size(), QSize(694 - 2, 546 - 26));
    QVERIFY(f.form->windowFlags() & Qt::FramelessWindowHint);
    // The page's frame does not zoom: at 50 % the client is half the
    // design's client, not half the window less the frame, and the canvas
    // is told so.
    calls("fit");
    QVERIFY(f.form->setZoomStep(0));
    settle();
    QCOMPARE(f.form->size(), QSize(346, 260));
    QCOMPARE(calls("fit").value(0), "346x260");
    calls("ended");
    f.click("Ende");
    settle();
    QCOMPARE(calls("ended").size(), 1);
}

namespace {

val bytesForPage(const QByteArray &bytes)
{
    return val::global("Uint8Array")
        .new_(val(
            emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char *>(bytes.constData()))));
}

} // namespace

// On a slow line a pupil may type other scripts into the note before the
// page has the face for them: once it comes, those letters take it too.
// Before any other test hands over a face.
void TestWeb::wideFontForLettersAlreadyThere()
{
    PageFixture fixture;
    fixture.click("Feedback");
    auto *note = fixture.get<QTextEdit>("Info");
    note->moveCursor(QTextCursor::End);
    note->insertPlainText(QStringLiteral(" Grüße, 1 €"));
    QCOMPARE(boxesIn(note), 0);
    note->insertPlainText(QStringLiteral(" \u10D2\u10D0\u10DB\u10D0\u10E0\u10EF\u10DD\u10D1\u10D0"));
    QCOMPARE(boxesIn(note), 9);

    // Drawn without a text cursor, which blinks.
    note->clearFocus();
    const QImage boxed = note->grab().toImage();

    QFile face(":/test/DejaVuSans.ttf");
    QVERIFY(face.open(QIODevice::ReadOnly));
    QVERIFY(quendrix::web::addFontFromPage(bytesForPage(face.readAll())));
    QCOMPARE(boxesIn(note), 0);
    // The note itself draws them so: as it is, as laid out anew.
    const QImage drawn = note->grab().toImage();
    QVERIFY(drawn != boxed);
    note->document()->markContentsDirty(0, note->document()->characterCount());
    QCOMPARE(note->grab().toImage(), drawn);
}

// The page hands over the face for other scripts as the bytes it fetched;
// what a server sends in a font's place is refused, and nothing breaks.
void TestWeb::fontFromThePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("added");
    QFile face(":/fonts/LiberationSans-Regular.ttf");
    QVERIFY(face.open(QIODevice::ReadOnly));
    QTest::newRow("a TrueType face") << face.readAll() << true;
    QTest::newRow("a login page") << QByteArray("<!DOCTYPE html><title>Anmelden</title>") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void TestWeb::fontFromThePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, added);
    QCOMPARE(quendrix::web::addFontFromPage(bytesForPage(bytes)), added);
}

QUENDRIX_TEST_MAIN(TestWeb)
#include "test_web.moc"
