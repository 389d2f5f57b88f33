// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's small rules, each on its own and without a window: where the
// window goes, how a length zooms, which step it starts at, what the command
// line does, and what a screen reader is told after an action. A failure
// here names the rule, not the window.
#include <QTest>

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "access/narration.h"
#include "design/contrast.h"
#include "design/formlayout.h"
#include "design/highcontrast.h"
#include "desktop/contrastrequest.h"
#include "desktop/dconfdatabase.h"
#include "desktop/placement.h"
#include "desktop/zoom.h"
#include "form/formgeometry.h"
#include "start/commandline.h"

using namespace quendrix;

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void keptInside_data();
    void keptInside();
    void placedOuter_data();
    void placedOuter();
    void clientArea_data();
    void clientArea();
    void nudgedInside_data();
    void nudgedInside();
    void zoomedRectangles_data();
    void zoomedRectangles();
    void startStep_data();
    void startStep();
    void startStepScaled();
    void zoomedOuter_data();
    void zoomedOuter();
    void commandLine_data();
    void commandLine();
    void greysLuminance();
    void edgeColour_data();
    void edgeColour();
    void kdeColourScheme_data();
    void kdeColourScheme();
    void desktopAsks_data();
    void desktopAsks();
    void dconfDatabaseDamaged();
    void effect_data();
    void effect();
};

void TestRules::keptInside_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("kept");
    const QRect area(0, 0, 1000, 800);
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << area << QRect(100, 100, 300, 200);
    QTest::newRow("past the right edge") << QRect(900, 100, 300, 200) << area << QRect(700, 100, 300, 200);
    QTest::newRow("past the bottom") << QRect(100, 700, 300, 200) << area << QRect(100, 600, 300, 200);
    QTest::newRow("above and left") << QRect(-50, -20, 300, 200) << area << QRect(0, 0, 300, 200);
    QTest::newRow("too large: top-left wins") << QRect(200, 200, 1200, 900) << area << QRect(0, 0, 1200, 900);
    QTest::newRow("a panel on top") << QRect(10, 0, 300, 200) << QRect(0, 30, 1000, 770) << QRect(10, 30, 300, 200);
}

void TestRules::keptInside()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, area);
    QFETCH(QRect, kept);
    QCOMPARE(quendrix::keptInside(outer, area), kept);
}

void TestRules::placedOuter_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("centred") << QSize(694, 546) << QRect(0, 0, 1920, 1080) << QRect(613, 267, 694, 546);
    QTest::newRow("centred on a work area with a panel")
        << QSize(694, 546) << QRect(0, 0, 1920, 1060) << QRect(613, 257, 694, 546);
    QTest::newRow("larger than the area: top-left")
        << QSize(694, 546) << QRect(0, 20, 640, 460) << QRect(0, 20, 694, 546);
}

void TestRules::placedOuter()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    QCOMPARE(quendrix::placedOuter(outer, area), placed);
}

void TestRules::clientArea_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QMarginsF>("frame");
    QTest::addColumn<QRect>("client");
    QTest::newRow("no frame") << QRect(10, 20, 694, 546) << QMarginsF() << QRect(10, 20, 694, 546);
    QTest::newRow("openbox's frame") << QRect(613, 267, 694, 546) << QMarginsF(1, 20, 1, 5)
                                     << QRect(614, 287, 692, 521);
    QTest::newRow("half pixels at scale 2")
        << QRect(0, 0, 694, 546) << QMarginsF(0.5, 10, 0.5, 2.5) << QRect(1, 10, 693, 534);
}

void TestRules::clientArea()
{
    QFETCH(QRect, outer);
    QFETCH(QMarginsF, frame);
    QFETCH(QRect, client);
    QCOMPARE(quendrix::clientArea(outer, frame), client);
}

void TestRules::nudgedInside_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMarginsF>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRect>("nudged");
    // fluxbox at 1.5: a work area of 1060 device pixels is 706.67, shown as
    // 707; the frame's bottom of 4 device pixels is 2.67.
    const QMarginsF fluxbox = QMarginsF(1, 20, 1, 4) / 1.5;
    QTest::newRow("inside at a whole scale stays") << QRect(10, 30, 600, 500) << QMarginsF(1, 20, 1, 5)
                                                   << QRect(0, 0, 1920, 1080) << 1.0 << QRect(10, 30, 600, 500);
    QTest::newRow("a device pixel past the bottom at 1.5")
        << QRect(294, 37, 867, 667) << fluxbox << QRect(0, 0, 1280, 707) << 1.5 << QRect(294, 36, 867, 667);
    QTest::newRow("a device pixel past the right at 1.5")
        << QRect(413, 30, 867, 667) << fluxbox << QRect(0, 0, 1280, 707) << 1.5 << QRect(412, 30, 867, 667);
    QTest::newRow("too large: left and top win, the title bar stays on screen")
        << QRect(1, 13, 700, 900) << fluxbox << QRect(0, 0, 1280, 707) << 1.5 << QRect(1, 13, 700, 900);
}

