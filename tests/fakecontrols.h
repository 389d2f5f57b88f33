// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain in-memory window for the register logic: every control it has is a
// record of the four properties, starting as the real window starts. Reading
// or writing a control it does not have throws, so a misspelt name fails the
// test that used it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "controls.h"

struct FakeControl {
    std::string caption;
    bool checked = false;
    int position = 0;
    bool visible = true;
};

class FakeControls final : public quendrix::Controls {
public:
    // Each control made with its caption rather than given it after: GCC
    // 12 warns of an overlapping copy in an optimised assignment to a
    // std::string that cannot overlap (-Wrestrict; its bug 105329).
    FakeControls()
    {
        for (const char reg : {'A', 'B', 'C'}) {
            for (char p = '0'; p <= '7'; ++p)
                add({reg, p}, "0");
            add({reg, 'L', 'a', 'b', 'e', 'l'}, "0");
        }
        add("Shift1", "B = 1 shl n");
        add("Shift2", "B = not (1 shl n)");
        add("Shift3", "B = A shl n");
        add("Shift4", "B = A shr n");
        for (const char *box : {"ACheck", "BCheck", "CCheck"})
            add(box).checked = true;
        for (const char *other :
             {"Ops0", "Ops1", "Ops2", "Ops3", "Shift", "Panel1", "Panel3", "Panel4", "Panel5", "Panel6"})
            add(other);
        add("Info").visible = false;
    }

    // The bits of a register's cells, position 7 first, e.g. "00000111".
    std::string cells(char reg) const
    {
        std::string bits;
        for (int p = 7; p >= 0; --p)
            bits += at(std::string{reg, char('0' + p)}).caption;
        return bits;
    }

    std::string caption(std::string_view c) const override { return at(c).caption; }
    void setCaption(std::string_view c, std::string_view t) override { at(c).caption = std::string(t); }
    bool checked(std::string_view c) const override { return at(c).checked; }
    void setChecked(std::string_view c, bool on) override { at(c).checked = on; }
    int position(std::string_view c) const override { return at(c).position; }
    void setPosition(std::string_view c, int p) override { at(c).position = p; }
    bool visible(std::string_view c) const { return at(c).visible; } // for the tests; the logic only sets it
    void setVisible(std::string_view c, bool on) override { at(c).visible = on; }

    FakeControl &at(std::string_view c)
    {
        auto it = m_controls.find(c);
        if (it == m_controls.end())
            throw std::out_of_range("no control named " + std::string(c));
        return it->second;
    }
    const FakeControl &at(std::string_view c) const { return const_cast<FakeControls *>(this)->at(c); }
    const std::map<std::string, FakeControl, std::less<>> &all() const { return m_controls; }

private:
    FakeControl &add(std::string name, std::string caption = {})
    {
        return m_controls.try_emplace(std::move(name), FakeControl{std::move(caption)}).first->second;
    }
    std::map<std::string, FakeControl, std::less<>> m_controls;
};
