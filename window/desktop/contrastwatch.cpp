// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/contrastwatch.h"

#include <QCoreApplication>
#include <QThread>
#include <functional>

#include "desktop/contrastrequest.h"

#ifdef QUENDRIX_FREEDESKTOP
#include "desktop/dconfdatabase.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QFileSystemWatcher>
#endif
#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#endif

namespace quendrix {

namespace {
#ifdef QUENDRIX_FREEDESKTOP
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kContrast = QStringLiteral("contrast");
#endif
// Long enough for a desktop's few writes of one change, short enough to
// feel at once.
constexpr int kSettleMs = 50;

#ifdef QUENDRIX_FREEDESKTOP
// GNOME's settings live under this folder of dconf's: the switch and the
// theme that older GNOME chose instead.
const QString kGnomeSettings = QStringLiteral("/org/gnome/desktop/");
// KDE's word to its programs that the colour scheme changed.
constexpr int kKdePaletteChanged = 0;

// Hears what the desktop tells on the session bus, which QtDBus hands only
// to slots: the portal's new value, and the word of GNOME's and KDE's
// settings that they wrote a change.
class BusListener : public QObject {
    Q_OBJECT
public:
    BusListener(std::function<void(const QVariant &)> portalSaid, std::function<void()> written, QObject *parent)
        : QObject(parent), m_portalSaid(std::move(portalSaid)), m_written(std::move(written))
    {}

public slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        if (group == kAppearance && key == kContrast)
            m_portalSaid(value.variant());
    }
    // dconf's service, after each write: the keys as names under a prefix;
    // a folder's name (ending in /) stands for all below it.
    void dconfWrote(const QString &prefix, const QStringList &changes, const QString &)
    {
        for (const QString &change : changes) {
            const QString path = prefix + change;
            if (path.startsWith(kGnomeSettings) || kGnomeSettings.startsWith(path)) {
                m_written();
                return;
            }
        }
    }
    void kdeChanged(int type, int)
    {
        if (type == kKdePaletteChanged)
            m_written();
    }
    // KDE's settings file, written with the word to its readers (KConfig's
    // Notify, as kwriteconfig --notify writes): which keys of which groups.
    void kdeFileWritten(const QDBusMessage &) { m_written(); }

private:
    std::function<void(const QVariant &)> m_portalSaid;
    std::function<void()> m_written;
};
#endif
} // namespace

#ifdef Q_OS_WIN
// Windows tells every top-level window when a contrast theme is turned on
// or off, or its colours change.
struct ContrastWatch::WindowsMessages : QAbstractNativeEventFilter {
    explicit WindowsMessages(QTimer *settle) : settle(settle) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *msg = static_cast<const MSG *>(message);
        if (type == "windows_generic_MSG" &&
            ((msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST) ||
             msg->message == WM_SYSCOLORCHANGE))
            settle->start();
        return false;
    }
    QTimer *settle;
};
#else
struct ContrastWatch::WindowsMessages {};
#endif

ContrastWatch::ContrastWatch(QObject *parent) : QObject(parent), m_wish(desktopHighContrast())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &ContrastWatch::reread);
    askDesktop();
    watchWindows();
    watchHost();
}

ContrastWatch::~ContrastWatch()
{
    // The bus answers within milliseconds; what the thread hands over
    // after this is dropped with the watch.
    if (m_connecting) {
        m_connecting->wait();
        delete m_connecting;
    }
    delete m_windows;
    if (contrastSource().onChange)
        contrastSource().onChange({});
}

// The portal's answer comes when it comes; until then, and where there is
// no portal or it has no such key, the settings files stand. Connecting to
// the session bus waits for the bus's answer (a round trip, and QtDBus's
// own thread started), which the first picture would wait for too: that is
// done on a thread of its own, and the rest once it is done.
void ContrastWatch::askDesktop()
{
#ifdef QUENDRIX_FREEDESKTOP
    m_connecting = QThread::create([this] {
        const bool onBus = QDBusConnection::sessionBus().isConnected();
        QMetaObject::invokeMethod(this, onBus ? &ContrastWatch::listenToBus : &ContrastWatch::watchFiles,
                                  Qt::QueuedConnection);
    });
    m_connecting->start();
#endif
}

