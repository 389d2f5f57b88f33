// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// No caption may be cut off: every text a control can show, at its longest,
// fits the area the control draws it in with the face this machine resolves,
// and has each of its letters there (none drawn as a box). In German, and in
// each language the window offers (QUENDRIX_TEST_LANGUAGE, tests/CMakeLists.txt).
#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

#include "captions.h"
#include "design/fonts.h"
#include "design/formlayout.h"
#include "desktop/zoom.h"
#include "formfixture.h"
#include "glyphs.h"
#include "testmain.h"
#include "widgets/headerpanel.h"

namespace {

// The captions a control can ever show: value labels up to "255", cells "0"
// or "1", shift buttons with the letter n or any digit.
QStringList possibleCaptions(const QString &name, const QString &now)
{
    if (name.endsWith("Label") && name.size() == 6)
        return {"0", "88", "255", "188"};
    if (name.size() == 2 && QString("ABC").contains(name[0]) && name[1].isDigit())
        return {"0", "1"};
    if (name.startsWith("Shift") && name.size() == 6) {
        QStringList all;
        const int i = name.back().digitValue() - 1;
        for (const char *n : {"n", "0", "1", "2", "3", "4", "5", "6", "7"})
            all << QString::fromStdString(quendrix::shiftCaptions(n)[i]);
        return all;
    }
    return {now};
}

// The area a control draws its caption in: inside a button's frame, inside a
// panel's bevels, a label's whole rectangle.
QRect textArea(QWidget *w)
{
    if (qobject_cast<QPushButton *>(w)) {
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        return w->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (qobject_cast<quendrix::BevelPanel *>(w)) {
        const int b = static_cast<quendrix::BevelPanel *>(w)->bevelWidth();
        return w->rect().adjusted(b, b, -b, -b);
    }
    return w->rect();
}

} // namespace

class TestClipping : public QObject {
    Q_OBJECT
private slots:
    // Every check at every zoom step that fits on the screen.
    void initTestCase_data();
    void init();
    void cleanup() { fixture.reset(); }

    void faceIsSansSerif();
    void faceIsTheWholeListsFace();
    void captionsFit();
    void headersFit();
    void noteFits();

private:
    std::unique_ptr<FormFixture> fixture;
};

void TestClipping::initTestCase_data()
{
    QTest::addColumn<int>("zoomStep");
    for (int step = 0; step < int(quendrix::kZoomSteps.size()); ++step)
        QTest::addRow("zoom %d %%", int(quendrix::kZoomSteps[step] * 100)) << step;
}

void TestClipping::init()
{
    QFETCH_GLOBAL(int, zoomStep);
    fixture = std::make_unique<FormFixture>();
    if (!fixture->form->setZoomStep(zoomStep))
        QSKIP("this zoom step does not fit on this screen");
}

void TestClipping::faceIsSansSerif()
{
    const QFontInfo info(fixture->get("A0")->font());
    qInfo("resolved face: %s", qPrintable(info.family()));
    QVERIFY2(info.family() != "DejaVu Sans", "DejaVu Sans is too wide for the design sizes");
}

// The window names only the faces this machine has; what it draws with must
// be what the whole list of names would give.
void TestClipping::faceIsTheWholeListsFace()
{
    const QFont font = fixture->get("A0")->font();
    QFont whole = font;
    whole.setFamilies(quendrix::fontFamilies());
    QCOMPARE(QFontInfo(font).family(), QFontInfo(whole).family());
    QCOMPARE(QFontInfo(font).pixelSize(), QFontInfo(whole).pixelSize());
}

// Every control with a caption, each caption it can show, at this zoom: one
// window for them all, so the check stays quick where windows are slow to
// come up (under Wine).
void TestClipping::captionsFit()
{
    for (const quendrix::ControlEntry &entry : quendrix::formLayout()) {
        if (entry.kind == quendrix::Kind::Header || entry.kind == quendrix::Kind::Memo || entry.caption.isEmpty())
            continue;
        const QString &name = entry.name;
        QWidget *w = fixture->get(name);
        const QFontMetricsF metrics(w->font());
        const QRectF area = textArea(w);
        for (const QString &text : possibleCaptions(name, fixture->caption(name))) {
            const QRectF ink = metrics.tightBoundingRect(text);
            QVERIFY2(metrics.horizontalAdvance(text) <= area.width(),
                     qPrintable(QString("%1: \"%2\" is %3 wide in %4")
                                    .arg(name, text)
                                    .arg(metrics.horizontalAdvance(text))
                                    .arg(area.width())));
            QVERIFY2(
                ink.height() <= area.height() && metrics.height() <= w->height(),
                qPrintable(
                    QString("%1: \"%2\" is %3 high in %4").arg(name, text).arg(metrics.height()).arg(area.height())));
            QVERIFY2(boxesIn(text, w->font()) == 0, qPrintable(QString("%1: \"%2\" has boxes").arg(name, text)));
        }
    }
}

// Each column number stays within its cell's width, and the closing words end
// inside the header (the place-value one before its exponent).
void TestClipping::headersFit()
{
    const QRect lastCell = fixture->get("A0")->geometry(); // the rightmost column
    for (const char *name : {"Panel2", "Panel7"}) {
        auto *header = fixture->get<quendrix::HeaderPanel>(name);
        const QFontMetricsF metrics(header->font());
        const auto parts = quendrix::HeaderPanel::split(header->caption());
        QCOMPARE(parts.columns.size(), 8);
        for (const QString &word : parts.columns)
            QVERIFY(metrics.horizontalAdvance(word) <= lastCell.width());
        const QWidget *exponent = fixture->get("Label8");
        QVERIFY2(metrics.horizontalAdvance(parts.tail) <= exponent->x() - lastCell.right(), qPrintable(parts.tail));
        QVERIFY2(boxesIn(parts.tail, header->font()) == 0, qPrintable(parts.tail));
        QVERIFY(metrics.height() <= header->height() - 2 * header->bevelWidth());
    }
}

void TestClipping::noteFits()
{
    // The note has no scroll bars: all five lines must stand in it at once.
    auto *note = fixture->get<QTextEdit>("Info");
    note->show();
    note->document()->setTextWidth(note->viewport()->width());
    QVERIFY(note->document()->size().height() <= note->viewport()->height());
    const QFontMetricsF metrics(note->font());
    for (const QString &line : note->toPlainText().split('\n'))
        QVERIFY2(metrics.horizontalAdvance(line) <= note->viewport()->width(), qPrintable(line));
    QCOMPARE(boxesIn(note), 0);
}

QUENDRIX_TEST_MAIN(TestClipping)
#include "test_clipping.moc"
