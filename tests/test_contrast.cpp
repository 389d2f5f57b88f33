// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// High contrast turned on and off at the desktop while the window stands:
// by KDE's colour scheme, GNOME's switch (written by GNOME's own settings
// tool, through dconf's service) and the settings portal (one of the test's
// own on the session bus). Runs in a session of its own
// (contrast_session.sh): a D-Bus, and a settings folder nobody else writes;
// run with QUENDRIX_TEST_NO_BUS set and no bus, it checks what is left
// without one: KDE's file, watched.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <cstring>
#include <unistd.h>

#include "design/highcontrast.h"
#include "desktop/contrastrequest.h"
#include "desktop/contrastwatch.h"
#include "formfixture.h"
#include "testmain.h"

namespace {

// The settings portal's one key the window asks for, told on request and
// when it changes, as xdg-desktop-portal does.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakePortal(uint contrast) : m_contrast(contrast)
    {
        m_bus.registerObject("/org/freedesktop/portal/desktop", this,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        if (!m_bus.registerService("org.freedesktop.portal.Desktop"))
            qFatal("the test's portal could not take its name: %s", qPrintable(m_bus.lastError().message()));
    }
    ~FakePortal() override
    {
        m_bus.unregisterService("org.freedesktop.portal.Desktop");
        QDBusConnection::disconnectFromBus(m_bus.name());
    }
    void set(uint contrast)
    {
        m_contrast = contrast;
        emit SettingChanged("org.freedesktop.appearance", "contrast", QDBusVariant(contrast));
    }
    int reads = 0;

public slots:
    // Read's answer is a variant in a variant.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        if (group != "org.freedesktop.appearance" || key != "contrast") {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "no such setting");
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_contrast)));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    // A connection of its own, as the portal is another client of the bus.
    QDBusConnection m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "test-portal");
    uint m_contrast;
};

const QColor kYellow(255, 255, 0);

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("could not write %s", qPrintable(path));
}

bool onBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

QString kdeglobals()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kdeglobals";
}

// KDE's colour scheme, written as its settings write it: the file, then
// the word to every program on the bus that the palette changed; or as
// kwriteconfig --notify writes it: the file, and KConfig's word of which
// keys changed.
void setKdeScheme(const QByteArray &colours, bool byKConfig = false)
{
    writeFile(kdeglobals(), colours);
    if (!onBus())
        return;
    QDBusMessage word;
    if (byKConfig) {
        word = QDBusMessage::createSignal("/kdeglobals", "org.kde.kconfig.notify", "ConfigChanged");
        word << QVariant::fromValue(
            QMap<QString, QByteArrayList>{{"Colors:Window", {"BackgroundNormal", "ForegroundNormal"}}});
    } else {
        word = QDBusMessage::createSignal("/KGlobalSettings", "org.kde.KGlobalSettings", "notifyChange");
        word << 0 << 0; // the palette, and an argument it leaves unused
    }
    QDBusConnection::sessionBus().send(word);
}

// The file watches the process holds (Linux): descriptors that name
// "anon_inode:inotify".
int fileWatches()
{
    int count = 0;
    for (const QString &fd : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray path = QFile::encodeName("/proc/self/fd/" + fd);
        if (readlink(path.constData(), target, sizeof target - 1) > 0 && std::strcmp(target, "anon_inode:inotify") == 0)
            ++count;
    }
    return count;
}

// GNOME's switch, set as GNOME's settings panel sets it.
bool setGnomeSwitch(bool on)
{
    return QProcess::execute("gsettings",
                             {"set", "org.gnome.desktop.a11y.interface", "high-contrast", on ? "true" : "false"}) == 0;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("QUENDRIX_TEST_NO_BUS")) {
            QVERIFY2(!onBus(), "QUENDRIX_TEST_NO_BUS, but a session bus answers");
            return;
        }
        QVERIFY2(onBus(), "no session bus: run through contrast_session.sh");
        qDBusRegisterMetaType<QByteArrayList>();
        qDBusRegisterMetaType<QMap<QString, QByteArrayList>>();
        QVERIFY2(setGnomeSwitch(false), "gsettings did not set GNOME's switch (dconf's service missing?)");
    }
    void cleanup()
    {
        fixture.reset();
        delete watch;
        watch = nullptr;
        portal.reset();
        QFile::remove(kdeglobals());
        if (onBus())
            QVERIFY(setGnomeSwitch(false));
        quendrix::useContrast(std::nullopt);
    }

    void followsTheDesktop_data();
    void followsTheDesktop();
    void startsInTheColoursAsked();
    void portalStandsForGnomesSwitch();
    void watchesNoFileWhereTheBusTells();

