// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real desktop, seen from outside the program: on X11 what a
// window manager reports (frame, place, icon, class), on Wayland what the
// compositor reports (size, application id). tests/desktop_check.sh starts
// each desktop (openbox on Xvfb, Weston) at each scale and screen size and
// runs this there.
#include <QAbstractNativeEventFilter>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>
#include <cmath>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

#include "design/formlayout.h"
#include "desktop/placement.h"
#include "desktop/zoom.h"
#include "formfixture.h"
#include "qt64/caughtup.h"
#include "qt64/clientfaults.h"
#include "start/app.h"
#include "testmain.h"
#include "wayland/windowgeometry.h"

namespace {

// How long a desktop may take to answer a resize, a move or a step: GNOME
// Shell drawing a 3840 x 2160 output without a graphics card, for a window
// built with the sanitizers, on a machine busy with another build, took
// just over 15 s for one zoom step.
constexpr int kDesktopPatience = 30000;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct X11 {
    xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();

    xcb_atom_t atom(const char *name) const
    {
        Reply<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, false, strlen(name), name), nullptr), &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    QByteArray property(xcb_window_t w, const char *name, xcb_atom_t type) const
    {
        Reply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c, xcb_get_property(c, false, w, atom(name), type, 0, 1 << 20), nullptr),
            &std::free);
        if (!r)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }
    QList<quint32> cardinals(xcb_window_t w, const char *name) const
    {
        const QByteArray bytes = property(w, name, XCB_ATOM_CARDINAL);
        QList<quint32> values(bytes.size() / 4);
        if (!values.isEmpty())
            memcpy(values.data(), bytes.constData(), values.size() * 4);
        return values;
    }
    // What the window's size hints (WM_NORMAL_HINTS) say resizing starts
    // from, in device pixels: the base size where they give one, else the
    // minimum size (ICCCM 4.1.2.3); `stepped` where they give an increment.
    struct ResizeBase {
        QSize base;
        bool stepped = false;
    };
    ResizeBase resizeBase(xcb_window_t w) const
    {
        const QByteArray bytes = property(w, "WM_NORMAL_HINTS", atom("WM_SIZE_HINTS"));
        if (bytes.size() < 18 * 4)
            return {};
        qint32 hints[18];
        memcpy(hints, bytes.constData(), sizeof hints);
        const auto flags = quint32(hints[0]);
        constexpr quint32 minSize = 1 << 4, resizeInc = 1 << 6, baseSize = 1 << 8;
        ResizeBase r;
        r.stepped = flags & resizeInc;
        if (flags & baseSize)
            r.base = QSize(hints[15], hints[16]);
        else if (flags & minSize)
            r.base = QSize(hints[5], hints[6]);
        return r;
    }
    bool maximized(xcb_window_t w) const
    {
        const QByteArray bytes = property(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        QList<xcb_atom_t> states(bytes.size() / 4);
        if (!states.isEmpty())
            memcpy(states.data(), bytes.constData(), states.size() * 4);
        return states.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT")) ||
               states.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }
    // Asks the window manager to activate `w` as a pager or taskbar would
    // (source 2): a click on the window in GNOME Shell's overview, which it
    // starts in, and which keeps an application's own request from focusing.
    void activate(xcb_window_t w) const
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = w;
        message.type = atom("_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 2;
        // The time of the last event Qt saw: a request without one (0) is
        // one a window manager may put after others.
        message.data.data32[1] = quint32(quintptr(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(QByteArrayLiteral("apptime"))));
        xcb_send_event(c, false, root(w), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(c);
    }
    xcb_window_t root(xcb_window_t w) const
    {
        Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        return r->root;
    }
    // The client area in root coordinates, physical pixels.
    QRect client(xcb_window_t w) const
    {
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
        Reply<xcb_translate_coordinates_reply_t> t(
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root(w), 0, 0), nullptr), &std::free);
        return QRect(t->dst_x, t->dst_y, g->width, g->height);
    }
};

// What happened to the window on X11 while it was placed, for the message of
// a check that fails: what the window manager said (configure notifies, the
// frame and size hints set) and what Qt made of it (the widget's resizes
// and moves), each with its time since the log began.
class X11Log : public QObject, public QAbstractNativeEventFilter {
public:
    X11Log()
    {
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
        m_clock.start();
    }
    ~X11Log() override { qApp->removeNativeEventFilter(this); }

    // The lines about window `win` (its X11 id) and its widget.
    QString of(xcb_window_t win) const
    {
        QStringList lines;
        for (const auto &[id, line] : m_lines)
            if (id == win || id == 0)
                lines << line;
        return lines.join("\n    ");
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const bool sent = event->response_type & 0x80;
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            add(e->window,
                QString::asprintf("configure%s %dx%d%+d%+d", sent ? " (sent)" : "", e->width, e->height, e->x, e->y));
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            const X11 x;
            if (e->atom == x.atom("_NET_FRAME_EXTENTS")) {
                const auto f = x.cardinals(e->window, "_NET_FRAME_EXTENTS");
                add(e->window, f.size() == 4 ? QString::asprintf("frame %u %u %u %u", f[0], f[1], f[2], f[3])
                                             : QStringLiteral("frame removed"));
            } else if (e->atom == XCB_ATOM_WM_NORMAL_HINTS) {
                const auto [base, stepped] = x.resizeBase(e->window);
                add(e->window, QString::asprintf("size hints: base %dx%d%s", base.width(), base.height(),
                                                 stepped ? ", stepped" : ""));
            }
            break;
        }
        case XCB_MAP_NOTIFY:
            add(reinterpret_cast<const xcb_map_notify_event_t *>(event)->window, "mapped");
            break;
        default:
            break;
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->objectName() != "Form1" || !watched->isWidgetType())
            return false;
        const auto *w = static_cast<const QWidget *>(watched);
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            add(0, QString::asprintf("Qt: %s %dx%d%+d%+d", event->type() == QEvent::Resize ? "resized" : "moved",
                                     w->width(), w->height(), w->x(), w->y()));
        return false;
    }

private:
    void add(xcb_window_t win, const QString &line)
    {
        m_lines.push_back({win, QStringLiteral("%1 ms: ").arg(m_clock.elapsed()) + line});
    }

    QElapsedTimer m_clock;
    std::vector<std::pair<xcb_window_t, QString>> m_lines;
};

