// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The info note under whatever a user can throw at it: pastes from an empty
// or odd clipboard by every way in, pastes of every shape, undo and redo.
// Runs offscreen and, where Xvfb is there, on a real X server, whose empty
// clipboard and selection behave as a user's do.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#ifdef QUENDRIX_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "formfixture.h"
#include "glyphs.h"
#include "testmain.h"
#include "widgets/infonote.h"

namespace {

// What the clipboard (and the selection) hold before the paste.
enum class Content { Empty, ImageOnly, EmptyMarkdown, HtmlOnly };

QMimeData *mimeFor(Content content)
{
    auto *mime = new QMimeData;
    switch (content) {
    case Content::Empty:
        break;
    case Content::ImageOnly:
        mime->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
        break;
    case Content::EmptyMarkdown:
        mime->setData("text/markdown", {});
        break;
    case Content::HtmlOnly:
        mime->setHtml("<b>fett</b>");
        break;
    }
    return mime;
}

void fill(QClipboard::Mode mode, Content content)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (content == Content::Empty)
        clipboard->clear(mode);
    else
        clipboard->setMimeData(mimeFor(content), mode);
}

// Every paragraph is laid out centred, whatever was pasted or undone.
QString offCentre(const QTextEdit *note)
{
    (void)note->document()->documentLayout()->documentSize(); // lays out everything
    for (QTextBlock block = note->document()->begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment align = block.layout()->textOption().alignment() & Qt::AlignHorizontal_Mask;
        if (align != Qt::AlignHCenter)
            return QStringLiteral("paragraph %1 (\"%2\") is aligned %3")
                .arg(block.blockNumber())
                .arg(block.text().left(20))
                .arg(int(align));
    }
    return {};
}

QString repeated(const QString &unit, int characters)
{
    QString text;
    while (text.size() < characters)
        text += unit;
    text.truncate(characters);
    return text;
}

} // namespace

class TestNote : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { fixture.reset(); }

    void waysIn_data();
    void waysIn();
    void pasteShapes_data();
    void pasteShapes();
    void limitIsVisible();
    void lettersOfEveryScript();
    void contextMenuSpeaksGerman();
    void contextMenuLeftToRight();
    void hungOwnerIsNotWaitedFor_data();
    void hungOwnerIsNotWaitedFor();

private:
    std::unique_ptr<FormFixture> fixture;
    quendrix::InfoNote *note = nullptr;
};

void TestNote::init()
{
    fixture = std::make_unique<FormFixture>();
    fixture->click("Feedback");
    note = fixture->get<quendrix::InfoNote>("Info");
    note->setFocus();
    note->moveCursor(QTextCursor::End);
}

void TestNote::waysIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<Content>("content");
    const std::pair<const char *, Content> contents[] = {{"empty", Content::Empty},
                                                         {"image only", Content::ImageOnly},
                                                         {"empty markdown", Content::EmptyMarkdown},
                                                         {"html only", Content::HtmlOnly}};
    for (const char *way : {"Ctrl+V", "Shift+Insert", "middle click", "context menu", "drop"})
        for (const auto &[name, content] : contents)
            QTest::addRow("%s, %s", way, name) << QString(way) << content;
}