void TestRules::nudgedInside()
{
    QFETCH(QRect, client);
    QFETCH(QMarginsF, frame);
    QFETCH(QRect, area);
    QFETCH(qreal, dpr);
    QFETCH(QRect, nudged);
    QCOMPARE(quendrix::nudgedInside(client, frame, area, dpr), nudged);
}

void TestRules::zoomedRectangles_data()
{
    QTest::addColumn<double>("zoom");
    for (double zoom : kZoomSteps)
        QTest::addRow("%d %%", int(zoom * 100)) << zoom;
}

// Every edge is rounded on its own, so neighbours that touch in the design
// still touch, and a row of cells keeps its even steps.
void TestRules::zoomedRectangles()
{
    QFETCH(double, zoom);
    for (const ControlEntry &entry : formLayout())
        for (const ControlEntry &other : formLayout()) {
            if (other.parent != entry.parent || entry.geometry.right() + 1 != other.geometry.left() ||
                entry.geometry.top() != other.geometry.top())
                continue;
            QCOMPARE(zoomed(entry.geometry, zoom).right() + 1, zoomed(other.geometry, zoom).left());
        }
    const QRect a7 = zoomed(layoutEntry(u"A7").geometry, zoom), a6 = zoomed(layoutEntry(u"A6").geometry, zoom);
    QCOMPARE(a7.top(), a6.top());
    QVERIFY(std::abs(a7.width() - a6.width()) <= 1);
    QCOMPARE(zoomed(QRect(0, 0, 694, 546), 1.0), QRect(0, 0, 694, 546));
}

void TestRules::startStep_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QMarginsF>("frame");
    QTest::addColumn<double>("zoom");
    const QMarginsF none, openbox(1, 20, 1, 5), kwin(0, 37, 0, 0);
    QTest::newRow("full HD: 100 %") << QSize(1920, 1080) << none << 1.0;
    QTest::newRow("exactly the design: 100 %") << QSize(694, 546) << none << 1.0;
    QTest::newRow("exactly the design, framed: 100 %") << QSize(694, 546) << kwin << 1.0;
    QTest::newRow("one pixel short: 90 %") << QSize(694, 545) << none << 0.9;
    QTest::newRow("640 x 480: 80 %") << QSize(640, 480) << openbox << 0.8;
    QTest::newRow("1024 x 768 at 150 % with a panel: 80 %") << QSize(682, 485) << none << 0.8;
    // The title bar does not shrink with the zoom: 90 % would be 495 high.
    QTest::newRow("a tall title bar, 694 x 494: 80 %") << QSize(694, 494) << kwin << 0.8;
    QTest::newRow("nothing fits: the smallest") << QSize(200, 150) << openbox << 0.5;
}

// At a scale that is not whole the window must fit in device pixels too.
void TestRules::startStepScaled()
{
    // fluxbox at 1.5 on 1024 x 600: a work area of 580 device pixels, told
    // as 387; at 70 % the window would be 581 high.
    const QMarginsF frame(1 / 1.5, 20 / 1.5, 1 / 1.5, 4 / 1.5);
    QCOMPARE(kZoomSteps[quendrix::startStep(kWindowOuterSize, frame, QSize(683, 387), 1.5)], 0.6);
    QCOMPARE(kZoomSteps[quendrix::startStep(kWindowOuterSize, frame, QSize(683, 387), 1.0)], 0.7);
}

void TestRules::startStep()
{
    QFETCH(QSize, area);
    QFETCH(QMarginsF, frame);
    QFETCH(double, zoom);
    QCOMPARE(kZoomSteps[quendrix::startStep(kWindowOuterSize, frame, area)], zoom);
}

