// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as data: one entry per control, in creation order,
// each parent before its children, in the design's 96-dpi pixels. The form is
// built from this table in one loop, and sized from it at every zoom.
#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace quendrix {

enum class Kind { Panel, Header, Label, Button, Radio, Check, Memo, UpDown };
enum class Colour { Gray, Yellow, Aqua, Lime, Silver, PaleGreen, PaleCyan, BtnFace };
// Bold faces by pixel height.
enum class Face { F32, F16, F13, F11 };

// What a control is to the rest of the window. The screen-reader texts, the
// narration, the keyboard rules and the form's bindings read it here rather
// than working it out from a control's name.
enum class Role {
    Plain,       // a container or fixed text with nothing more to it
    Cell,        // a bit cell of register `reg` at bit position `index`
    Value,       // the decimal value of register `reg`
    Group,       // a register row or an operations panel, headed by `heading`
    Header,      // a column header
    Operation,   // logical operation `index`, named by `namedBy`
    Shift,       // shift button `index` (1 to 4)
    ShiftCount,  // the up-down that gives n
    Switch,      // a visibility switch, named by `namedBy`, showing `shows`
    NamingLabel, // a label that only names the bare control beside it
    Reset,
    Close,
    NoteOpener, // "Info": opens and closes the note
    Note,
    NoteOk,
};

struct ControlEntry {
    QString name{};
    QString parent{}; // "Form1" for the window's own children
    Kind kind{};
    QRect geometry{};
    std::optional<Colour> colour{}; // none: the parent's background shows
    QString caption{};
    std::optional<Face> face{};                         // none: the window's 11-pixel regular face
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop; // labels only
    int tab = -1;                                       // place in the parent's tab order; -1: no tab stop
    bool hand = false;                                  // hand-pointer cursor
    bool shown = true;

    Role role = Role::Plain;
    char reg = 0;      // the register a cell, value or row belongs to
    int index = -1;    // a cell's bit position, an operation's or a shift's number
    QString namedBy{}; // the label that names a bare radio button or check box
    QString heading{}; // the label that heads a group
    QString shows{};   // what a switch shows and hides, in words
    QString said{};    // what a screen reader calls a control whose screen shows no name
};

inline constexpr QSize kWindowOuterSize{694, 546};
inline constexpr int kFormFontPixels = 11;

[[nodiscard]] const std::vector<ControlEntry> &formLayout();
// The entry of the control with this name; a name not in the table is fatal.
[[nodiscard]] const ControlEntry &layoutEntry(QStringView name);
// The entry of the control with this name, or nullptr.
[[nodiscard]] const ControlEntry *findEntry(QStringView name);
// Every entry of this role, in table order.
[[nodiscard]] std::vector<const ControlEntry *> entriesOf(Role role);
// The one entry of this role; any other number of them is fatal.
[[nodiscard]] const ControlEntry &onlyEntry(Role role);

// The names of the controls the window's own switches work on, as the
// table spells them.
namespace names {
inline constexpr char16_t ACheck[] = u"ACheck", BCheck[] = u"BCheck", CCheck[] = u"CCheck";
inline constexpr char16_t Panel1[] = u"Panel1", Panel3[] = u"Panel3", Panel4[] = u"Panel4";
inline constexpr char16_t Panel5[] = u"Panel5", Panel6[] = u"Panel6";
inline constexpr char16_t Info[] = u"Info", ok[] = u"ok", Feedback[] = u"Feedback", Ende[] = u"Ende";
inline constexpr char16_t resButton[] = u"resButton", Shift[] = u"Shift";
} // namespace names

// Left edge of the cell at bit position p within a register row; the headers
// put each column's number over the same cells.
[[nodiscard]] constexpr int cellLeft(int p)
{
    return 88 + 48 * (7 - p);
}
inline constexpr int kCellSize = 41;
// Centre of the cell column of position p, in a row's (and a header's) coordinates.
[[nodiscard]] constexpr double columnCentre(int p)
{
    return cellLeft(p) + kCellSize / 2.0;
}

// The place-value header's closing words end where its exponent label begins.
inline constexpr char kExponentLabel[] = "Label8";

} // namespace quendrix
