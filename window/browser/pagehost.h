// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's host in a browser. On its page (web/index.html) the page is
// the window's desktop: it draws the frame, centres the canvas with the
// window on it, gives the room it shows whole, and is what is left when the
// window ends. Off its page (the tests' runner) the canvas is a screen like
// any other, placed as on a desktop. A browser's keys and wheel are its own
// on and off the page.
#pragma once

#include <QElapsedTimer>

#include "desktop/placement.h"

namespace quendrix::web {

class PageHost : public Placement {
    Q_OBJECT
public:
    explicit PageHost(QWidget *window);

    void windowBuilt() override;
    [[nodiscard]] QRect room() const override;
    [[nodiscard]] QMarginsF frame() const override;
    void beforeCreate() override;
    void expectFrame() override;
    void afterFirstShow() override;
    void placeAnew(const QSize &client) override;
    void refit(const QSize &client) override;
    [[nodiscard]] bool showsIcon() const override;
    void ended() override;
    [[nodiscard]] QList<QKeyCombination> moreZoomInKeys() const override;
    [[nodiscard]] int wheelTurned(int turnSoFar, int delta) override;

private:
    bool m_onPage;
    QMarginsF m_frame;
    QSize m_client;
    QElapsedTimer m_wheelPause;
};

} // namespace quendrix::web
