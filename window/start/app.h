// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the application as a whole needs before its first window, done once:
// by the program, the tests, the snapshot tool and the benchmarks alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/highcontrast.h"
#include "desktop/identity.h"

class QString;

namespace quendrix {

class ContrastWatch;

// Call right after constructing the QApplication. `language`: the code of
// the language the window speaks (design/language.h), German unless chosen.
void initApplication(const std::string &language = "de");

// The same set-up in its parts, in order: names, the language's texts and
// Qt's own, the built-in faces, the style and accessibility. A page applies
// them a turn each.
[[nodiscard]] std::vector<std::function<void()>> applicationSetUp(const std::string &language = "de");

// High contrast where the desktop asks for it, in its colours, or where the
// command line does (black on white unless the desktop has other colours);
// the design's colours otherwise. Call before the window is built; the
// desktop's changes are followed from then on, for as long as the watch
// (the application's) lives.
ContrastWatch *useRequestedContrast(bool askedOnCommandLine);
// High contrast in `colours`, whatever the desktop says.
void useHighContrast(const ContrastColours &colours);
// High contrast in `colours`, or the design's colours where there are none;
// a window already shown takes them at once.
void useContrast(const std::optional<ContrastColours> &colours);

// Whether Qt's `message` only reports what initApplication chose on purpose,
// and need not worry a user reading the terminal.
[[nodiscard]] bool isChosenNotice(const QString &message);

} // namespace quendrix
