// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the application as a whole needs before its first window, done once:
// by the program, the tests, the snapshot tool and the benchmarks alike.
#pragma once

#include "desktop/identity.h"

namespace quendrix {

// Call right after constructing the QApplication.
void initApplication();

} // namespace quendrix