void TestRules::zoomedOuter_data()
{
    QTest::addColumn<QMarginsF>("frame");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("outer");
    const QMarginsF openbox(1, 20, 1, 5), kwin(0, 37, 0, 0), fractional(4.0 / 3, 20, 4.0 / 3, 4.0 / 3);
    QTest::newRow("no frame, 50 %") << QMarginsF() << 0.5 << QSize(347, 273);
    QTest::newRow("any frame, 100 %: the design") << kwin << 1.0 << QSize(694, 546);
    QTest::newRow("a fractional frame, 100 %: the design") << fractional << 1.0 << QSize(694, 546);
    QTest::newRow("openbox, 50 %: the client halved") << openbox << 0.5 << QSize(348, 286);
    QTest::newRow("KWin's title bar, 50 %") << kwin << 0.5 << QSize(347, 292);
    QTest::newRow("KWin's title bar, 200 %") << kwin << 2.0 << QSize(1388, 1055);
}

// The frame keeps its size while the client zooms, so the content always
// has the room it has at 100 %, zoomed.
void TestRules::zoomedOuter()
{
    QFETCH(QMarginsF, frame);
    QFETCH(double, zoom);
    QFETCH(QSize, outer);
    QCOMPARE(quendrix::zoomedOuter(kWindowOuterSize, frame, zoom), outer);
}

void TestRules::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: go on and start the window
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("nothing") << QStringList{} << -1 << false;
    QTest::newRow("Qt's options, each spelling")
        << QStringList{"-reverse", "--style=fusion", "-qwindowtitle", "Zahlen"} << -1 << false;
    QTest::newRow("a Qt option's value is not an argument") << QStringList{"-platform", "offscreen"} << -1 << false;
    QTest::newRow("high contrast, among Qt's options")
        << QStringList{"-style", "fusion", "--high-contrast", "-reverse"} << -1 << true;
    QTest::newRow("high contrast is not a Qt option's value")
        << QStringList{"-style", "--high-contrast"} << -1 << false;
    QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << false;
    QTest::newRow("a file name") << QStringList{"zahlen.txt"} << 2 << false;
    QTest::newRow("unknown after a Qt option") << QStringList{"-style", "fusion", "-x"} << 2 << false;
}

void TestRules::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    std::vector<QByteArray> bytes{"quendrix"};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    QFETCH(bool, highContrast);
    const std::optional<int> result = handleCommandLine(int(argv.size()), argv.data());
    QCOMPARE(result.value_or(-1), status);
    QCOMPARE(asksHighContrast(int(argv.size()), argv.data()), highContrast);
}

// One case a line, as the table reads.
// clang-format off
void TestRules::edgeColour_data()
{
    QTest::addColumn<QColor>("surround");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("yellow") << QColor(255, 255, 0);
    QTest::newRow("lime") << QColor(0, 255, 0);
    QTest::newRow("pale green") << QColor(206, 255, 206);
    QTest::newRow("the window's grey") << QColor(128, 128, 128);
    QTest::newRow("black, as a dark scheme has it") << QColor(Qt::black);
    QTest::newRow("dark blue") << QColor(0, 0, 128);
}
// clang-format on

// The edge stands apart from any surround by what is asked, and by no more
// than it must: a grey one level nearer the middle would not. Where no grey
// does (7:1 on a mid grey), it is black or white, whichever stands further.
void TestRules::edgeColour()
{
    QFETCH(QColor, surround);
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    const double furthest = std::max(contrastRatio(Qt::black, surround), contrastRatio(Qt::white, surround));
    for (const double ratio : {kEdgeContrast, kCurvedEdgeContrast, kHighContrastEdge}) {
        const QColor edge = edgeOn(surround, ratio);
        QVERIFY2(contrastRatio(edge, surround) >= std::min(ratio, furthest), qPrintable(edge.name()));
        const int nearer = edge.red() + (relativeLuminance(surround) > relativeLuminance(edge) ? 1 : -1);
        QVERIFY(contrastRatio(QColor(nearer, nearer, nearer), surround) < ratio);
    }
}

// Each grey's luminance is WCAG's, from black's 0 to white's 1, to the last
// digits: the channels' light is worked out ahead, not by std::pow.
void TestRules::greysLuminance()
{
    QCOMPARE(relativeLuminance(Qt::black), 0.0);
    QCOMPARE(relativeLuminance(Qt::white), 1.0);
    for (int level = 0; level < 256; ++level) {
        const double c = level / 255.0;
        const double wcag = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        QVERIFY2(std::abs(relativeLuminance(QColor(level, level, level)) - wcag) < 1e-12,
                 qPrintable(QString::number(level)));
    }
}