// Nothing a paste can bring that is not text changes the note, and none of
// it ends the program.
void TestNote::waysIn()
{
    QFETCH(QString, way);
    QFETCH(Content, content);
    fill(QClipboard::Clipboard, content);
    if (QApplication::clipboard()->supportsSelection())
        fill(QClipboard::Selection, content);
    const QString before = note->toPlainText();

    if (way == "Ctrl+V") {
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "Shift+Insert") {
        QTest::keyClick(note, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "middle click") {
        QTest::mouseClick(note->viewport(), Qt::MiddleButton, {}, note->viewport()->rect().center());
    } else if (way == "context menu") {
        std::unique_ptr<QMenu> menu(note->createStandardContextMenu());
        for (QAction *action : menu->actions())
            if (action->objectName() == "edit-paste")
                action->trigger();
    } else {
        std::unique_ptr<QMimeData> mime(mimeFor(content));
        const QPoint at = note->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
        QApplication::sendEvent(note->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
        QApplication::sendEvent(note->viewport(), &drop);
    }

    QCOMPARE(note->toPlainText(), before);
    fixture->click("A0");
    QCOMPARE(fixture->caption("ALabel"), "1");
}

// One case a line, as the table reads.
// clang-format off
void TestNote::pasteShapes_data()
{
    QTest::addColumn<QString>("text");
    const int big = 1 << 20;
    QTest::newRow("fresh note, nothing pasted") << QString();
    QTest::newRow("a line") << "Bit 7 hat den Stellenwert 128";
    QTest::newRow("one word with no break") << repeated("x", big);
    QTest::newRow("one long paragraph") << repeated("0110 xor 1010 = 1100; ", big);
    QTest::newRow("many lines") << repeated("not 0 = 255\n", big);
    QTest::newRow("right to left") << repeated(u8"שמונה סיביות הן בית אחד. ", big);
    QTest::newRow("combining marks") << repeated(u8"e\u0301\u0302\u0303", big);
    QTest::newRow("emoji") << repeated(u8"\U0001F600\U0001F44D\U0001F3FD ", big);
}
// clang-format on

// After any paste, its undo and its redo, every line is centred, and the
// window goes on answering.
void TestNote::pasteShapes()
{
    QFETCH(QString, text);
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(note->toPlainText().size() > 110);
    }
    QVERIFY2(offCentre(note).isEmpty(), qPrintable("after the paste: " + offCentre(note)));
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(offCentre(note).isEmpty(), qPrintable("after undo: " + offCentre(note)));
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(offCentre(note).isEmpty(), qPrintable("after redo: " + offCentre(note)));
    QTest::keyClicks(note, "ab");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "cd");
    QVERIFY2(offCentre(note).isEmpty(), qPrintable("after typing: " + offCentre(note)));
    fixture->click("A0");
    QCOMPARE(fixture->caption("ALabel"), "1");
}

// The note takes so much and no more: a paste that does not fit is cut at a
// letter's end, a tip says the note is full, and what is typed then is
// refused until room is made again.
void TestNote::limitIsVisible()
{
    const int limit = quendrix::InfoNote::kMaxCharacters;
    const int before = note->toPlainText().size();
    QApplication::clipboard()->setText(repeated(u8"e\u0301", limit));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(note->toPlainText().size(), limit - ((limit - before) % 2)); // whole letters only
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QString::number(limit)));
    QToolTip::hideText();

    note->moveCursor(QTextCursor::End);
    QTest::keyClick(note, Qt::Key_Backspace);
    QTest::keyClicks(note, "ab");
    QCOMPARE(note->toPlainText().size(), limit);
    QVERIFY(note->toPlainText().endsWith("a") || note->toPlainText().endsWith("ab"));
    QTest::keyClick(note, Qt::Key_Return);
    QCOMPARE(note->toPlainText().size(), limit);
}

// Qt's own words in the note, its context menu, are German like the window.
// A pupil may write in any script: letters the window's faces lack are
// taken from the machine's other faces, not drawn as boxes (DejaVu Sans has
// these, tools/setup installs it). Windows has faces for them too (Sylfaen,
// Segoe UI); under Wine only the scripts its faces have are asked for.
void TestNote::lettersOfEveryScript()
{
#ifdef Q_OS_WASM
    QSKIP("the page brings its face for other scripts later (test_web)");
#endif
    const QList<std::pair<QFontDatabase::WritingSystem, QString>> scripts{
        {QFontDatabase::Latin, QStringLiteral("Grüße, 1 €")},
        {QFontDatabase::Georgian, QStringLiteral("\u10D2\u10D0\u10DB\u10D0\u10E0\u10EF\u10DD\u10D1\u10D0")},
        {QFontDatabase::Arabic, QStringLiteral("\u0645\u0631\u062D\u0628\u0627")},
        {QFontDatabase::Cyrillic, QStringLiteral("\u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439")}};
    QStringList typed;
    for (const auto &[system, text] : scripts) {
#ifdef Q_OS_WIN
        if (QFontDatabase::families(system).isEmpty())
            continue;
#endif
        typed << text;
    }
    note->insertPlainText(' ' + typed.join(' '));
    QCOMPARE(boxesIn(note), 0);
}

