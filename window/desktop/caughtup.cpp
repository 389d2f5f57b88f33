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

constexpr int kCompositorSilentMs = 1000;

// Waits on one window, then ends itself.
class CatchUp : public QObject {
public:
    CatchUp(QWindow *window, QObject *context, std::function<void()> then)
        : QObject(window), m_window(window), m_context(context), m_then(std::move(then)),
          m_hidden(!window->handle()->isExposed())
    {
        window->installEventFilter(this);
        QTimer::singleShot(kCompositorSilentMs, this, [this] { done(); });
        window->requestUpdate();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            done();
        } else if (event->type() == QEvent::Expose) {
            // Qt hides a window whose call-back is late, and exposes it again
            // once the call-back has come; nothing else ends that. Other
            // exposes (a resize) may come with one outstanding.
            const bool exposed = m_window->handle() && m_window->handle()->isExposed();
            if (m_hidden && exposed)
                done();
            m_hidden = !exposed;
        }
        return false;
    }

private:
    void done()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_window->removeEventFilter(this);
        deleteLater();
        if (m_context)
            m_then();
    }

    QWindow *m_window;
    QPointer<QObject> m_context;
    std::function<void()> m_then;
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
            whenCompositorCaughtUp(m_window->windowHandle(), this, [this] {
                m_waiting = false;
                m_closing = true;
                m_window->close();
                m_closing = false;
            });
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

void whenCompositorCaughtUp(QWindow *window, QObject *context, std::function<void()> then)
{
    if (awaitsCompositor(window))
        new CatchUp(window, context, std::move(then));
    else
        then();
}

void closeWhenCaughtUp(QWidget *window)
{
    new CloseWhenCaughtUp(window);
}

} // namespace quendrix