// One case a line, as the table reads.
// clang-format off
void TestRules::kdeColourScheme_data()
{
    QTest::addColumn<QString>("kdeglobals");
    QTest::addColumn<bool>("high");
    QTest::addColumn<QColor>("background");
    QTest::newRow("Breeze Light: 13:1 is ordinary")
        << "[Colors:Window]\nBackgroundNormal=239,240,241\nForegroundNormal=35,38,39\n" << false << QColor();
    QTest::newRow("black on white")
        << "[General]\nColorScheme=Schwarz auf Weiss\n\n[Colors:Window]\nBackgroundNormal=255,255,255\n"
           "ForegroundNormal=0,0,0\n" << true << QColor(Qt::white);
    QTest::newRow("yellow on black")
        << "[Colors:Window]\nBackgroundNormal=0,0,0\nForegroundNormal=255,255,0\n" << true << QColor(Qt::black);
    QTest::newRow("no window colours") << "[General]\nColorScheme=BreezeLight\n" << false << QColor();
}
// clang-format on

// A KDE colour scheme is high contrast by its window's colours, whatever it
// is called; it is then the window's.
void TestRules::kdeColourScheme()
{
    QFETCH(QString, kdeglobals);
    QFETCH(bool, high);
    QFETCH(QColor, background);
    QTemporaryDir home;
    QFile file(home.filePath("kdeglobals"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kdeglobals.toUtf8());
    file.close();
    const auto colours = kdeHighContrast(file.fileName());
    QCOMPARE(colours.has_value(), high);
    if (colours)
        QCOMPARE(colours->background, background);
    QVERIFY(!kdeHighContrast(home.filePath("missing")));
}

// GNOME's settings as its settings service writes them: compiled by dconf's
// own tool from a key file (empty: no database at all).
namespace {
QByteArray dconfDatabase(const QString &keyfile)
{
    if (keyfile.isEmpty())
        return {};
    QTemporaryDir work;
    QDir(work.path()).mkdir("keys");
    QFile keys(work.filePath("keys/settings"));
    if (!keys.open(QIODevice::WriteOnly))
        qFatal("could not write the key file");
    keys.write(keyfile.toUtf8());
    keys.close();
#if QT_CONFIG(process)
    QProcess dconf;
    dconf.start("dconf", {"compile", work.filePath("user"), work.filePath("keys")});
    if (!dconf.waitForFinished() || dconf.exitCode() != 0)
        qFatal("dconf compile failed (dconf-cli missing? tools/setup installs it): %s",
               dconf.readAllStandardError().constData());
#else
    qFatal("dconf compile cannot be run here: no processes");
#endif
    QFile compiled(work.filePath("user"));
    if (!compiled.open(QIODevice::ReadOnly))
        qFatal("dconf compile wrote nothing");
    return compiled.readAll();
}
} // namespace

// One case a line, as the table reads.
// clang-format off
void TestRules::desktopAsks_data()
{
    QTest::addColumn<QString>("gnome");      // a dconf key file
    QTest::addColumn<QString>("kdeglobals");
    QTest::addColumn<int>("portal");         // -1: no portal; 0, 1: its contrast
    QTest::addColumn<QColor>("background");  // invalid: the design's colours
    const QString on = "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n";
    const QString yellowOnBlack = "[Colors:Window]\nBackgroundNormal=0,0,0\nForegroundNormal=255,255,0\n";
    QTest::newRow("GNOME's switch: black on white") << on << QString() << -1 << QColor(Qt::white);
    QTest::newRow("GNOME's switch off, an ordinary theme")
        << "[org/gnome/desktop/a11y/interface]\nhigh-contrast=false\n\n"
           "[org/gnome/desktop/interface]\ngtk-theme='Adwaita'\nfont-name='Cantarell 11'\n"
        << QString() << -1 << QColor();
    QTest::newRow("older GNOME's inverse theme: white on black")
        << "[org/gnome/desktop/interface]\ngtk-theme='HighContrastInverse'\n" << QString() << -1 << QColor(Qt::black);
    QTest::newRow("nothing ever set") << QString() << QString() << -1 << QColor();
    QTest::newRow("a KDE scheme's own colours first") << on << yellowOnBlack << -1 << QColor(Qt::black);
    QTest::newRow("the portal's word for GNOME's switch: off") << on << QString() << 0 << QColor();
    QTest::newRow("the portal's word for GNOME's switch: on") << QString() << QString() << 1 << QColor(Qt::white);
    QTest::newRow("a KDE scheme whatever the portal says") << QString() << yellowOnBlack << 0 << QColor(Qt::black);
}
// clang-format on

// The desktop's request is heard from the files it keeps: GNOME's switch
// (dconf's database), a KDE colour scheme, whose colours are then the
// window's; where the portal has answered, its word for GNOME's.
void TestRules::desktopAsks()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    QSKIP("GNOME's and KDE's settings are read on Linux only; a browser's forced colours by the page test");
#endif
    QFETCH(QString, gnome);
    QFETCH(QString, kdeglobals);
    QFETCH(int, portal);
    QFETCH(QColor, background);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    auto write = [&](const QString &path, const QByteArray &contents) {
        if (contents.isEmpty())
            return;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    write(dconfUserDatabasePath(), dconfDatabase(gnome));
    write(kdeSettingsPath(), kdeglobals.toUtf8());
    const auto colours = desktopHighContrast(portal < 0 ? std::nullopt : std::optional<bool>(portal == 1));
    QCOMPARE(colours.has_value(), background.isValid());
    if (colours)
        QCOMPARE(colours->background, background);
}

// A database cut short or not dconf's at all answers nothing wrong, and
// reads nothing outside itself.
void TestRules::dconfDatabaseDamaged()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    QSKIP("dconf's databases are read on Linux only");
#endif
    const QByteArray whole = dconfDatabase("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
    const QString key = "/org/gnome/desktop/a11y/interface/high-contrast";
    QCOMPARE(DconfDatabase(whole).value(key), QVariant(true));
    QVERIFY(!DconfDatabase(whole).value(u"/org/gnome/desktop/a11y/interface/high").isValid());
    // Cut anywhere (the sanitizer build sees any read past the end): the
    // value where it is whole, nothing otherwise, never another.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const QVariant value = DconfDatabase(whole.first(size)).value(key);
        QVERIFY2(!value.isValid() || value == QVariant(true), qPrintable(QString::number(size)));
    }
    QVERIFY(!DconfDatabase("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n").value(key).isValid());
    // Every offset in the file pointing past its end.
    QByteArray wild = whole;
    for (qsizetype at = 16; at + 4 <= wild.size(); at += 4)
        qToLittleEndian<quint32>(0xfffffff0, wild.data() + at);
    QVERIFY(!DconfDatabase(wild).value(key).isValid());
}

