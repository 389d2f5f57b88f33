// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees, read off a rendered image of the window: the header
// numbers over their columns, the digit in every cell, the panels' colours
// and the keyboard focus mark. Properties can be right while the picture is
// wrong; these checks look at the picture.
#include <QCheckBox>
#include <QPainter>

#include "design/contrast.h"
#include "design/formlayout.h"
#include "design/zoomfactor.h"
#include "formfixture.h"
#include "testmain.h"

namespace {

// Dark enough to be text or the focus mark on any of the window's
// backgrounds, bevels and button faces.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// The part of `region` that holds ink, as a black-on-white picture cut to its
// bounding box; null if the region holds none.
QImage inkOf(const QImage &image, const QRect &region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return {};
    QImage ink(box.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            ink.setPixel(x, y, isInk(image.pixel(box.x() + x, box.y() + y)) ? 0 : 255);
    ink.setOffset(box.topLeft()); // where it was found
    return ink;
}

// `text` as the window would draw it in `font`, cut to its ink.
QImage referenceInk(const QString &text, const QFont &font, qreal dpr)
{
    const QFontMetrics metrics(font);
    QImage canvas((QSizeF(metrics.horizontalAdvance(text) + 8, metrics.height() + 8) * dpr).toSize(),
                  QImage::Format_RGB32);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    painter.end();
    return inkOf(canvas, canvas.rect());
}

// How unlike two ink pictures are: the share of pixels that differ when
// laid over each other, top-left on top-left; 1 if their sizes differ.
double unlikeness(const QImage &a, const QImage &b)
{
    if (std::abs(a.width() - b.width()) > 2 || std::abs(a.height() - b.height()) > 2)
        return 1.0;
    const int w = std::max(a.width(), b.width()), h = std::max(a.height(), b.height());
    auto at = [](const QImage &i, int x, int y) {
        return x < i.width() && y < i.height() && qGray(i.pixel(x, y)) == 0;
    };
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += at(a, x, y) != at(b, x, y);
    return double(differ) / (w * h);
}

// Which of `candidates` the ink reads as: the one it is least unlike.
QString readAs(const QImage &ink, const QStringList &candidates, const QFont &font, qreal dpr)
{
    QString best;
    double bestScore = 2;
    for (const QString &c : candidates) {
        const double score = unlikeness(ink, referenceInk(c, font, dpr));
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

} // namespace

class TestDrawn : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<FormFixture>(); }
    void cleanup()
    {
        fixture.reset();
        if (quendrix::highContrast()) {
            quendrix::setHighContrast(std::nullopt);
            QApplication::setPalette(designPalette);
        }
    }

    void headerNumbersOverTheirColumns_data();
    void headerNumbersOverTheirColumns();
    void exponentFollowsStellenwert();
    void cellsShowTheirDigits();
    void panelColours_data();
    void panelColours();
    void focusMarkIsVisible_data();
    void focusMarkIsVisible();
    void edgeStandsApart_data();
    void edgeStandsApart();
    void highContrastShowsTheChoice();
    void rightToLeftDrawsTheSame();

private:
    // The window as drawn now, without any keyboard focus mark.
    QImage picture(bool keepFocus = false) const
    {
        if (!keepFocus && QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        return fixture->form->grab().toImage();
    }
    // A control's rectangle in the picture's pixels.
    QRect onPicture(const QWidget *w, const QImage &image) const
    {
        const qreal dpr = image.devicePixelRatio();
        const QRect r(w->mapTo(fixture->form.get(), QPoint()), w->size());
        return QRect((QPointF(r.topLeft()) * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize());
    }

    // The window anew, in high contrast, black on white.
    void inHighContrast()
    {
        fixture.reset();
        designPalette = QApplication::palette();
        quendrix::useHighContrast({});
        fixture = std::make_unique<FormFixture>();
    }

    std::unique_ptr<FormFixture> fixture;
    QPalette designPalette;
};

// One case a line, as the table reads.
// clang-format off
void TestDrawn::headerNumbersOverTheirColumns_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("words"); // position 7 first
    QTest::newRow("place values") << "Panel2" << QStringList{"128", "64", "32", "16", "8", "4", "2", "1"};
    QTest::newRow("positions") << "Panel7" << QStringList{"7", "6", "5", "4", "3", "2", "1", "0"};
}
// clang-format on

// Each number stands centred over its cell column of the rows below, and
// is that column's number.
void TestDrawn::headerNumbersOverTheirColumns()
{
    QFETCH(QString, header);
    QFETCH(QStringList, words);
    const QImage image = picture();
    const qreal dpr = image.devicePixelRatio();
    QWidget *panel = fixture->get(header);
    const QRect area = onPicture(panel, image).adjusted(3, 3, -3, -3);
    for (int p = 7; p >= 0; --p) {
        const QRect cell = onPicture(fixture->get(QStringLiteral("A%1").arg(p)), image);
        const QRect column(cell.left() - 3, area.top(), cell.width() + 6, area.height());
        const QImage ink = inkOf(image, column);
        const QString expected = words[7 - p];
        QVERIFY2(!ink.isNull(), qPrintable(QString("nothing drawn over position %1").arg(p)));
        const double inkCentre = ink.offset().x() + ink.width() / 2.0;
        QVERIFY2(std::abs(inkCentre - (cell.left() + cell.width() / 2.0)) <= 1.5 * dpr,
                 qPrintable(QString("\"%1\" centred at %2, its column at %3")
                                .arg(expected)
                                .arg(inkCentre)
                                .arg(cell.left() + cell.width() / 2.0)));
        QCOMPARE(readAs(ink, words, panel->font(), dpr), expected);
    }
}

// "Stellenwert 2" ends where its exponent "p" begins, so the two read as 2^p.
void TestDrawn::exponentFollowsStellenwert()
{
    QWidget *exponent = fixture->get(quendrix::kExponentLabel);
    exponent->hide();
    const QImage image = picture();
    exponent->show();
    const QRect panel = onPicture(fixture->get("Panel2"), image).adjusted(3, 3, -3, -3);
    const QRect lastCell = onPicture(fixture->get("A0"), image);
    const QImage tail = inkOf(image, QRect(QPoint(lastCell.right() + 4, panel.top()), panel.bottomRight()));
    QVERIFY(!tail.isNull());
    const int tailRight = tail.offset().x() + tail.width();
    const int exponentLeft = onPicture(exponent, image).left();
    QVERIFY2(tailRight <= exponentLeft && tailRight >= exponentLeft - 3 * image.devicePixelRatio(),
             qPrintable(QString("the words end at %1, the exponent begins at %2").arg(tailRight).arg(exponentLeft)));
}

void TestDrawn::cellsShowTheirDigits()
{
    // A = 1010 0101, B = 0000 0110, C = A xor B = 1010 0011.
    fixture->clickAll({"A0", "A2", "A5", "A7", "B1", "B2", "Ops3"});
    const QImage image = picture();
    const qreal dpr = image.devicePixelRatio();
    const QString expected[] = {"10100101", "00000110", "10100011"};
    for (int r = 0; r < 3; ++r) {
        const QChar reg = QChar::fromLatin1("ABC"[r]);
        for (int p = 7; p >= 0; --p) {
            QWidget *cell = fixture->get(QStringLiteral("%1%2").arg(reg).arg(p));
            const QString digit = expected[r].mid(7 - p, 1);
            QCOMPARE(fixture->caption(cell->objectName()), digit);
            const QImage ink = inkOf(image, onPicture(cell, image).adjusted(6, 6, -6, -6));
            QVERIFY2(!ink.isNull(), qPrintable(cell->objectName() + " shows nothing"));
            QCOMPARE(readAs(ink, {"0", "1"}, cell->font(), dpr), digit);
        }
    }
}

// One case a line, as the table reads.
// clang-format off
void TestDrawn::panelColours_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("spot"); // a place inside the panel that no child covers
    QTest::addColumn<QColor>("colour");
    const QColor yellow(255, 255, 0), aqua(0, 255, 255), lime(0, 255, 0), silver(192, 192, 192);
    QTest::newRow("row A") << "Panel1" << QPoint(10, 28) << yellow;
    QTest::newRow("row B") << "Panel3" << QPoint(10, 28) << aqua;
    QTest::newRow("row C") << "Panel4" << QPoint(10, 28) << lime;
    QTest::newRow("logical operations") << "Panel5" << QPoint(230, 112) << QColor(206, 255, 206);
    QTest::newRow("shift operations") << "Panel6" << QPoint(228, 12) << QColor(193, 255, 255);
    QTest::newRow("switch A") << "Panel8" << QPoint(125, 16) << yellow;
    QTest::newRow("switch C") << "Panel9" << QPoint(225, 16) << lime;
    QTest::newRow("switch B") << "Panel10" << QPoint(225, 16) << aqua;
    QTest::newRow("place-value header") << "Panel2" << QPoint(10, 20) << silver;
    QTest::newRow("position header") << "Panel7" << QPoint(10, 20) << silver;
    QTest::newRow("cell of C") << "C3" << QPoint(4, 4) << buttonFace();
}
// clang-format on

void TestDrawn::panelColours()
{
    QFETCH(QString, panel);
    QFETCH(QPoint, spot);
    QFETCH(QColor, colour);
    const QImage image = picture();
    QWidget *w = fixture->get(panel);
    const QPoint at = (QPointF(w->mapTo(fixture->form.get(), spot)) * image.devicePixelRatio()).toPoint();
    QCOMPARE(image.pixelColor(at), colour);
}

// One case a line, as the table reads.
// clang-format off
void TestDrawn::focusMarkIsVisible_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("cell on yellow") << "A0";
    QTest::newRow("cell on aqua") << "B5";
    QTest::newRow("box on yellow") << "ACheck";
    QTest::newRow("box on lime") << "CCheck";
    QTest::newRow("box on aqua") << "BCheck";
    QTest::newRow("radio on pale green") << "Ops0";
    QTest::newRow("up-down on pale cyan") << "Shift";
}
// clang-format on