void TestNote::contextMenuSpeaksGerman()
{
    std::unique_ptr<QMenu> menu(note->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(texts.contains("Einfügen") && texts.contains("Rückgängig") && texts.contains("Alles auswählen"),
             qPrintable(texts.join(", ")));
}

// Started with -reverse, Qt turns the application right to left before the
// program's set-up runs; the set-up turns it back, menus included.
void TestNote::contextMenuLeftToRight()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    quendrix::initApplication();
    std::unique_ptr<QMenu> menu(note->createStandardContextMenu());
    QCOMPARE(menu->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestNote::hungOwnerIsNotWaitedFor_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"Ctrl+V", "middle click", "context menu"})
        QTest::newRow(way) << QString(way);
}

// A program that owns the clipboard and the selection and never answers:
// pasting from it neither freezes the window for Qt's seconds nor changes
// the note, and the pupil hears why.
void TestNote::hungOwnerIsNotWaitedFor()
{
    QFETCH(QString, way);
#ifndef QUENDRIX_HAVE_XCB
    QSKIP("only X11 has other programs' selections");
#else
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("only X11 has other programs' selections");
    xcb_connection_t *hung = xcb_connect(nullptr, nullptr);
    QVERIFY(hung && !xcb_connection_has_error(hung));
    auto done = qScopeGuard([hung] { xcb_disconnect(hung); });
    const xcb_window_t owner = xcb_generate_id(hung);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(hung)).data;
    xcb_create_window(hung, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "CLIPBOARD";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> clipboard(
        xcb_intern_atom_reply(hung, xcb_intern_atom(hung, false, sizeof name - 1, name), nullptr), &std::free);
    xcb_set_selection_owner(hung, owner, clipboard->atom, XCB_CURRENT_TIME);
    xcb_set_selection_owner(hung, owner, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(hung, xcb_get_input_focus(hung), nullptr)); // all of it done
    QTRY_VERIFY(!QApplication::clipboard()->ownsClipboard());

    const QString before = note->toPlainText();
    QElapsedTimer clock;
    clock.start();
    if (way == "Ctrl+V") {
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "middle click") {
        QTest::mouseClick(note->viewport(), Qt::MiddleButton, {}, note->viewport()->rect().center());
    } else {
        std::unique_ptr<QMenu> menu(note->createStandardContextMenu());
        for (QAction *action : menu->actions())
            if (action->objectName() == "edit-paste")
                QVERIFY2(!action->isEnabled(), "Paste offered from a clipboard that does not answer");
    }
    const qint64 answeredAfter = clock.elapsed();
    qInfo("%s answered after %lld ms", qPrintable(way), answeredAfter);
    // Qt itself gives an owner five seconds for each answer; the window asks
    // for a quarter of a second. Anything near Qt's wait is a frozen window.
    QVERIFY2(answeredAfter < 5000, qPrintable(QStringLiteral("the window froze for %1 ms").arg(answeredAfter)));
    QCOMPARE(note->toPlainText(), before);
    if (way != "context menu") {
        auto *notice = fixture->form->findChild<QWidget *>("quendrixNotice");
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name),
                 "Die Zwischenablage antwortet nicht: Es wurde nichts eingefügt.");
    }
    fixture->click("A0");
    QCOMPARE(fixture->caption("ALabel"), "1");
#endif
}

QUENDRIX_TEST_MAIN(TestNote)
#include "test_note.moc"
