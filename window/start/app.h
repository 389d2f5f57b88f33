// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the application as a whole needs before its first window, done once:
// by the program, the tests, the snapshot tool and the benchmarks alike.
#pragma once

#include "desktop/identity.h"

class QString;

namespace quendrix {

// Call right after constructing the QApplication.
void initApplication();

// Whether Qt's `message` only reports what initApplication chose on purpose,
// and need not worry a user reading the terminal.
[[nodiscard]] bool isChosenNotice(const QString &message);

} // namespace quendrix
