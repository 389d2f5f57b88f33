// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contexts the window's texts are translated in, one for each way a
// user meets them, so that a translator's tool groups them so. German is the
// source text; the notation (not, or, and, xor, shl, shr; A, B, C and n; 0
// and 1; decimal values) is left as it is in every language.
#pragma once

#include <QCoreApplication>

namespace quendrix {

// What the window shows: its captions, the note.
struct Window {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

// What a screen reader says: names, descriptions, announcements.
struct ScreenReader {
    Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};

// What the program writes to a terminal.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace quendrix
