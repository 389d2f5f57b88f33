// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a Wayland window's surface away (hiding it, closing it) only once
// the compositor has answered for the window's last picture.
#pragma once

#include <functional>

class QObject;
class QWidget;
class QWindow;

namespace quendrix {

// Whether `window` must wait for the compositor before its surface goes: a
// shown Wayland window, where Qt's client frees a window under the thread
// that hears the call-back (ClientFault::CallbackRace in
// qt64/clientfaults.h); elsewhere nothing ever waits.
[[nodiscard]] bool awaitsCompositor(const QWindow *window);

// Whether `window` is still waiting to hear from the compositor (a
// whenCompositorCaughtUp that has not ended yet).
[[nodiscard]] bool catchingUp(const QWindow *window);

// Runs `then(true)` once no call-back is outstanding: when Qt hands the
// window an update (which it holds back while one is), or exposes it again
// after the call-back came too late; `then(false)` after `limitMs` at most,
// for a compositor that answers nothing (a minimized window) or is later
// still (a busy machine), where one may still be outstanding. At once, with
// true, where nothing waits. Not at all once `context` or the window is gone.
void whenCompositorCaughtUp(QWindow *window, QObject *context, std::function<void(bool caughtUp)> then,
                            int limitMs = 3000);

// The top-level `window`, closed by any means (a button, its close box, the
// compositor), closes once the compositor has caught up.
void closeWhenCaughtUp(QWidget *window);

} // namespace quendrix
