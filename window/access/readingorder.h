// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which a screen reader that reads a whole screen (a browser's
// browse mode) should meet the window's controls: the headers and the
// registers that span the window top to bottom, each register row left to
// right (position 7 first, as a binary number is read); then the groups and
// buttons under them as Tab goes. Inside a group its heading first, then
// its controls as Tab goes, each with its label; the rest left to right.
#pragma once

#include <QHash>
#include <QString>

namespace quendrix {

// Every control of the layout table, by name, with its place in that order
// (0 first).
[[nodiscard]] const QHash<QString, int> &readingOrder();

} // namespace quendrix
