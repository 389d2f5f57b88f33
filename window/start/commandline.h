// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program makes of its command line before Qt starts: --help and
// --version answer without needing a display; --high-contrast asks for high
// contrast; Qt's own options pass through to Qt; anything else is refused.
#pragma once

#include <optional>

namespace quendrix {

// The exit status if the program is to end here, having printed what it
// had to; nothing if it is to go on and open its window.
[[nodiscard]] std::optional<int> handleCommandLine(int argc, char *argv[]);

// Whether the command line asks for high contrast (--high-contrast).
[[nodiscard]] bool asksHighContrast(int argc, char *argv[]);

} // namespace quendrix