// With the focus, a dark frame stands around or just inside the control:
// on each side a line, most of the side long, that was not dark before, and
// at least two lines wide, as on the buttons, so a class sees it on the
// projector.
void TestDrawn::focusMarkIsVisible()
{
    QFETCH(QString, control);
    QVERIFY(QTest::qWaitForWindowActive(fixture->form.get()));
    QWidget *w = fixture->get(control);
    const QImage before = picture();
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(w->hasFocus());
    const QImage after = picture(true);
    const QRect r = onPicture(w, after);
    const int dpr = int(after.devicePixelRatio());
    const int outside = 4 * dpr, band = 10 * dpr;

    auto darkLine = [&](bool horizontal, int at) {
        const int length = horizontal ? r.width() : r.height();
        int newlyDark = 0;
        for (int i = 0; i < length; ++i) {
            const QPoint pt = horizontal ? QPoint(r.left() + i, at) : QPoint(at, r.top() + i);
            newlyDark += isInk(after.pixel(pt)) && !isInk(before.pixel(pt));
        }
        return newlyDark >= 0.7 * length;
    };
    // Dark lines found going inwards from just outside the side.
    auto markWidth = [&](bool horizontal, int from, int step) {
        int lines = 0;
        for (int d = 0; d < band; ++d)
            lines += darkLine(horizontal, from - step * outside + step * d);
        return lines;
    };
    const int widths[] = {markWidth(true, r.top(), 1), markWidth(true, r.bottom(), -1), markWidth(false, r.left(), 1),
                          markWidth(false, r.right(), -1)};
    const char *sides[] = {"top", "bottom", "left", "right"};
    for (int side = 0; side < 4; ++side)
        QVERIFY2(
            widths[side] >= 2 * dpr,
            qPrintable(QStringLiteral("the mark along the %1 is %2 lines wide").arg(sides[side]).arg(widths[side])));
}

