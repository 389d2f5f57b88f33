// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Follows the desktop's wish for high contrast while the program runs, so a
// pupil who turns it on in the middle of a lesson need not start again:
// - the settings portal's org.freedesktop.appearance contrast, asked without
//   waiting for the answer, and its change signal (Linux desktops that
//   offer it);
// - where the portal has no such key: the files GNOME's and KDE's settings
//   live in, read again when their word on the bus says they changed, or,
//   with no session bus, when the files change;
// - Windows' message that its contrast theme changed;
// - a browser's word that it starts or stops forcing its colours.
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "design/highcontrast.h"

class QFileSystemWatcher;
class QThread;

namespace quendrix {

class ContrastWatch : public QObject {
    Q_OBJECT
public:
    explicit ContrastWatch(QObject *parent = nullptr);
    ~ContrastWatch() override;

    // What the desktop asks for now, as far as it has been heard.
    [[nodiscard]] const std::optional<ContrastColours> &wish() const { return m_wish; }

signals:
    // The wish changed; each change is told once.
    void changed();

private:
    void askDesktop();
    void listenToBus();
    void watchFiles();
    void watchWindows();
    void watchHost();
    void portalSaid(const QVariant &value);
    void reread();

    std::optional<ContrastColours> m_wish;
    std::optional<bool> m_portal; // the portal's answer, once it has one
    QThread *m_connecting = nullptr;
    QFileSystemWatcher *m_files = nullptr;
    // A desktop writes its settings in a few steps: one look once it is done.
    QTimer m_settle;
    struct WindowsMessages;
    WindowsMessages *m_windows = nullptr;
};

} // namespace quendrix
