// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a top-level window at the size and place the program last gave it,
// against what a busy or forgetful desktop answers; what the user does with
// the window's frame stands.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

namespace quendrix {

class SizeRetold;

// Maximized, full screen or minimized: its size is then the desktop's.
[[nodiscard]] bool takenByTheDesktop(const QWidget *window);

class SizeKeeper : public QObject {
    Q_OBJECT
public:
    explicit SizeKeeper(QWidget *window);

    // Gives the window the client geometry `client`, and keeps it.
    void give(const QRect &client);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resized();
    void moved();
    void remember(const QSize &size);
    void setBack(int afterMs);

    QWidget *m_window;
    // The client size last asked for, and when: a different one soon after
    // is a late answer to an earlier request.
    static constexpr int kLateAnswerMs = 1000, kStateSettlesMs = 100;
    QSize m_asked;
    QElapsedTimer m_askedAt;
    bool m_askedAgain = false;
    // The sizes asked for before it, the last first.
    static constexpr int kSizesRemembered = 4;
    QList<QSize> m_askedBefore;
    // The size the window had before its last resize, and whether it had
    // crept there from the one asked for, a pixel at a time.
    QSize m_seen;
    bool m_creeping = false;
    // The place asked for, and whether it was asked for again.
    QPoint m_askedPlace;
    bool m_movedBack = false;
    // How often, within a second from when, the size asked for last was set
    // back.
    static constexpr int kInsistsMs = 1000, kSetBacks = 3;
    QElapsedTimer m_setBackAt;
    int m_setBacks = 0;
    SizeRetold *m_retold;
};

} // namespace quendrix
