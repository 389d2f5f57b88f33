// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt64/caughtup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include "qt64/clientfaults.h"

namespace quendrix {

namespace {

// A close is held back longer than a reshow, which may be left out: taking
// the surface away with a call-back outstanding is what crashes.
constexpr int kCloseWaitsMs = 5000;

// The name a wait goes by among its window's children, where it is found.
constexpr char kCatchUpName[] = "quendrix-catch-up";

// Waits on one window, then ends itself.
class CatchUp : public QObject {
public:
    CatchUp(QWindow *window, QObject *context, std::function<void(bool)> then, int limitMs)
        : QObject(window), m_window(window), m_context(context), m_then(std::move(then)),
          m_hidden(!window->handle()->isExposed())
    {
        setObjectName(kCatchUpName);
        window->installEventFilter(this);
        QTimer::singleShot(limitMs, this, [this] { done(false); });
        window->requestUpdate();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            done(true);
        } else if (event->type() == QEvent::Expose) {
            // Qt hides a window whose call-back is late, and exposes it again
            // once the call-back has come; nothing else ends that. Other
            // exposes (a resize) may come with one outstanding.
            const bool exposed = m_window->handle() && m_window->handle()->isExposed();
            if (m_hidden && exposed)
                done(true);
            m_hidden = !exposed;
        }
        return false;
    }

private:
    void done(bool caughtUp)
    {
        if (m_finished)
            return;
        m_finished = true;
        setObjectName(QString());
        m_window->removeEventFilter(this);
        deleteLater();
        if (m_context)
            m_then(caughtUp);
    }

    QWindow *m_window;
    QPointer<QObject> m_context;
    std::function<void(bool)> m_then;
    bool m_hidden;
    bool m_finished = false;
};

// Holds a close back until the compositor has caught up, then closes.
class CloseWhenCaughtUp : public QObject {
public:
    explicit CloseWhenCaughtUp(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window) {
            hideOrShow(event);
            return false;
        }
        if (event->type() == QEvent::WindowStateChange && (m_window->windowState() & Qt::WindowMinimized)) {
            m_minimized = Minimized::Asked;
            if (QWindow *handle = m_window->windowHandle()) {
                handle->removeEventFilter(this);
                handle->installEventFilter(this);
            }
        }
        if (event->type() != QEvent::Close || m_closing || !awaitsCompositor(m_window->windowHandle()) ||
            shownNowhere())
            return false;
        event->ignore();
        if (!m_waiting) {
            m_waiting = true;
            whenCompositorCaughtUp(
                m_window->windowHandle(), this,
                [this](bool) {
                    m_waiting = false;
                    m_closing = true;
                    m_window->close();
                    m_closing = false;
                },
                kCloseWaitsMs);
        }
        return true;
    }

private:
    // Minimized by the program (Qt's own title bar, on GNOME and Weston), and
    // then past the time Qt waits for a call-back, so that Qt counts it as
    // hidden, not shown since: the compositor shows the window nowhere and sends
    // no call-back until it shows it again, which a closing window it never
    // is, so waiting would only wait for the limit. (Qt 6.4 forgets the
    // state at the compositor's next configure, hence the window's own
    // memory of it.) A window minimized by the compositor itself, from a
    // title bar of its own (KWin's), is not known to be, and waits.
    enum class Minimized { No, Asked, Hidden };
    void hideOrShow(const QEvent *event)
    {
        if (event->type() != QEvent::Expose || !m_window->windowHandle()->handle())
            return;
        const bool exposed = m_window->windowHandle()->handle()->isExposed();
        if (!exposed && m_minimized == Minimized::Asked)
            m_minimized = Minimized::Hidden;
        else if (exposed && m_minimized == Minimized::Hidden)
            m_minimized = Minimized::No; // shown again
    }
    bool shownNowhere() const
    {
        return m_minimized == Minimized::Hidden && m_window->windowHandle()->handle() &&
               !m_window->windowHandle()->handle()->isExposed();
    }

    QWidget *m_window;
    bool m_waiting = false, m_closing = false;
    Minimized m_minimized = Minimized::No;
};

} // namespace

bool awaitsCompositor(const QWindow *window)
{
    return window && window->handle() && window->isVisible() &&
           QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           qtWaylandHas(ClientFault::CallbackRace);
}

bool catchingUp(const QWindow *window)
{
    return window && window->findChild<QObject *>(kCatchUpName, Qt::FindDirectChildrenOnly);
}

void whenCompositorCaughtUp(QWindow *window, QObject *context, std::function<void(bool)> then, int limitMs)
{
    if (awaitsCompositor(window))
        new CatchUp(window, context, std::move(then), limitMs);
    else
        then(true);
}

void closeWhenCaughtUp(QWidget *window)
{
    new CloseWhenCaughtUp(window);
}

} // namespace quendrix
