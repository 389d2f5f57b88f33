// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two ways Qt 6.4's Wayland client loses a window's size, and their answers
// (the size keeper, desktop/sizekeeper.h, calls on them).
#pragma once

#include <QObject>

class QWidget;

namespace quendrix {

// Qt 6.4 on Wayland tells the compositor the window's new size (the xdg
// window geometry) only while it counts the window as exposed, and it counts
// a window as hidden while the compositor is late with the call-back for its
// last picture (100 ms; a busy GNOME Shell takes half a second;
// ClientFault::SizeToldOnlyWhenShown). A size set then reaches the buffer
// but not the compositor's idea of the window, which keeps the size before,
// and nothing tells it later. So it is told again as soon as the window is
// exposed once more; Qt 6.8 tells it at once, and nothing is done.
class SizeRetold : public QObject {
    Q_OBJECT
public:
    explicit SizeRetold(QWidget *window);

    // A size was just given to the window.
    void sizeSet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tell();

    QWidget *m_window;
    bool m_untold = false; // a size set while hidden, which Qt has not told
};

// Whether a size the window takes a pixel away from the one it asked for
// may be Qt's creep rather than the user's (ClientFault::SizeCreepsAtOwnScale):
// where Qt's own scale factor leaves the frame Qt draws with fractions of the
// window's pixels (a border of 3 of the compositor's at QT_SCALE_FACTOR=2),
// Qt 6.4 rounds them as it measures the size anew, a pixel larger each time.
[[nodiscard]] bool sizeMayCreep(const QWidget *window);

} // namespace quendrix