// A panel along the bottom of the screen, as Plasma's: a dock window that
// reserves `height` pixels (a strut), so the window manager makes the work
// area smaller. KWin on its own sets no work area but the whole screen.
void addPanel(const X11 &x, int height)
{
    xcb_connection_t *c = x.c;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t dock = xcb_generate_id(c);
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, dock, screen->root, 0, int16_t(h - height), uint16_t(w),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t type = x.atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, x.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    const quint32 strut[12] = {0, 0, 0, quint32(height), 0, 0, 0, 0, 0, 0, 0, quint32(w - 1)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, x.atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, x.atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    xcb_map_window(c, dock);
    xcb_flush(c);
}

// What the desktop entry, as it is installed, says its windows are called.
QString startupWMClass()
{
    QSettings entry(QUENDRIX_DESKTOP_ENTRY, QSettings::IniFormat);
    return entry.value("Desktop Entry/StartupWMClass").toString();
}

// Weston's own view of the toplevel of `appId`: its rectangle, or nothing.
std::optional<QRect> westonView(const QString &appId)
{
    QProcess debug;
    debug.start("weston-debug", {"scene-graph"});
    if (!debug.waitForFinished(5000))
        return std::nullopt;
    const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
    // "… of org.example.Quendrix, …" up to Weston 14; "… of org.example.Quendrix'):" in 16.
    const QRegularExpression view("xdg_toplevel.* of " + QRegularExpression::escape(appId) +
                                  "[,'][^\\n]*\\n\\s*position: \\((\\d+), (\\d+)\\) -> \\((\\d+), (\\d+)\\)");
    const auto m = view.match(graph);
    if (!m.hasMatch())
        return std::nullopt;
    return QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                 QPoint(m.captured(3).toInt() - 1, m.captured(4).toInt() - 1));
}

// Runs `code` in KWin (its scripting) with the window of `appId` as `w`, and
// returns the first thing it prints through `say(...)`, once KWin has run it
// (a script that says nothing says "done"): KWin prints it into its log
// (QUENDRIX_COMPOSITOR_LOG), tagged. Nothing where KWin cannot be asked.
std::optional<QString> kwinRun(const QString &appId, const QString &code)
{
    static int asked = 0;
    const QString tag = QStringLiteral("quendrix-%1").arg(++asked);
    QTemporaryFile script(QDir::tempPath() + "/kwin-script-XXXXXX.js");
    if (qEnvironmentVariable("QUENDRIX_COMPOSITOR") != "kwin" || !script.open())
        return std::nullopt;
    // Plasma 6 names the list of windows anew.
    script.write(QStringLiteral("function say(s) { print('%2 ' + s); }\n"
                                "var c = workspace.windowList ? workspace.windowList() : workspace.clientList();\n"
                                "for (var i = 0; i < c.length; ++i) if (c[i].resourceClass == '%1') {\n"
                                "  var w = c[i];\n  %3\n}\n"
                                "say('done');\n")
                     .arg(appId, tag, code)
                     .toUtf8());
    script.close();
    auto call = [](const QString &method, const QStringList &arguments) {
        QProcess send;
        send.start("dbus-send", QStringList{"--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting",
                                            "org.kde.kwin.Scripting." + method} +
                                    arguments);
        return send.waitForFinished(5000) && send.exitCode() == 0;
    };
    if (!call("loadScript", {"string:" + script.fileName(), "string:" + tag}) || !call("start", {}))
        return std::nullopt;
    // KWin reads the script as it starts it, so the file stays until then.
    QFile log(qEnvironmentVariable("QUENDRIX_COMPOSITOR_LOG"));
    const QRegularExpression said(QStringLiteral("js: %1 ([^\\n]*)").arg(tag));
    for (int i = 0; i < 20; ++i, QTest::qWait(100)) {
        if (!log.open(QIODevice::ReadOnly))
            return std::nullopt;
        const auto m = said.match(QString::fromUtf8(log.readAll()));
        log.close();
        if (m.hasMatch())
            return m.captured(1);
    }
    return std::nullopt;
}

// KWin's own view of the window of `appId`, frame included.
std::optional<QRectF> kwinView(const QString &appId)
{
    // Fractional at a fractional scale.
    const auto said = kwinRun(appId, "var g = w.frameGeometry; say(g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height);");
    const QStringList numbers = said ? said->split(' ') : QStringList();
    if (numbers.size() != 4)
        return std::nullopt;
    return QRectF(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble());
}

// The compositor's view of the window where it can be asked (Weston, KWin);
// nothing for GNOME's mutter, which tells no client about other windows.
// GNOME Shell's own view of the window of `appId`: its size, frame included
// (the shell tells no place). It tells only the desktop portal, whose name
// the test takes on its private bus.
std::optional<QRect> gnomeShellView(const QString &appId)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerService("org.freedesktop.impl.portal.desktop.gnome");
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall("org.gnome.Shell", "/org/gnome/Shell/Introspect",
                                                                       "org.gnome.Shell.Introspect", "GetWindows"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const auto windows = qvariant_cast<QDBusArgument>(reply.arguments().at(0));
    std::optional<QRect> view;
    windows.beginMap();
    while (!windows.atEnd()) {
        quint64 id = 0;
        QVariantMap properties;
        windows.beginMapEntry();
        windows >> id >> properties;
        windows.endMapEntry();
        if (properties.value("wm-class").toString() == appId)
            view = QRect(0, 0, properties.value("width").toInt(), properties.value("height").toInt());
    }
    windows.endMap();
    return view;
}

// Whether the compositor can be asked for its view of the window.
bool compositorTells()
{
    return QStringList{"weston", "kwin", "gnome-shell"}.contains(qEnvironmentVariable("QUENDRIX_COMPOSITOR"));
}

// In the compositor's own pixels.
std::optional<QRectF> compositorView()
{
    const QString compositor = qEnvironmentVariable("QUENDRIX_COMPOSITOR");
    if (compositor == "weston")
        return westonView(quendrix::kAppId);
    if (compositor == "kwin")
        return kwinView(quendrix::kAppId);
    if (compositor == "gnome-shell")
        return gnomeShellView(quendrix::kAppId);
    return std::nullopt;
}

// How many of the window's pixels make one of the compositor's: its output
// scale, without the scale Qt applies on its own (QT_SCALE_FACTOR).
qreal bufferScale(const QWidget *window)
{
    return window->devicePixelRatio() / qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
}

// A short session: a cell, an operation, the note, then Ende ends the loop.
void session(FormFixture &fixture)
{
    fixture.clickAll({"A0", "A7", "Ops0", "Feedback"});
    QCOMPARE(fixture.caption("ALabel"), "129");
    QCOMPARE(fixture.caption("CLabel"), "126");
    QVERIFY(fixture.get("Info")->isVisible());
    QTimer::singleShot(0, fixture.form.get(), [&] { fixture.click("Ende"); });
    QCOMPARE(execWithin(10000), std::optional<int>(0));
    QVERIFY(!fixture.form->isVisible());
}