// GNOME's and KDE's settings tell each change on the bus, as their own
// programs hear it (KDE's colour settings send both of its words).
// Watching their files instead would make every end of the program wait
// for the kernel to let go of the watch (some 15 ms).
void ContrastWatch::listenToBus()
{
#ifdef QUENDRIX_FREEDESKTOP
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Listening first, so that a change while the question is on its way
    // is not lost.
    auto *listener =
        new BusListener([this](const QVariant &value) { portalSaid(value); }, [this] { m_settle.start(); }, this);
    bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), listener,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    bus.connect({}, QStringLiteral("/ca/desrt/dconf/Writer/user"), QStringLiteral("ca.desrt.dconf.Writer"),
                QStringLiteral("Notify"), listener, SLOT(dconfWrote(QString, QStringList, QString)));
    bus.connect({}, QStringLiteral("/KGlobalSettings"), QStringLiteral("org.kde.KGlobalSettings"),
                QStringLiteral("notifyChange"), listener, SLOT(kdeChanged(int, int)));
    bus.connect({}, QStringLiteral("/kdeglobals"), QStringLiteral("org.kde.kconfig.notify"),
                QStringLiteral("ConfigChanged"), QStringLiteral("a{saay}"), listener,
                SLOT(kdeFileWritten(QDBusMessage)));
    // Read, not ReadOne: Debian 12's portal (1.16) knows only Read.
    QDBusMessage question = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("Read"));
    question << kAppearance << kContrast;
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No portal, or one without the key (NotFound): the files stand.
        if (!reply.isError())
            portalSaid(reply.argumentAt(0));
        call->deleteLater();
    });
    // A change written while the bus was being reached.
    m_settle.start();
#endif
}

// contrast: 0 no preference, 1 higher contrast. Read's answer is a variant
// in a variant; the signal's, one.
void ContrastWatch::portalSaid(const QVariant &value)
{
#ifdef QUENDRIX_FREEDESKTOP
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    bool ok = false;
    const uint contrast = inner.toUInt(&ok);
    if (!ok)
        return;
    m_portal = contrast == 1;
    reread();
#else
    Q_UNUSED(value);
#endif
}

// Without a session bus nothing tells a change: the files are watched.
// dconf and KDE write a new file and rename it over the old one, which the
// folder sees; a file written in place is seen as the file.
void ContrastWatch::watchFiles()
{
#ifdef QUENDRIX_FREEDESKTOP
    m_files = new QFileSystemWatcher(this);
    auto watch = [this] {
        const QString dconf = dconfUserDatabasePath();
        QStringList paths{QFileInfo(kdeSettingsPath()).path(), QFileInfo(dconf).path(), kdeSettingsPath(), dconf};
        paths.removeIf([this](const QString &path) {
            return !QFileInfo::exists(path) || m_files->files().contains(path) || m_files->directories().contains(path);
        });
        if (!paths.isEmpty())
            m_files->addPaths(paths);
    };
    watch();
    // A folder made after the start (dconf's, at the first setting ever
    // changed) is watched once it is there, and a file renamed over again.
    connect(m_files, &QFileSystemWatcher::directoryChanged, this, [this, watch] {
        watch();
        m_settle.start();
    });
    connect(m_files, &QFileSystemWatcher::fileChanged, this, [this, watch] {
        watch();
        m_settle.start();
    });
    // A change written while the bus was being tried.
    m_settle.start();
#endif
}

void ContrastWatch::watchWindows()
{
#ifdef Q_OS_WIN
    m_windows = new WindowsMessages(&m_settle);
    QCoreApplication::instance()->installNativeEventFilter(m_windows);
#endif
}

// A host's own source tells its changes (a browser, when it starts or stops
// forcing its colours).
void ContrastWatch::watchHost()
{
    if (contrastSource().onChange)
        contrastSource().onChange([this] { m_settle.start(); });
}

void ContrastWatch::reread()
{
    const std::optional<ContrastColours> wish = desktopHighContrast(m_portal);
    if (wish == m_wish)
        return;
    m_wish = wish;
    emit changed();
}

} // namespace quendrix

#ifdef QUENDRIX_FREEDESKTOP
#include "contrastwatch.moc"
#endif