// One case a line, as the table reads: every kind of control on each colour
// it stands on, at 100 %, 200 % and 300 %.
// clang-format off
void TestDrawn::edgeStandsApart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("high");
    const struct { const char *what, *control; } controls[] = {
        {"radio on pale green", "Ops0"},   {"checked radio on pale green", "Ops3"},
        {"box on yellow", "ACheck"},       {"box on lime", "CCheck"},       {"box on aqua", "BCheck"},
        {"cell on yellow", "A0"},          {"cell on aqua", "B5"},          {"cell of C on lime", "C3"},
        {"up-down on pale cyan", "Shift"}, {"button on pale cyan", "Shift1"}, {"button on grey", "resButton"},
        {"row A on grey", "Panel1"},       {"switch C on grey", "Panel9"},
    };
    for (bool high : {false, true})
        for (double zoom : {1.0, 2.0, 3.0})
            for (const auto &c : controls)
                QTest::addRow("%s, %g %%%s", c.what, zoom * 100, high ? ", high contrast" : "")
                    << c.control << zoom << high;
}
// clang-format on

// Where each control is, and so its state, shows against what it stands on
// by WCAG's 3:1 (1.4.11): on every side, some pixel on a short line across
// its edge stands apart from the colour just outside by that much.
void TestDrawn::edgeStandsApart()
{
    QFETCH(QString, control);
    QFETCH(double, zoom);
    QFETCH(bool, high);
    if (high)
        inHighContrast();
    const int step =
        int(std::find(quendrix::kZoomSteps.begin(), quendrix::kZoomSteps.end(), zoom) - quendrix::kZoomSteps.begin());
    if (!fixture->form->setZoomStep(step))
        QSKIP("the screen is too small for that zoom");
    if (control == "Ops3")
        fixture->click(control);
    const QImage image = picture();
    const QRect r = onPicture(fixture->get(control), image);
    const int unit = std::max(1, int(std::lround(zoom * image.devicePixelRatio())));
    const int outside = 3 * unit, inside = 4 * unit;
    // The strongest contrast on the line from `outside` beyond the edge to
    // `inside` within it, against the colour where the line starts.
    auto across = [&](QPoint edge, QPoint inwards) {
        const QColor surround = image.pixelColor(edge - inwards * outside);
        double strongest = 1;
        for (int d = -outside; d <= inside; ++d)
            strongest = std::max(strongest, quendrix::contrastRatio(image.pixelColor(edge + inwards * d), surround));
        return strongest;
    };
    const struct {
        const char *side;
        QPoint edge, inwards;
    } sides[] = {
        {"left", {r.left(), r.center().y()}, {1, 0}},
        {"right", {r.right(), r.center().y()}, {-1, 0}},
        {"top", {r.center().x(), r.top()}, {0, 1}},
        {"bottom", {r.center().x(), r.bottom()}, {0, -1}},
    };
    for (const auto &s : sides) {
        const double ratio = across(s.edge, s.inwards);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 edge at %2:1").arg(s.side).arg(ratio, 0, 'f', 2)));
    }
}

