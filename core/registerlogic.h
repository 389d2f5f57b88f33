// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the registers do: reading A and B from their cells, computing C,
// the shifts into B and the reset. Each public method is a handler (A0Click,
// Ops0Click, ShiftClick …) or a helper (calcA …) by the name the window's
// design gives it; the form binds the controls' events to them and has no
// handlers of its own for the registers.
#pragma once

#include "controls.h"
#include "registers.h"

namespace quendrix {

// What the shift button Shift`which` (1 to 4) makes B from A and n:
// 1 shl n, not (1 shl n), A shl n and A shr n, all in 8 bits.
[[nodiscard]] Byte shifted(int which, Byte a, Byte n);

class RegisterLogic {
public:
    explicit RegisterLogic(Controls &controls) : m_controls(controls) {}

    [[nodiscard]] const Registers &registers() const { return m_regs; }

    // Recompute a register from its cells, show it, then recompute C.
    void calcA();
    void calcB();
    // Apply the chosen operation (if any) and show C in decimal and in its cells.
    void calcC();

    void A0Click() { toggleCell('A', 0); }
    void A1Click() { toggleCell('A', 1); }
    void A2Click() { toggleCell('A', 2); }
    void A3Click() { toggleCell('A', 3); }
    void A4Click() { toggleCell('A', 4); }
    void A5Click() { toggleCell('A', 5); }
    void A6Click() { toggleCell('A', 6); }
    void A7Click() { toggleCell('A', 7); }
    void B0Click() { toggleCell('B', 0); }
    void B1Click() { toggleCell('B', 1); }
    void B2Click() { toggleCell('B', 2); }
    void B3Click() { toggleCell('B', 3); }
    void B4Click() { toggleCell('B', 4); }
    void B5Click() { toggleCell('B', 5); }
    void B6Click() { toggleCell('B', 6); }
    void B7Click() { toggleCell('B', 7); }

    // Shared by the four operation radio buttons Ops0..Ops3.
    void Ops0Click() { calcC(); }

    // The up-down moved: take its position as n and show n in the captions.
    void ShiftClick();
    void Shift1Click(); // B = 1 shl n
    void Shift2Click(); // B = not (1 shl n)
    void Shift3Click(); // B = A shl n
    void Shift4Click(); // B = A shr n

    void resButtonClick() { reset(); }
    void reset();

private:
    void toggleCell(char reg, int p);
    // Reads the cells of `reg` into `bits`, sums them into `value`, shows it.
    void readRegister(char reg, std::array<Byte, 8> &bits, Byte &value);
    void writeCells(char reg, Byte value);
    void writeB(Byte value);
    void setShiftCaptions(std::string_view n);

    Controls &m_controls;
    Registers m_regs;
};

} // namespace quendrix
