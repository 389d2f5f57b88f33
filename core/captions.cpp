// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "captions.h"

namespace quendrix {

std::string cellName(char reg, int p)
{
    // The digit holds for p from 0 to 9 only: 'C' and 7 give "C7", but 10 would give "C:".
    return {reg, static_cast<char>('0' + p)};
}

std::string valueLabelName(char reg)
{
    std::string name{reg};
    name += "Label";
    return name;
}

std::string decimalText(Byte value)
{
    return std::to_string(static_cast<unsigned>(value));
}

std::array<std::string, 4> shiftCaptions(std::string_view n)
{
    // Copied because a string literal and a string_view cannot be joined with +.
    const std::string count(n);
    // The order matters: setShiftCaptions gives element i to button Shift i+1.
    return {"B = 1 shl " + count, "B = not (1 shl " + count + ")", "B = A shl " + count, "B = A shr " + count};
}

} // namespace quendrix
