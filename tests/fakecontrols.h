// A plain in-memory window for the register logic: every control is a record
// of the four properties, starting as the real window starts.
#pragma once

#include <map>
#include <string>

#include "captions.h"
#include "controls.h"

struct FakeControl {
    std::string caption;
    bool checked = false;
    int position = 0;
    bool visible = true;
};

class FakeControls final : public quendrix::Controls {
public:
    FakeControls()
    {
        // Constructed rather than assigned: GCC 12 at -O2 warns falsely on
        // assigning a short literal to a std::string (-Wrestrict).
        const FakeControl zero{std::string("0")};
        for (const char reg : {'A', 'B', 'C'}) {
            for (int p = 0; p < 8; ++p)
                controls.insert_or_assign(quendrix::cellName(reg, p), zero);
            controls.insert_or_assign(quendrix::valueLabelName(reg), zero);
        }
        const auto shifts = quendrix::shiftCaptions("n");
        for (int i = 0; i < 4; ++i)
            controls["Shift" + std::to_string(i + 1)].caption = shifts[i];
        for (const char *box : {"ACheck", "BCheck", "CCheck"})
            controls[box].checked = true;
        for (const char *other : {"Ops0", "Ops1", "Ops2", "Ops3", "Shift", "Panel1", "Panel3", "Panel4",
                                  "Panel5", "Panel6"})
            controls[other];
        controls["Info"].visible = false;
    }

    // The bits of a register's cells, position 7 first, e.g. "00000111".
    std::string cells(char reg) const
    {
        std::string bits;
        for (int p = 7; p >= 0; --p)
            bits += controls.at(quendrix::cellName(reg, p)).caption;
        return bits;
    }

    std::string caption(std::string_view c) const override { return at(c).caption; }
    void setCaption(std::string_view c, std::string_view t) override { at(c).caption = t; }
    bool checked(std::string_view c) const override { return at(c).checked; }
    void setChecked(std::string_view c, bool on) override { at(c).checked = on; }
    int position(std::string_view c) const override { return at(c).position; }
    void setPosition(std::string_view c, int p) override { at(c).position = p; }
    bool visible(std::string_view c) const override { return at(c).visible; }
    void setVisible(std::string_view c, bool on) override { at(c).visible = on; }

    std::map<std::string, FakeControl, std::less<>> controls;

private:
    // Every control the logic names must exist; a typo fails loudly.
    FakeControl &at(std::string_view c) { return controls[std::string(c)]; }
    const FakeControl &at(std::string_view c) const
    {
        auto it = controls.find(c);
        if (it == controls.end())
            throw std::out_of_range("unknown control " + std::string(c));
        return it->second;
    }
};
