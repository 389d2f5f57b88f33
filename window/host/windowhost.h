// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window stands, and how it comes to be shown there: on a desktop,
// a screen and the frame a window manager draws (desktop/placement.h); in a
// browser, a page that draws the frame itself and gives the window the room
// it has (browser/pagehost.h). The window and its zoom ask their host, never
// the platform: the host knows nothing of them but the client size it is
// handed, so the zoom depends on the host and not the other way round.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace quendrix {

class WindowHost : public QObject {
    Q_OBJECT
public:
    explicit WindowHost(QWidget *window) : QObject(window), m_window(window) {}

    // The window stands, every control built.
    virtual void windowBuilt() {}

    // The room the window may take, frame included, in device-independent
    // pixels.
    [[nodiscard]] virtual QRect room() const = 0;
    // The frame drawn around the client, as last known, unrounded.
    [[nodiscard]] virtual QMarginsF frame() const = 0;

    // The first showing: before the native window is made; once made, the
    // frame expected asked for; the window sized and placed (placeAnew)
    // before it is mapped, and the frame checked once it is.
    virtual void beforeCreate() {}
    virtual void expectFrame() = 0;
    virtual void afterFirstShow() {}

    // The window sized for `client` and placed as when first shown: before
    // that, and after frameCorrected.
    virtual void placeAnew(const QSize &client) = 0;
    // The client's size changed: the window takes it where it stands.
    virtual void refit(const QSize &client) = 0;

    // Keys that zoom in besides Ctrl with + and = (a browser's own plus).
    [[nodiscard]] virtual QList<QKeyCombination> moreZoomInKeys() const { return {}; }
    // The wheel's turn towards the next notch, in eighths of a degree, after
    // an event that turned it by `delta`: a desktop's notch is 120.
    [[nodiscard]] virtual int wheelTurned(int turnSoFar, int delta) { return turnSoFar + delta; }

    // Whether the window shows its own icon: a page's frame has none.
    [[nodiscard]] virtual bool showsIcon() const { return true; }
    // The pupil ended the program with its own button.
    virtual void ended() {}

signals:
    // The real frame, once known, is not the one the window was first
    // placed in: whoever sizes the client hands its size to placeAnew.
    void frameCorrected();
    // The room changed (a browser window resized or zoomed).
    void roomChanged();
    // A face came that has letters the window's faces lacked.
    void facesAdded();

protected:
    [[nodiscard]] QWidget *window() const { return m_window; }

private:
    QWidget *m_window;
};

} // namespace quendrix
