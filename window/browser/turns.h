// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser each stretch of work holds the page's only thread, in which
// it can neither draw nor answer a key or a screen reader. Work that would
// hold it long goes in steps instead, a turn of the event loop each.
#pragma once

#include <functional>
#include <vector>

namespace quendrix::web {

using Step = std::function<void()>;

// Runs `steps` one per turn, ahead of the steps still waiting.
void inTurns(const std::vector<Step> &steps);

// A turn is a task of the browser's own. A test runs from start to end
// without giving the browser one, so it takes its turns in Qt's loop
// instead, which it runs itself.
void takeTurnsInQtsLoop();

} // namespace quendrix::web
