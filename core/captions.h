// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the logic writes and the window starts with, kept in one place so the
// two can never disagree.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "registers.h"

namespace quendrix {

// "A3", "B0", "C7": the cell of register `reg` at bit position `p`.
[[nodiscard]] std::string cellName(char reg, int p);

// "ALabel", "BLabel", "CLabel": the label showing register `reg` in decimal.
[[nodiscard]] std::string valueLabelName(char reg);

// No sign, no leading zeros, no grouping: 0 -> "0", 255 -> "255".
[[nodiscard]] std::string decimalText(Byte value);

// Captions of the four shift buttons Shift1..Shift4 with `n` in place of the
// count: the letter "n" until the count is first chosen, then its digit.
[[nodiscard]] std::array<std::string, 4> shiftCaptions(std::string_view n);

} // namespace quendrix