// In high contrast the window has one background, and the chosen operation
// shows by more than its radio button's dot: its name is underlined, and
// the others' are not, also after a zoom step, which sets every font anew.
void TestDrawn::highContrastShowsTheChoice()
{
    inHighContrast();
    const QImage image = picture();
    const QPoint spot = fixture->get("Panel1")->mapTo(fixture->form.get(), QPoint(10, 28)); // row A, nothing on it
    QCOMPARE(image.pixelColor((QPointF(spot) * image.devicePixelRatio()).toPoint()), QColor(Qt::white));
    fixture->click("Ops2");
    for (const int step : {-1, 6}) {
        if (step >= 0)
            QVERIFY(fixture->form->setZoomStep(step));
        for (const char *label : {"Label12", "Label13", "Label14", "Label15"})
            QCOMPARE(fixture->get(label)->font().underline(), QString(label) == "Label14");
    }
}

// A row of bits reads left to right whatever the application's direction
// (-reverse, or a right-to-left language): the window looks the same.
void TestDrawn::rightToLeftDrawsTheSame()
{
    const QImage leftToRight = picture();
    fixture.reset();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    fixture = std::make_unique<FormFixture>();
    const QImage rightToLeft = picture();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QRect differs;
    for (int y = 0; y < leftToRight.height(); ++y)
        for (int x = 0; x < leftToRight.width(); ++x)
            if (leftToRight.pixel(x, y) != rightToLeft.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    QVERIFY2(differs.isEmpty(), qPrintable(QString("the pictures differ in %1x%2 at %3, %4")
                                               .arg(differs.width())
                                               .arg(differs.height())
                                               .arg(differs.x())
                                               .arg(differs.y())));
}

QUENDRIX_TEST_MAIN(TestDrawn)
#include "test_drawn.moc"