private:
    void start()
    {
        watch = quendrix::useRequestedContrast(false);
        fixture = std::make_unique<FormFixture>();
    }
    // The window as drawn, without a focus mark.
    static QImage picture(const FormFixture &window)
    {
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        return window.form->grab().toImage();
    }
    // The colour of row A's panel, where nothing stands on it.
    QColor rowA() const
    {
        const QImage image = picture(*fixture);
        const QPoint spot = fixture->get("Panel1")->mapTo(fixture->form.get(), QPoint(10, 28));
        return image.pixelColor((QPointF(spot) * image.devicePixelRatio()).toPoint());
    }

    std::unique_ptr<FormFixture> fixture;
    quendrix::ContrastWatch *watch = nullptr;
    std::unique_ptr<FakePortal> portal;
};

// One case a line, as the table reads.
// clang-format off
void TestContrast::followsTheDesktop_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QColor>("background");
    QTest::newRow("KDE's colour scheme") << "kde" << QColor(Qt::black);
    QTest::newRow("KDE's colours, by kwriteconfig --notify") << "kconfig" << QColor(Qt::black);
    QTest::newRow("GNOME's switch, through dconf") << "gnome" << QColor(Qt::white);
    QTest::newRow("the settings portal's contrast") << "portal" << QColor(Qt::white);
}
// clang-format on

// Turned on, the window is drawn as one started in high contrast, chosen
// operation and all; turned off, as before.
void TestContrast::followsTheDesktop()
{
    QFETCH(QString, source);
    QFETCH(QColor, background);
    auto turn = [&](bool on) {
        if (source == "kde" || source == "kconfig")
            setKdeScheme(on ? "[Colors:Window]\nBackgroundNormal=0,0,0\nForegroundNormal=255,255,0\n"
                            : "[Colors:Window]\nBackgroundNormal=239,240,241\nForegroundNormal=35,38,39\n",
                         source == "kconfig");
        else if (source == "gnome")
            QVERIFY(setGnomeSwitch(on));
        else
            portal->set(on ? 1 : 0);
    };
    if (source == "portal")
        portal = std::make_unique<FakePortal>(0);
    start();
    if (portal)
        QTRY_VERIFY(portal->reads > 0);
    fixture->click("Ops2");
    const QImage design = picture(*fixture);
    QCOMPARE(rowA(), kYellow);

    turn(true);
    QTRY_COMPARE_WITH_TIMEOUT(rowA(), background, 10000);
    FormFixture fresh;
    fresh.click("Ops2");
    QVERIFY2(picture(*fixture) == picture(fresh), "not drawn as a window started in high contrast");

    turn(false);
    QTRY_COMPARE_WITH_TIMEOUT(rowA(), kYellow, 10000);
    QVERIFY2(picture(*fixture) == design, "not drawn as before high contrast");
}

// The settings files are read before the first picture: a pupil who works
// in high contrast never sees the design's colours flash.
void TestContrast::startsInTheColoursAsked()
{
    QVERIFY(setGnomeSwitch(true));
    QTRY_VERIFY(quendrix::desktopHighContrast()); // dconf's service has written it
    start();
    QCOMPARE(rowA(), QColor(Qt::white));
}

// The portal reads GNOME's switch for the desktop: where it has answered,
// its word stands, and a switch it does not report is not followed.
void TestContrast::portalStandsForGnomesSwitch()
{
    QVERIFY(setGnomeSwitch(true));
    portal = std::make_unique<FakePortal>(0);
    start();
    QTRY_COMPARE_WITH_TIMEOUT(rowA(), kYellow, 10000);
    portal->set(1);
    QTRY_COMPARE_WITH_TIMEOUT(rowA(), QColor(Qt::white), 10000);
}

// A file watch held to the end makes the program's end wait for the kernel
// to let go of it; where the desktop tells its changes on the bus, none is
// needed.
void TestContrast::watchesNoFileWhereTheBusTells()
{
    if (!onBus())
        QSKIP("no session bus: the files are watched");
    writeFile(kdeglobals(), "[Colors:Window]\nBackgroundNormal=239,240,241\n");
    const int before = fileWatches();
    portal = std::make_unique<FakePortal>(0);
    start();
    QTRY_VERIFY(portal->reads > 0); // the bus reached, the signals listened to
    QTest::qWait(100);
    QCOMPARE(fileWatches(), before);
}

QUENDRIX_TEST_MAIN(TestContrast)
#include "test_contrast.moc"
