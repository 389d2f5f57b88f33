// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric state of the three registers and the shift count.
// The bits of A and B really live in their cells' captions; these are the
// values derived from them (and C, which has no cells to be read back).
#pragma once

#include <array>
#include <cstdint>

namespace quendrix {

using Byte = std::uint8_t;

struct Registers {
    std::array<Byte, 8> ABits{};
    std::array<Byte, 8> BBits{};
    Byte AValue = 0;
    Byte BValue = 0;
    Byte CValue = 0;
    Byte ShiftN = 0;
};

} // namespace quendrix