// The resident memory of this process, in kB.
long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto m = QRegularExpression("VmRSS:\\s+(\\d+)").match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

// The OpenGL driver libraries mapped into this process, by file name: none
// for a window that draws with the raster engine alone. (The dispatch
// libraries libEGL.so.1 and libOpenGL.so.0 come with Qt GUI and are small;
// the drivers behind them are tens of megabytes in software.)
QStringList glDriversLoaded()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return {"/proc/self/maps unreadable"};
    static const QRegularExpression driver("[^/\\s]*(_mesa\\.so|_dri\\.so|libgallium|libLLVM)[^/\\s]*$");
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const auto m = driver.match(QString::fromLatin1(line.trimmed()));
        if (m.hasMatch() && !found.contains(m.captured(0)))
            found << m.captured(0);
    }
    return found;
}

// The whole window at `zoom`, in device pixels: the design's client zoomed,
// in the frame the desktop draws (device pixels too), which does not zoom.
// Where the frame drawn is not the one the window is told (Qt rounds its
// own to whole device-independent pixels), the client follows the told one
// and the drawn one goes round it.
QSize outerAt(double zoom, qreal dpr, const QMargins &frame, const std::optional<QMargins> &drawn = {})
{
    const QSizeF f(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize client = ((QSizeF(694, 546) - f / dpr) * zoom).toSize(); // whole device-independent pixels
    const QMargins d = drawn.value_or(frame);
    return (QSizeF(client) * dpr + QSizeF(d.left() + d.right(), d.top() + d.bottom())).toSize();
}

// The step the window should start at on a work area of `area` device
// pixels: 100 %, or the largest smaller step at which it fits, or the smallest.
int expectedStart(const QSize &area, qreal dpr, const QMargins &frame)
{
    for (int step = quendrix::kDesignStep; step > 0; --step) {
        const QSize outer = outerAt(quendrix::kZoomSteps[step], dpr, frame);
        if (outer.width() <= area.width() && outer.height() <= area.height())
            return step;
    }
    return 0;
}

// How far a size may miss by: Qt sizes windows in whole device-independent
// pixels, so at a scale that is not whole a device pixel can be out of reach.
int slackOf(qreal dpr)
{
    return int(std::ceil(dpr)) - 1;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void x11();
    void wayland();
    void usersOwn_data();
    void usersOwn();
    void closing_data();
    void closing();
};

// On X11: the frame the window manager drew is part of the design size, the
// whole centred on the work area or, where too large, at its top-left corner;
// where the design does not fit, smaller from the start. Whatever size hints
// end up on the window, no window manager makes it grow; the window has the
// program's icon and the class the desktop entry names.
void TestDesktop::x11()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("not on X11");
    if (const int panel = qEnvironmentVariableIntValue("QUENDRIX_PANEL"); panel > 0) {
        X11 x;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data->root;
        const quint32 screenHeight = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data->height_in_pixels;
        addPanel(x, panel);
        // Told to the window manager, and by it to Qt, which the window asks.
        QTRY_VERIFY(x.cardinals(root, "_NET_WORKAREA").size() >= 4 &&
                    x.cardinals(root, "_NET_WORKAREA")[3] == screenHeight - panel);
        const QScreen *screen = QGuiApplication::primaryScreen();
        QTRY_VERIFY(
            std::abs(screen->availableGeometry().height() * screen->devicePixelRatio() - (screenHeight - panel)) < 1);
    }
    const X11Log log;
    QElapsedTimer clock;
    clock.start();
    FormFixture fixture;
    const qint64 exposedAfter = clock.elapsed();
    const long memoryShown = residentKb();
    X11 x;
    const auto win = static_cast<xcb_window_t>(fixture.form->winId());
    QTRY_COMPARE(x.cardinals(win, "_NET_FRAME_EXTENTS").size(), 4);
    const qreal dpr = fixture.form->devicePixelRatio();
    const int slack = slackOf(dpr);
    // The window as the window manager shows it, and where the design puts it.
    struct Seen {
        QMargins frame;
        QRect outer, area;
        int start = 0;
        QSize design;
    };
    auto seen = [&] {
        Seen s;
        const auto extents = x.cardinals(win, "_NET_FRAME_EXTENTS");
        const auto workarea = x.cardinals(x.root(win), "_NET_WORKAREA");
        if (extents.size() < 4 || workarea.size() < 4)
            return s;
        s.frame = QMargins(extents[0], extents[2], extents[1], extents[3]);
        s.outer = x.client(win).marginsAdded(s.frame);
        s.area = QRect(workarea[0], workarea[1], workarea[2], workarea[3]);
        s.start = expectedStart(s.area.size(), dpr, s.frame);
        s.design = outerAt(quendrix::kZoomSteps[s.start], dpr, s.frame);
        return s;
    };
    auto hasDesignSize = [&](const Seen &s) {
        return std::abs(s.outer.width() - s.design.width()) <= slack &&
               std::abs(s.outer.height() - s.design.height()) <= slack;
    };
    // Centred where it fits, else at the work area's edge; never above or
    // left of it, so the title bar is on the screen. The same device pixel
    // as above may push it one pixel on, and at a scale that is not whole a
    // place in whole device-independent pixels misses the middle by one more.
    auto isCentred = [&](const Seen &s) {
        const QRect &o = s.outer, &a = s.area;
        const bool across = o.width() <= a.width()
                                ? std::abs((o.left() - a.left()) - (a.right() - o.right())) <= 3 * dpr
                                : o.left() - a.left() <= slack;
        const bool down = o.height() <= a.height()
                              ? std::abs((o.top() - a.top()) - (a.bottom() - o.bottom())) <= 2 * dpr
                              : o.top() - a.top() <= slack;
        return o.left() >= a.left() && o.top() >= a.top() && across && down;
    };
    // A window manager frames, places and may move the window again (mutter
    // moves a window too tall for the work area with its frame, once it has
    // framed it), or maximize it: the checks below take it once it stands as
    // designed in the frame it has, or maximized, or as it is after five
    // seconds.
    // The window has taken the frame the window manager tells: one told
    // late (KWin's, once the window is mapped) places it anew.
    const auto *placement = fixture.form->findChild<quendrix::Placement *>();
    QVERIFY(placement);
    auto frameTaken = [&](const Seen &s) {
        const QMarginsF taken = placement->frame() * dpr;
        return std::abs(taken.left() - s.frame.left()) < 0.5 && std::abs(taken.top() - s.frame.top()) < 0.5 &&
               std::abs(taken.right() - s.frame.right()) < 0.5 && std::abs(taken.bottom() - s.frame.bottom()) < 0.5;
    };
    // And the window manager has given the client the size the window last
    // asked for (Qt's size of it at once, in the window's own pixels).
    auto sizeTaken = [&] { return x.client(win).size() == (QSizeF(fixture.form->size()) * dpr).toSize(); };
    (void)QTest::qWaitFor(
        [&] {
            const Seen s = seen();
            return x.maximized(win) ||
                   (s.design.isValid() && frameTaken(s) && sizeTaken() && hasDesignSize(s) && isCentred(s));
        },
        5000);
    // GNOME's window manager maximizes a new window that covers most of the
    // work area (640 x 480 at 80 %), and then its size, and the size its
    // restore button gives, are the window manager's. Every control still
    // lies whole inside.
    if (x.maximized(win)) {
        // The first control outside the client, once the window has taken
        // the maximized size; none.
        auto cutOff = [&]() -> QString {
            const QRect client(QPoint(0, 0), x.client(win).size());
            for (QWidget *w : fixture.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect inDevice = QRectF(QRectF(w->geometry()).topLeft() * dpr, QSizeF(w->size()) * dpr).toRect();
                if (!w->isHidden() && !w->objectName().startsWith("quendrix") &&
                    !client.adjusted(-1, -1, 1, 1).contains(inDevice))
                    return w->objectName();
            }
            return {};
        };
        QTRY_VERIFY2(cutOff().isEmpty(), qPrintable(cutOff() + " is cut off"));
        QSKIP("maximized by the window manager, which then decides its size");
    }
    const Seen placed = seen();
    QVERIFY2(placed.design.isValid(), "no frame or work area told");
    const QRect outer = placed.outer, area = placed.area;
    const QMargins frame = placed.frame;
    const long grown = residentKb() - memoryShown;
    qInfo("scale %g, work area %dx%d%+d%+d, frame %d %d %d %d, outer %dx%d%+d%+d, zoom %g, shown after %lld ms, "
          "resident %ld kB, %+ld kB once placed",
          dpr, area.width(), area.height(), area.x(), area.y(), frame.left(), frame.right(), frame.top(),
          frame.bottom(), outer.width(), outer.height(), outer.x(), outer.y(),
          quendrix::kZoomSteps[fixture.form->zoomStep()], exposedAfter, memoryShown, grown);
    // A figure that cannot be is a broken measurement, not a small one.
    QVERIFY2(memoryShown > 4 * 1024 && memoryShown < 1024 * 1024,
             qPrintable(QStringLiteral("resident memory of %1 kB when shown").arg(memoryShown)));
    QVERIFY2(grown > -4 * 1024 && grown < 50 * 1024, "memory grows after the window is shown");
    const QStringList glDrivers = glDriversLoaded();
    QVERIFY2(glDrivers.isEmpty(), qPrintable("OpenGL drivers loaded: " + glDrivers.join(", ")));
    // Shown within Qt Test's own patience for a window, not after a timeout
    // of something it waited for.
    QVERIFY2(exposedAfter >= 0 && exposedAfter < 5000,
             qPrintable(QStringLiteral("shown after %1 ms").arg(exposedAfter)));

    const int start = placed.start;
    QCOMPARE(fixture.form->zoomStep(), start);
    QVERIFY2(hasDesignSize(placed), qPrintable(QString("outer %1x%2, design %3x%4; Qt's client %5x%6 in a frame of "
                                                       "%7 %8 %9 %10; what happened:\n    %11")
                                                   .arg(outer.width())
                                                   .arg(outer.height())
                                                   .arg(placed.design.width())
                                                   .arg(placed.design.height())
                                                   .arg(fixture.form->width())
                                                   .arg(fixture.form->height())
                                                   .arg(placement->frame().left())
                                                   .arg(placement->frame().right())
                                                   .arg(placement->frame().top())
                                                   .arg(placement->frame().bottom())
                                                   .arg(log.of(win))));
    QVERIFY2(isCentred(placed),
             qPrintable(QString::asprintf("outer %dx%d%+d%+d in a work area of %dx%d%+d%+d; what happened:\n    ",
                                          outer.width(), outer.height(), outer.x(), outer.y(), area.width(),
                                          area.height(), area.x(), area.y()) +
                        log.of(win)));

    // Where the hints give resize steps (a scale that is not whole), the
    // steps start from the size asked for (X11 base size), so that size is
    // one of them: from any other base (Qt's own is negative) fluxbox rounds
    // every size to the steps and grows the window without end.
    auto baseIsClient = [&] {
        const auto [base, stepped] = x.resizeBase(win);
        const QSize client = x.client(win).size();
        return !stepped ||
               (std::abs(base.width() - client.width()) <= slack && std::abs(base.height() - client.height()) <= slack);
    };
    QVERIFY2(baseIsClient(), qPrintable(QStringLiteral("resize steps from %1x%2, client %3x%4")
                                            .arg(x.resizeBase(win).base.width())
                                            .arg(x.resizeBase(win).base.height())
                                            .arg(x.client(win).width())
                                            .arg(x.client(win).height())));

    // The icon comes right after the first picture.
    QTRY_VERIFY2(x.cardinals(win, "_NET_WM_ICON").size() > 2 + 16 * 16, "no window icon");
    // Instance and class: the program's file name, and what the entry names.
    const QByteArray instance = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QCOMPARE(x.property(win, "WM_CLASS", XCB_ATOM_STRING), instance + '\0' + "Quendrix" + '\0');
    QCOMPARE(startupWMClass(), "Quendrix");

    auto outerNow = [&] {
        const auto e = x.cardinals(win, "_NET_FRAME_EXTENTS");
        return x.client(win).marginsAdded(QMargins(e[0], e[2], e[1], e[3]));
    };
    // At every step the window offers, from the smallest up, the window
    // manager's window has the step's size, lies inside the work area, and
    // its client holds every control whole.
    for (int step = 0; step < int(quendrix::kZoomSteps.size()) && fixture.form->setZoomStep(step); ++step) {
        const QSize expected = outerAt(quendrix::kZoomSteps[step], dpr, frame);
        QTRY_VERIFY2(std::abs(outerNow().width() - expected.width()) <= slack + 1 &&
                         std::abs(outerNow().height() - expected.height()) <= slack + 1,
                     qPrintable(QString("at %1: outer %2x%3, expected %4x%5")
                                    .arg(quendrix::kZoomSteps[step])
                                    .arg(outerNow().width())
                                    .arg(outerNow().height())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        QVERIFY2(area.contains(outerNow()) || step == 0, qPrintable(QString("at %1 past the work area").arg(step)));
        const QRect client(QPoint(0, 0), x.client(win).size());
        for (QWidget *w : fixture.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect inDevice = QRectF(QRectF(w->geometry()).topLeft() * dpr, QSizeF(w->size()) * dpr).toRect();
            if (!w->isHidden() && !w->objectName().startsWith("quendrix"))
                QVERIFY2(
                    client.adjusted(-1, -1, 1, 1).contains(inDevice),
                    qPrintable(QString("at %1: %2 is cut off").arg(quendrix::kZoomSteps[step]).arg(w->objectName())));
        }
    }
    QVERIFY(fixture.form->setZoomStep(start));
    QTRY_COMPARE(outerNow().size(), outer.size());

    // Zoomed as far as it goes by the keys, the frame grows and stays inside
    // the work area; Ctrl+0 brings back the very size it started at.
    x.activate(win);
    QVERIFY(QTest::qWaitForWindowActive(fixture.form.get()));
    for (int i = 0; i < int(quendrix::kZoomSteps.size()); ++i)
        QTest::keyClick(fixture.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    const QSize zoomed = outerAt(quendrix::kZoomSteps[fixture.form->zoomStep()], dpr, frame);
    // A window manager that composites in software (KWin here) can take
    // seconds to catch up with a burst of resizes.
    QTRY_VERIFY2_WITH_TIMEOUT(std::abs(outerNow().width() - zoomed.width()) <= slack + 1,
                              qPrintable(QString("at %1: outer %2x%3, expected %4x%5, Qt's client %6x%7")
                                             .arg(quendrix::kZoomSteps[fixture.form->zoomStep()])
                                             .arg(outerNow().width())
                                             .arg(outerNow().height())
                                             .arg(zoomed.width())
                                             .arg(zoomed.height())
                                             .arg(fixture.form->width())
                                             .arg(fixture.form->height())),
                              kDesktopPatience);
    qInfo("zoomed to %g: outer %dx%d%+d%+d", quendrix::kZoomSteps[fixture.form->zoomStep()], outerNow().width(),
          outerNow().height(), outerNow().x(), outerNow().y());
    QVERIFY2(area.contains(outerNow()) || fixture.form->zoomStep() == 0,
             qPrintable(QString::asprintf("outer %dx%d%+d%+d", outerNow().width(), outerNow().height(), outerNow().x(),
                                          outerNow().y())));
    QVERIFY(baseIsClient());
    QTest::keyClick(fixture.form.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(fixture.form->zoomStep(), start);
    QTRY_COMPARE_WITH_TIMEOUT(outerNow().size(), outer.size(), kDesktopPatience);
    QVERIFY(baseIsClient());
    session(fixture);
}

// On Wayland: the compositor sees a window with the application id of the
// desktop entry, of the design size where it fits the output, and never
// larger than the output at any step; where it goes is the compositor's
// choice. QUENDRIX_OUTPUT is the output's size in the compositor's own
// pixels (a 2560 x 1600 screen at GNOME's 200 %: 1280x800, of which Qt 6.4
// believes twice as much); QUENDRIX_COMPOSITOR says whose view to ask.
void TestDesktop::wayland()
{
    if (!QGuiApplication::platformName().startsWith("wayland"))
        QSKIP("not on Wayland");
    const long before = residentKb();
    FormFixture fixture;
    const qreal scale = fixture.form->devicePixelRatio();
    QCOMPARE(QGuiApplication::desktopFileName(), quendrix::kAppId);
    QVERIFY(QString(QUENDRIX_DESKTOP_ENTRY).endsWith("/" + QString(quendrix::kAppId) + ".desktop"));
    QVERIFY(QFile::exists(QUENDRIX_DESKTOP_ENTRY));
    const QStringList told = qEnvironmentVariable("QUENDRIX_OUTPUT").split('x');
    QCOMPARE(told.size(), 2);
    // From here on in the window's device pixels.
    const qreal buffer = bufferScale(fixture.form.get());
    const QRect output(0, 0, std::lround(told[0].toInt() * buffer), std::lround(told[1].toInt() * buffer));
    // GNOME Shell at a whole scale tells its view in device pixels already.
    const qreal viewScale = qEnvironmentVariableIsSet("QUENDRIX_VIEW_IN_DEVICE_PIXELS") ? 1 : buffer;
    auto viewNow = [&]() -> std::optional<QRect> {
        const auto view = compositorView();
        if (!view)
            return std::nullopt;
        return QRectF(view->topLeft() * viewScale, view->size() * viewScale).toRect();
    };
    // The compositor's panel is not known to a client: room is left for one.
    const QSize area = output.size() - QSize(0, quendrix::kUnknownPanel) * scale;
    const int slack = slackOf(scale);
    std::optional<QRect> view;
    QMargins frame, drawn;
    auto outerNow = [&] { return (fixture.form->size() * scale).grownBy(drawn); };
    auto hasSize = [&](const QSize &expected, int off) {
        const QSize outer = view ? view->size() : outerNow();
        return std::abs(outer.width() - expected.width()) <= off && std::abs(outer.height() - expected.height()) <= off;
    };
    // The frame: Qt's own, or the compositor's, which only its view of the
    // window shows; without the shadow Qt's own may draw around it (Qt 6.8's
    // on GNOME), which is not the window to the compositor. What is drawn is
    // the platform's frame; Qt 6.4 sizes the window by the frame as QWindow
    // tells it, rounded to whole device-independent pixels (at Qt's scale 2
    // a border of 3 pixels is told as 4), Qt 6.8 by the platform's.
    // Measured until the compositor shows the window at the step it should
    // start at: a busy compositor (GNOME Shell, just started) can show the
    // size before the frame was known for a while.
    int start = 0;
    QSize startSize;
    auto atStart = [&] {
        view = viewNow();
        const QMargins shadow = quendrix::decorationShadow(fixture.form->windowHandle()) * buffer;
        drawn = fixture.form->windowHandle()->handle()->frameMargins() * buffer - shadow;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        frame = drawn;
#else
        frame = fixture.form->windowHandle()->frameMargins() * scale - shadow;
#endif
        if (view && frame.isNull()) { // the compositor's, seen as a whole
            const QSize client = fixture.form->size() * scale;
            frame = drawn = QMargins(0, view->height() - client.height(), view->width() - client.width(), 0);
        }
        start = expectedStart(area, scale, frame);
        startSize = outerAt(quendrix::kZoomSteps[start], scale, frame, drawn);
        return (view || !compositorTells()) && fixture.form->zoomStep() == start && hasSize(startSize, slack);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(atStart(),
                              qPrintable(QString("outer %1x%2 at %3, design %4x%5 at %6")
                                             .arg((view ? view->size() : outerNow()).width())
                                             .arg((view ? view->size() : outerNow()).height())
                                             .arg(quendrix::kZoomSteps[fixture.form->zoomStep()])
                                             .arg(startSize.width())
                                             .arg(startSize.height())
                                             .arg(quendrix::kZoomSteps[start])),
                              kDesktopPatience);
    const long memory = residentKb();
    qInfo("scale %g, output %dx%d, compositor shows %dx%d%+d%+d; Qt: client %dx%d, frame %d %d %d %d, memory %ld kB",
          scale, output.width(), output.height(), view ? view->width() : 0, view ? view->height() : 0,
          view ? view->x() : 0, view ? view->y() : 0, fixture.form->width(), fixture.form->height(), frame.left(),
          frame.top(), frame.right(), frame.bottom(), memory);
    QVERIFY2(memory > 4 * 1024 && memory < 1024 * 1024 && memory > before,
             qPrintable(QStringLiteral("resident memory of %1 kB when shown").arg(memory)));
    if (const long limit = qEnvironmentVariableIntValue("QUENDRIX_MEMORY_KB"); limit > 0)
        QVERIFY2(memory <= limit, qPrintable(QStringLiteral("%1 kB resident, more than %2").arg(memory).arg(limit)));
    const QStringList glDrivers = glDriversLoaded();
    QVERIFY2(glDrivers.isEmpty(), qPrintable("OpenGL drivers loaded: " + glDrivers.join(", ")));

    const QSize startSeen = view ? view->size() : outerNow();

    // Every step the window offers, up to the largest, keeps the whole window
    // on the output; then back to the start, to the pixel. (Where the frame's
    // border is an odd number of device pixels, Qt counts it a pixel wider.)
    int largest = start;
    for (int step = 0; step < int(quendrix::kZoomSteps.size()) && fixture.form->setZoomStep(step); ++step) {
        largest = step;
        const QSize expected = outerAt(quendrix::kZoomSteps[step], scale, frame, drawn);
        // A grown window is shown anew, where it fits, once the compositor
        // has caught up with its last picture: its place may come after its
        // size, and while it is shown anew the compositor may not show it.
        auto inside = [&] { return !view || output.contains(*view) || step == 0; };
        auto settled = [&] {
            QWindow *handle = fixture.form->windowHandle();
            return handle->isExposed() && !quendrix::catchingUp(handle) && (view || !compositorTells());
        };
        // Met once is met: Qt Test looks again right after the first look
        // that holds, with no event in between, and the compositor is asked
        // anew each time; a busy GNOME Shell at 200 % answered otherwise
        // the second time (a grown window, shown anew, at the step's size
        // inside the output, then not).
        bool met = false;
        auto stepMet = [&] {
            return met = met || (view = viewNow(), settled() && hasSize(expected, slack + 1) && inside());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            stepMet(),
            qPrintable(QString("at %1: %2x%3%4, not %5x%6 inside the output")
                           .arg(quendrix::kZoomSteps[step])
                           .arg((view ? view->size() : outerNow()).width())
                           .arg((view ? view->size() : outerNow()).height())
                           .arg(view ? QString::asprintf("%+d%+d", view->x(), view->y()) : QString())
                           .arg(expected.width())
                           .arg(expected.height())),
            kDesktopPatience);
        const QSize outer = view ? view->size() : outerNow();
        QVERIFY2((outer.width() <= output.width() && outer.height() <= output.height()) || step == 0,
                 qPrintable(QString("at %1: %2x%3 on an output of %4x%5")
                                .arg(quendrix::kZoomSteps[step])
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(output.width())
                                .arg(output.height())));
    }
    qInfo("largest step %g", quendrix::kZoomSteps[largest]);
    QVERIFY(largest >= start);
    // Weston gives a window on a headless output no keyboard focus, and so
    // no keys: there the step is set as Ctrl+0 sets it. (On Wayland Qt Test
    // takes a window that is shown for active.)
    QWindow *window = fixture.form->windowHandle();
    const bool focused = QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window; }, 2000);
    if (focused)
        QTest::keyClick(fixture.form.get(), Qt::Key_0, Qt::ControlModifier);
    else
        QVERIFY(fixture.form->setZoomStep(start));
    qInfo("back to the start %s", focused ? "by Ctrl+0" : "by its step (no keyboard focus)");
    QCOMPARE(fixture.form->zoomStep(), start);
    QTRY_VERIFY2_WITH_TIMEOUT((view = viewNow(), hasSize(startSeen, 0)),
                              qPrintable(QString("back at the start %1x%2, first %3x%4")
                                             .arg((view ? view->size() : outerNow()).width())
                                             .arg((view ? view->size() : outerNow()).height())
                                             .arg(startSeen.width())
                                             .arg(startSeen.height())),
                              kDesktopPatience);
    session(fixture);
}

// What the user does with the window's frame stands, once the window has
// been placed: a resize, one a step of the size hints (a pixel where there
// are none) from the size the window asked for too, and a move, which a zoom
// step keeps. On X11 the window manager is asked as a pager asks it; on
// Wayland KWin through its scripting, elsewhere the compositor's configure is
// played as Qt hands it on (no client can move a Wayland window). On the
// desktop test's full-HD rows (QUENDRIX_USERS_OWN), every desktop and scale.
void TestDesktop::usersOwn_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a resize") << "grown";
    QTest::newRow("a resize next to the size asked for") << "a step";
    QTest::newRow("a move, kept by a zoom step") << "moved";
}

void TestDesktop::usersOwn()
{
    QFETCH(QString, what);
    if (!qEnvironmentVariableIsSet("QUENDRIX_USERS_OWN"))
        QSKIP("checked on each desktop's full-HD rows");
    const bool x11 = QGuiApplication::platformName() == "xcb";
    FormFixture fixture;
    QWindow *window = fixture.form->windowHandle();
    const qreal dpr = fixture.form->devicePixelRatio();
    const int slack = slackOf(dpr);
    if (x11) {
        X11 x;
        const auto win = static_cast<xcb_window_t>(fixture.form->winId());
        auto told = [&] { return x.client(win).size() == (QSizeF(fixture.form->size()) * dpr).toSize(); };
        QTRY_VERIFY(told());
        if (x.maximized(win))
            QSKIP("maximized by the window manager, which then decides its size");
        // The window takes what comes within a second of its own request for a
        // late answer, not the user's.
        QTest::qWait(1200);
        const QRect placed = x.client(win);
        // The window manager's steps from the size hints, where there are any.
        const QByteArray hints = x.property(win, "WM_NORMAL_HINTS", x.atom("WM_SIZE_HINTS"));
        QSize step(1, 1);
        if (hints.size() >= 18 * 4 && (reinterpret_cast<const quint32 *>(hints.constData())[0] & (1 << 6)))
            step = QSize(std::max<qint32>(1, reinterpret_cast<const qint32 *>(hints.constData())[9]),
                         std::max<qint32>(1, reinterpret_cast<const qint32 *>(hints.constData())[10]));
        QRect wanted = placed;
        if (what == "grown")
            wanted.setSize(placed.size() + QSize(20 * step.width(), 15 * step.height()));
        else if (what == "a step")
            wanted.setSize(placed.size() + QSize(step.width(), 0));
        else
            wanted.translate(50, 40);
        auto moveResize = [&](const QRect &to) {
            xcb_client_message_event_t message = {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = win;
            message.type = x.atom("_NET_MOVERESIZE_WINDOW");
            // The window's own gravity, x, y, width and height, from a pager.
            message.data.data32[0] = (0xf << 8) | (2 << 12);
            message.data.data32[1] = quint32(to.x());
            message.data.data32[2] = quint32(to.y());
            message.data.data32[3] = quint32(to.width());
            message.data.data32[4] = quint32(to.height());
            xcb_send_event(x.c, false, x.root(win),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&message));
            xcb_flush(x.c);
        };
        moveResize(wanted);
        // Where it goes is the window manager's: it may keep a grown window on
        // the screen, or take the place asked for as its frame's (fluxbox).
        auto sized = [&](const QSize &size) {
            return std::abs(x.client(win).width() - size.width()) <= slack &&
                   std::abs(x.client(win).height() - size.height()) <= slack;
        };
        auto rect = [](const QRect &r) {
            return QString::asprintf("%dx%d%+d%+d", r.width(), r.height(), r.x(), r.y());
        };
        if (what == "moved") {
            QTRY_VERIFY2((x.client(win).topLeft() - placed.topLeft()).manhattanLength() > 20,
                         qPrintable("the window manager did not move it: " + rect(x.client(win))));
            const QPoint moved = x.client(win).topLeft();
            // The pupil's next key comes after Qt has heard of the move.
            QTRY_VERIFY((QPointF(fixture.form->geometry().topLeft()) * dpr - QPointF(moved)).manhattanLength() <=
                        2 * (slack + 1));
            // A step down, or up where the window starts at the smallest.
            const int start = fixture.form->zoomStep();
            QVERIFY(fixture.form->setZoomStep(start > 0 ? start - 1 : start + 1));
            QTRY_VERIFY(!sized(placed.size()));
            QTRY_VERIFY2((x.client(win).topLeft() - moved).manhattanLength() <= 2 * (slack + 1),
                         qPrintable(QString::asprintf("moved to %+d%+d, after the zoom step at %+d%+d", moved.x(),
                                                      moved.y(), x.client(win).x(), x.client(win).y())));
        } else {
            QTRY_VERIFY2(sized(wanted.size()),
                         qPrintable("the window manager gave " + rect(x.client(win)) + ", not " + rect(wanted)));
            // Still so, well after a set-back would have come (a tenth of a
            // second after what it answers).
            QTest::qWait(400);
            QVERIFY2(sized(wanted.size()),
                     qPrintable("the user's " + rect(wanted) + " was set back to " + rect(x.client(win))));
        }
        qInfo("the user's own: %s stood", qPrintable(what));
        return;
    }
    // Placed, and a second past the window's own last request.
    QTRY_VERIFY(window->isExposed() && !quendrix::catchingUp(window));
    QTest::qWait(1200);
    if (what == "moved") {
        // No client moves a Wayland window; KWin can be asked to, as its
        // title bar would. A step down is taken where the window is: only a
        // window that grows is shown anew, for the compositor to place.
        const auto before = kwinView(quendrix::kAppId);
        if (!before || fixture.form->zoomStep() == 0)
            QSKIP("the compositor cannot be asked to move the window, or it starts at the smallest step");
        QVERIFY(kwinRun(quendrix::kAppId, "var g = w.frameGeometry; w.frameGeometry = {x: g.x + 50, y: g.y + 40, "
                                          "width: g.width, height: g.height};"));
        std::optional<QRectF> moved;
        QTRY_VERIFY((moved = kwinView(quendrix::kAppId)) && moved->topLeft() != before->topLeft());
        QVERIFY(fixture.form->setZoomStep(fixture.form->zoomStep() - 1));
        std::optional<QRectF> after;
        QTRY_VERIFY((after = kwinView(quendrix::kAppId)) && after->size() != moved->size());
        QVERIFY2((after->topLeft() - moved->topLeft()).manhattanLength() <= 2,
                 qPrintable(QString::asprintf("moved to %+.0f%+.0f, after the zoom step at %+.0f%+.0f", moved->x(),
                                              moved->y(), after->x(), after->y())));
        qInfo("the user's own: %s stood", qPrintable(what));
        return;
    }
    const QSize placed = fixture.form->size();
    const QSize wanted = placed + (what == "grown" ? QSize(40, 30) : QSize(1, 0));
    // Qt's own scale over the compositor's pixels, and the frame Qt draws in
    // the window's pixels: with half pixels there, Qt 6.4's creep is answered
    // by setting such a size back (ClientFault::SizeCreepsAtOwnScale).
    const qreal qtScale = dpr / window->handle()->devicePixelRatio();
    const QMarginsF frame = QMarginsF(window->handle()->frameMargins()) / qtScale;
    const bool halfPixels = std::abs(frame.left() - std::round(frame.left())) > 0.01 ||
                            std::abs(frame.top() - std::round(frame.top())) > 0.01;
    if (what == "a step" && halfPixels && quendrix::qtWaylandHas(quendrix::ClientFault::SizeCreepsAtOwnScale))
        QSKIP("here a size a pixel from the one asked for is Qt 6.4's creep at its own scale, and set back");
    const QSizeF grown = QSizeF(wanted - placed) * qtScale; // in the compositor's pixels
    const std::optional<QRectF> framed = kwinView(quendrix::kAppId);
    QSize given = wanted;
    if (framed && kwinRun(quendrix::kAppId, QStringLiteral("var g = w.frameGeometry; w.frameGeometry = {x: g.x, "
                                                           "y: g.y, width: g.width + %1, height: g.height + %2};")
                                                .arg(grown.width())
                                                .arg(grown.height()))) {
        // KWin makes a frame whole in its output's pixels, and its title bar's
        // borders at a fractional scale are not whole in the window's: the
        // size it gives the window can be a pixel beside the one the frame
        // was told. What it gives is the user's, and must stand.
        QTRY_VERIFY(fixture.form->size() != placed);
        QTest::qWait(200);
        const std::optional<QRectF> now = kwinView(quendrix::kAppId);
        QVERIFY(now);
        given = (QSizeF(placed) + (now->size() - framed->size()) / qtScale).toSize();
        QVERIFY2(std::abs(given.width() - wanted.width()) <= 1 && std::abs(given.height() - wanted.height()) <= 1,
                 qPrintable(QString::asprintf("KWin gave %dx%d for %dx%d", given.width(), given.height(),
                                              wanted.width(), wanted.height())));
    } else {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            window, QRect(window->handle()->geometry().topLeft(), (QSizeF(wanted) * qtScale).toSize()));
    }
    QTRY_COMPARE(fixture.form->size(), given);
    QTest::qWait(400);
    QCOMPARE(fixture.form->size(), given);
    qInfo("the user's own: %s stood", qPrintable(what));
}

// How long the window takes to close, from the request to the end of the
// event loop and to the window's end, in the ways a pupil closes it where
// the desktop offers them: "Ende"; the desktop's own close (its title bar,
// a taskbar, wmctrl -c: on X11 the window manager's request, asked for as a
// pager asks it; on Wayland the compositor's, as KWin's scripting asks it,
// elsewhere as Qt handles it, by closing the window); minimized; on another
// workspace. Measured on request (QUENDRIX_CLOSING=1; bench/closing.sh runs
// it on every desktop of the desktop test), and always where the desktop
// test names a case (QUENDRIX_CLOSING=CASE): the window must close, whatever
// it waits for, and each case says what it took.
void TestDesktop::closing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("byDesktop");
    QTest::newRow("shown, Ende") << "shown" << false;
    QTest::newRow("shown, the desktop's close") << "shown" << true;
    QTest::newRow("minimized, the desktop's close") << "minimized" << true;
    QTest::newRow("on another workspace, the desktop's close") << "elsewhere" << true;
}

