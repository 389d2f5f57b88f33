// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/tabexit.h"

#include <QApplication>
#include <QWidget>
#include <private/qapplication_p.h>

namespace quendrix::web {

namespace {

// The window the keys go to. While the browser's focus is elsewhere it may
// not be the active one, but it still knows its focus widget.
QWidget *keyWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

} // namespace

bool tabLeavesWindow(bool forward)
{
    QWidget *window = keyWindow();
    if (!window || !window->focusWidget())
        return false; // Tab takes the window's first stop
    // Qt's own choice of the next stop, which also tells whether it wrapped:
    // the same rules (hidden, disabled, the checked radio button only) as Tab.
    bool wraps = false;
    QApplicationPrivate::focusNextPrevChild_helper(window, forward, &wraps);
    return wraps;
}

} // namespace quendrix::web
