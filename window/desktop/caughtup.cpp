// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/caughtup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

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
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close || m_closing || !awaitsCompositor(m_window->windowHandle()))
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
    QWidget *m_window;
    bool m_waiting = false, m_closing = false;
};

} // namespace

bool awaitsCompositor(const QWindow *window)
{
    return window && window->handle() && window->isVisible() &&
           QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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
