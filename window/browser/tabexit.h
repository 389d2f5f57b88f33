// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On a page the window is one stop among the browser's: Tab from its last
// control and Shift+Tab from its first leave it for the browser, as they
// would leave any other part of a page, instead of going round the window
// for ever. The page asks before it hands Tab on (web/page/focus.js).
#pragma once

class QWidget;

namespace quendrix::web {

// Whether Tab (`forward`) or Shift+Tab would go round the end of the focus
// chain of the window with the keyboard focus, past its first or last stop.
[[nodiscard]] bool tabLeavesWindow(bool forward);

} // namespace quendrix::web