void TestDesktop::closing()
{
    QFETCH(QString, state);
    QFETCH(bool, byDesktop);
    const QString asked = qEnvironmentVariable("QUENDRIX_CLOSING");
    if (asked != "1" && asked != QTest::currentDataTag())
        QSKIP("measured on request");
    const bool x11 = QGuiApplication::platformName() == "xcb";
    FormFixture fixture;
    QWindow *window = fixture.form->windowHandle();
    const auto win = static_cast<xcb_window_t>(fixture.form->winId());
    X11 *x = x11 ? new X11 : nullptr;
    const std::unique_ptr<X11> ownX(x);
    // The window manager's message about the window, as a pager sends it.
    auto askWindowManager = [&](const char *type, quint32 data0) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = win;
        message.type = x->atom(type);
        message.data.data32[0] = data0;
        message.data.data32[1] = 2; // from a pager
        xcb_send_event(x->c, false, x->root(win),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(x->c);
    };
    if (state == "minimized") {
        fixture.form->showMinimized();
        // On X11 the window manager says so; a Wayland compositor tells
        // nothing, but one that stops the window's call-backs has Qt count
        // it as hidden soon after.
        if (x11) {
            // Iconic (ICCCM's WM_STATE 3); KWin keeps such a window mapped.
            auto iconic = [&] {
                const QByteArray wmState = x->property(win, "WM_STATE", x->atom("WM_STATE"));
                return wmState.size() >= 4 && *reinterpret_cast<const quint32 *>(wmState.constData()) == 3;
            };
            QTRY_VERIFY(iconic());
        } else
            (void)QTest::qWaitFor([&] { return !window->isExposed(); }, 2000);
    } else if (state == "elsewhere") {
        if (x11) {
            const auto desktops = x->cardinals(x->root(win), "_NET_NUMBER_OF_DESKTOPS");
            if (desktops.isEmpty() || desktops[0] < 2)
                QSKIP("the window manager has one workspace");
            askWindowManager("_NET_WM_DESKTOP", 1);
            QTRY_VERIFY(x->cardinals(win, "_NET_WM_DESKTOP") == QList<quint32>{1});
        } else if (!kwinRun(quendrix::kAppId, "var d = workspace.desktops; if (d && d.length > 1) w.desktops = [d[1]];"
                                              " else if (workspace.desktops > 1) w.desktop = 2;")) {
            QSKIP("the compositor cannot be asked to move the window to another workspace");
        }
        (void)QTest::qWaitFor([&] { return !window->isExposed(); }, 2000);
    }
    const bool exposed = window->isExposed();
    // Whether the close waits for the compositor, seen right after the
    // window has taken the request.
    bool waited = false;
    struct CloseSeen : QObject {
        QWindow *window;
        bool *waited;
        CloseSeen(QWindow *w, bool *seen) : window(w), waited(seen) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                QTimer::singleShot(0, this, [this] { *waited = *waited || quendrix::catchingUp(window); });
            return false;
        }
    } closeSeen(window, &waited);
    fixture.form->installEventFilter(&closeSeen);
    QElapsedTimer clock;
    clock.start();
    if (!byDesktop)
        QTimer::singleShot(0, fixture.form.get(), [&] { fixture.click("Ende"); });
    else if (x11)
        QTimer::singleShot(0, fixture.form.get(), [&] { askWindowManager("_NET_CLOSE_WINDOW", 0); });
    else
        QTimer::singleShot(0, window, [window] {
            if (!kwinRun(quendrix::kAppId, "w.closeWindow();"))
                window->close();
        });
    QCOMPARE(execWithin(15000), std::optional<int>(0));
    const qint64 loopEnded = clock.elapsed();
    QVERIFY(!fixture.form->isVisible());
    fixture.form.reset();
    qInfo("closing %s%s by %s: loop ended after %lld ms, window gone after %lld ms%s", qPrintable(state),
          exposed ? "" : " (hidden to Qt)", byDesktop ? "the desktop" : "Ende", loopEnded, clock.elapsed(),
          waited ? ", waiting for the compositor" : "");
    // A window the compositor shows nowhere sends no call-back to wait for.
    if (state == "minimized" && !exposed)
        QVERIFY2(!waited, "a minimized window waited for the compositor's call-back to close");
}

QUENDRIX_TEST_MAIN(TestDesktop)
#include "test_desktop.moc"
