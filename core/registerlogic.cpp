// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "registerlogic.h"

#include <charconv>

#include "captions.h"

namespace quendrix {

namespace {

constexpr const char *kOps[] = {"Ops0", "Ops1", "Ops2", "Ops3"};
constexpr const char *kShiftButtons[] = {"Shift1", "Shift2", "Shift3", "Shift4"};

// A cell only ever holds "0" or "1"; anything unreadable counts as 0 rather
// than throwing inside an event handler.
int captionToInt(const std::string &text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void RegisterLogic::toggleCell(char reg, int p)
{
    const std::string cell = cellName(reg, p);
    m_controls.setCaption(cell, m_controls.caption(cell) == "0" ? "1" : "0");
    if (reg == 'A')
        calcA();
    else
        calcB();
}

void RegisterLogic::readRegister(char reg, std::array<Byte, 8> &bits, Byte &value)
{
    value = 0;
    for (int p = 0; p < 8; ++p)
        bits[p] = static_cast<Byte>(captionToInt(m_controls.caption(cellName(reg, p))));
    // Summed in 8 bits, as the register itself would: the cells hold 0 or 1,
    // so this is just the binary number they show.
    for (int p = 0; p < 8; ++p)
        value = static_cast<Byte>(value + static_cast<Byte>(bits[p] << p));
    m_controls.setCaption(valueLabelName(reg), decimalText(value));
}

void RegisterLogic::calcA()
{
    readRegister('A', m_regs.ABits, m_regs.AValue);
    calcC();
}

void RegisterLogic::calcB()
{
    readRegister('B', m_regs.BBits, m_regs.BValue);
    calcC();
}

void RegisterLogic::calcC()
{
    // Each test on its own, in this order; the group lets at most one apply.
    // With none checked C keeps its last value but is still shown again.
    if (m_controls.checked(kOps[0]))
        m_regs.CValue = static_cast<Byte>(~m_regs.AValue);
    if (m_controls.checked(kOps[1]))
        m_regs.CValue = m_regs.AValue | m_regs.BValue;
    if (m_controls.checked(kOps[2]))
        m_regs.CValue = m_regs.AValue & m_regs.BValue;
    if (m_controls.checked(kOps[3]))
        m_regs.CValue = m_regs.AValue ^ m_regs.BValue;
    m_controls.setCaption("CLabel", decimalText(m_regs.CValue));
    writeCells('C', m_regs.CValue);
}

void RegisterLogic::writeCells(char reg, Byte value)
{
    for (int p = 0; p < 8; ++p)
        m_controls.setCaption(cellName(reg, p), (value >> p) & 1 ? "1" : "0");
}

void RegisterLogic::setShiftCaptions(std::string_view n)
{
    const auto captions = shiftCaptions(n);
    for (int i = 0; i < 4; ++i)
        m_controls.setCaption(kShiftButtons[i], captions[i]);
}

void RegisterLogic::ShiftClick()
{
    m_regs.ShiftN = static_cast<Byte>(m_controls.position("Shift"));
    setShiftCaptions(decimalText(m_regs.ShiftN));
}

Byte shifted(int which, Byte a, Byte n)
{
    const unsigned bit = 1u << (n & 7);
    switch (which) {
    case 1:
        return static_cast<Byte>(bit);
    case 2:
        return static_cast<Byte>(~bit);
    case 3:
        return static_cast<Byte>(unsigned{a} << (n & 7));
    default:
        return static_cast<Byte>(unsigned{a} >> (n & 7));
    }
}

// The first two shifts write the cells and let calcB read B back from them.
void RegisterLogic::Shift1Click()
{
    writeCells('B', shifted(1, m_regs.AValue, m_regs.ShiftN));
    calcB();
}

void RegisterLogic::Shift2Click()
{
    writeCells('B', shifted(2, m_regs.AValue, m_regs.ShiftN));
    calcB();
}

// The last two compute B from A directly and write the cells to match.
void RegisterLogic::writeB(Byte value)
{
    m_regs.BValue = value;
    m_controls.setCaption("BLabel", decimalText(value));
    writeCells('B', value);
    calcC();
}

void RegisterLogic::Shift3Click()
{
    writeB(shifted(3, m_regs.AValue, m_regs.ShiftN));
}

void RegisterLogic::Shift4Click()
{
    writeB(shifted(4, m_regs.AValue, m_regs.ShiftN));
}

void RegisterLogic::reset()
{
    for (const char reg : {'A', 'B', 'C'})
        for (int p = 0; p < 8; ++p)
            m_controls.setCaption(cellName(reg, p), "0");
    calcA();
    calcB();
    m_regs.CValue = 0;
    m_controls.setCaption("CLabel", "0");
    for (const char *op : kOps)
        m_controls.setChecked(op, false);
    calcC();

    m_regs.ShiftN = 0;
    setShiftCaptions("n");
    m_controls.setPosition("Shift", 0);

    for (const char *box : {"ACheck", "BCheck", "CCheck"})
        m_controls.setChecked(box, true);
    m_controls.setVisible("Panel1", m_controls.checked("ACheck"));
    m_controls.setVisible("Panel3", m_controls.checked("BCheck"));
    m_controls.setVisible("Panel4", m_controls.checked("CCheck"));
    m_controls.setVisible("Panel5", m_controls.checked("CCheck"));
    m_controls.setVisible("Panel6", m_controls.checked("BCheck"));
}

} // namespace quendrix