// One case a line, as the table reads.
// clang-format off
void TestRules::effect_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("focusMoved");
    QTest::addColumn<QStringList>("before"); // A, B, C, n
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("said");
    const QStringList zero{"0", "0", "0", "0"};
    QTest::newRow("a cell: its bit, then what changed")
        << "A5" << "1" << false << false << zero << QStringList{"32", "0", "32", "0"} << "1. A = 32, C = 32";
    QTest::newRow("an operation chosen where it stands")
        << "Ops1" << "" << true << false << QStringList{"1", "2", "0", "0"} << QStringList{"1", "2", "3", "0"}
        << "C = A or B, 2 von 4. C = 3";
    QTest::newRow("an operation the focus came to: only its place")
        << "Ops2" << "" << true << true << zero << zero << "3 von 4";
    QTest::newRow("a shift that leaves B") << "Shift4" << "B = A shr n" << false << false << zero << zero
                                           << "B bleibt 0";
    QTest::newRow("a shift, and C follows") << "Shift1" << "B = 1 shl n" << false << false
                                            << QStringList{"1", "0", "1", "0"} << QStringList{"1", "1", "0", "0"}
                                            << "B = 1, C = 0";
    QTest::newRow("a switch") << "BCheck" << "" << false << false << zero << zero
                              << "Zeile B und die Shift-Operationen ausgeblendet";
    QTest::newRow("Reset") << "resButton" << "Reset" << false << false << QStringList{"5", "0", "5", "2"} << zero
                           << "Alles auf Anfang: A, B und C sind 0, keine Verknüpfung gewählt, n ist 0";
    QTest::newRow("Ende says nothing") << "Ende" << "Ende" << false << false << zero << zero << "";
}
// clang-format on

void TestRules::effect()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    QFETCH(bool, focusMoved);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, said);
    auto scene = [](const QStringList &shown) {
        Scene s;
        for (int r = 0; r < 3; ++r)
            s.values[r] = shown[r];
        s.n = shown[3];
        return s;
    };
    const ControlEntry &entry = layoutEntry(control);
    const Acted acted{.entry = &entry,
                      .caption = caption,
                      .name = entry.namedBy.isEmpty() ? caption : layoutEntry(entry.namedBy).caption,
                      .checked = checked,
                      .hasFocus = true,
                      .focusMoved = focusMoved};
    QCOMPARE(effectOf(acted, scene(before), scene(after)), said);
}

QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
