// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/formlayout.h"

#include <map>
#include <string>

#include "buildconfig.h"
#include "captions.h"
#include "design/language.h"
#include "design/texts.h"

namespace quendrix {

namespace {

using Table = std::vector<ControlEntry>;

// The text of the note; its last line is the contact address chosen at build time.
QString infoText()
{
    //: The note that "Info" opens: how a bit cell changes. Two lines of at most 40 characters each, the
    //: line break kept; 0/1 stays.
    return QLatin1Char('\n') +
           Window::tr("Der Wechseln 0/1 erfolgt durch Mausklick\nauf das jeweilige Positions-Feld.") +
           QStringLiteral("\n\n" QUENDRIX_CONTACT);
}

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// Cells are created in this order of bit positions, not 0..7. The focus
// does not follow it: Tab goes along the row as it is read, position 7 first.
constexpr int kButtonCellOrder[] = {0, 1, 7, 6, 5, 4, 3, 2};
constexpr int kPanelCellOrder[] = {0, 1, 3, 2, 4, 5, 6, 7};

struct RowNames {
    char reg;
    const char *panel, *equals, *letter;
};

// A label in the 13-pixel face, as every fixed text of the lower panels is.
ControlEntry label13(const char *name, const QString &parent, QRect geometry, const QString &caption)
{
    return {.name = name,
            .parent = parent,
            .kind = Kind::Label,
            .geometry = geometry,
            .caption = caption,
            .face = Face::F13};
}

// A label whose only task is to name the bare control beside it.
ControlEntry naming(ControlEntry label)
{
    label.role = Role::NamingLabel;
    return label;
}

void addRegisterRow(Table &t, const RowNames &row)
{
    const QString parent = row.panel;
    const QString reg(QChar::fromLatin1(row.reg));
    t.push_back({.name = row.equals,
                 .parent = parent,
                 .kind = Kind::Label,
                 .geometry = {487, 12, 41, 41},
                 .caption = "=",
                 .face = Face::F32,
                 .align = kCentred});
    t.push_back({.name = QString::fromStdString(valueLabelName(row.reg)),
                 .parent = parent,
                 .kind = Kind::Label,
                 .geometry = {543, 12, 66, 41},
                 .caption = "0",
                 .face = Face::F32,
                 .align = kRight,
                 .role = Role::Value,
                 .reg = row.reg});
    t.push_back({.name = row.letter,
                 .parent = parent,
                 .kind = Kind::Label,
                 .geometry = {23, 12, 41, 41},
                 .caption = reg + ":",
                 .face = Face::F32,
                 .align = kCentred});

    // A and B are push buttons the user clicks; C's cells only display.
    const bool display = row.reg == 'C';
    const auto &order = display ? kPanelCellOrder : kButtonCellOrder;
    for (int i = 0; i < 8; ++i) {
        const int p = order[i];
        const QString name = QString::fromStdString(cellName(row.reg, p));
        const QRect geometry(cellLeft(p), 8, kCellSize, kCellSize);
        if (display)
            t.push_back({.name = name,
                         .parent = parent,
                         .kind = Kind::Panel,
                         .geometry = geometry,
                         .colour = Colour::BtnFace,
                         .caption = "0",
                         .face = Face::F32,
                         .role = Role::Cell,
                         .reg = row.reg,
                         .index = p});
        else
            t.push_back({.name = name,
                         .parent = parent,
                         .kind = Kind::Button,
                         .geometry = geometry,
                         .caption = "0",
                         .face = Face::F32,
                         .tab = 7 - p,
                         .hand = true,
                         .role = Role::Cell,
                         .reg = row.reg,
                         .index = p});
    }
}

void addLogicalOperations(Table &t)
{
    const QString parent = "Panel5";
    //: Heading of the panel with the four operations that give C (C = not A, C = A or B …). Ends with a
    //: colon; at most 175 pixels of 13-pixel bold.
    const QString heading = inReadingDirection(Window::tr("Logische Verknüpfungen:"));
    t.push_back(label13("Label6", parent, {16, 8, 175, 16}, heading));
    t.push_back(naming(label13("Label12", parent, {37, 31, 62, 16}, "C = not A")));
    t.push_back(naming(label13("Label13", parent, {37, 59, 69, 16}, "C = A or B")));
    t.push_back(naming(label13("Label14", parent, {141, 59, 81, 16}, "C = A and B")));
    t.push_back(naming(label13("Label15", parent, {38, 88, 76, 16}, "C = A xor B")));
    const QPoint at[] = {{16, 32}, {16, 60}, {120, 60}, {16, 88}};
    const char *namedBy[] = {"Label12", "Label13", "Label14", "Label15"};
    for (int i = 0; i < 4; ++i)
        t.push_back({.name = QStringLiteral("Ops%1").arg(i),
                     .parent = parent,
                     .kind = Kind::Radio,
                     .geometry = {at[i], QSize(17, 17)},
                     .face = Face::F13,
                     .tab = i,
                     .hand = true,
                     .role = Role::Operation,
                     .index = i,
                     .namedBy = namedBy[i]});
}

void addShiftOperations(Table &t)
{
    const QString parent = "Panel6";
    const auto captions = shiftCaptions("n");
    // Shift1..Shift4 with their captions; the up-down sits between 2 and 3 in the tab order.
    auto button = [&](int number, QRect geometry, int tab) {
        t.push_back({.name = QStringLiteral("Shift%1").arg(number),
                     .parent = parent,
                     .kind = Kind::Button,
                     .geometry = geometry,
                     .caption = QString::fromStdString(captions[number - 1]),
                     .face = Face::F13,
                     .tab = tab,
                     .hand = true,
                     .role = Role::Shift,
                     .index = number});
    };
    //: Heading of the panel with the four shifts that write into B (B = A shl n …). Ends with a colon;
    //: at most 125 pixels of 13-pixel bold.
    const QString heading = inReadingDirection(Window::tr("Shift-Operationen:"));
    t.push_back(label13("Label16", parent, {16, 8, 125, 16}, heading));
    t.push_back(label13("Label17", parent, {208, 40, 13, 16}, "n:"));
    button(1, {8, 27, 185, 25}, 0);
    button(2, {8, 57, 185, 25}, 1);
    t.push_back({.name = QString::fromUtf16(names::Shift),
                 .parent = parent,
                 .kind = Kind::UpDown,
                 .geometry = {200, 56, 33, 57},
                 .tab = 2,
                 .hand = true,
                 .role = Role::ShiftCount,
                 //: What a screen reader calls the up-down arrows that set the shift count n.
                 .said = ScreenReader::tr("Stellenzahl n")});
    button(3, {8, 88, 89, 25}, 3);
    button(4, {104, 88, 89, 25}, 4);
}

// A visibility switch: its panel, the label naming it, the bare check box,
// and what it shows and hides, in words.
void addSwitch(Table &t, const char *panel, QRect geometry, Colour colour, int tab, const char *label,
               const QString &caption, const char16_t *box, const QString &shows)
{
    t.push_back(
        {.name = panel, .parent = "Form1", .kind = Kind::Panel, .geometry = geometry, .colour = colour, .tab = tab});
    t.push_back(naming(label13(label, panel, {32, 7, 70, 16}, caption)));
    t.push_back({.name = QString::fromUtf16(box),
                 .parent = panel,
                 .kind = Kind::Check,
                 .geometry = {12, 7, 17, 17},
                 .tab = 0,
                 .hand = true,
                 .role = Role::Switch,
                 .namedBy = label,
                 .shows = shows});
}

ControlEntry panel(const char16_t *name, QRect geometry, Colour colour, int tab, const char *heading)
{
    return {.name = QString::fromUtf16(name),
            .parent = "Form1",
            .kind = Kind::Panel,
            .geometry = geometry,
            .colour = colour,
            .tab = tab,
            .role = Role::Group,
            .heading = heading};
}

ControlEntry header(const char *name, QRect geometry, int tab, const QString &caption)
{
    return {.name = name,
            .parent = "Form1",
            .kind = Kind::Header,
            .geometry = geometry,
            .colour = Colour::Silver,
            .caption = caption,
            .face = Face::F16,
            .tab = tab,
            .role = Role::Header};
}

ControlEntry button(const char16_t *name, QRect geometry, const QString &caption, Face face, int tab, bool hand,
                    Role role)
{
    return {.name = QString::fromUtf16(name),
            .parent = "Form1",
            .kind = Kind::Button,
            .geometry = geometry,
            .caption = caption,
            .face = face,
            .tab = tab,
            .hand = hand,
            .role = role};
}

Table build()
{
    Table t;
    t.push_back(panel(names::Panel1, {24, 120, 641, 57}, Colour::Yellow, 0, "Label3"));
    addRegisterRow(t, {'A', "Panel1", "Label1", "Label3"});
    //: The end of the header over the columns 128 … 1: each column's place value, 2 to the power of p,
    //: with the p raised after the text. Keep the 2 at its end; about 80 pixels of 16-pixel bold.
    const QString placeValue = Window::tr("Stellenwert 2");
    t.push_back(
        header("Panel2", {24, 16, 641, 41}, 1,
               QStringLiteral("                  128     64     32      16       8       4        2        1        ") +
                   placeValue));
    t.push_back(label13(kExponentLabel, "Panel2", {598, 5, 10, 16}, "p"));
    t.push_back(panel(names::Panel3, {24, 192, 641, 57}, Colour::Aqua, 2, "Label5"));
    addRegisterRow(t, {'B', "Panel3", "Label2", "Label5"});
    //: Button: every register back to 0, no operation chosen, n back to 0. At most 130 pixels of 13-pixel bold.
    const QString reset = inReadingDirection(Window::tr("Reset"));
    t.push_back(button(names::resButton, {528, 336, 137, 33}, reset, Face::F13, 3, true, Role::Reset));
    t.push_back(panel(names::Panel4, {24, 264, 641, 57}, Colour::Lime, 4, "Label7"));
    addRegisterRow(t, {'C', "Panel4", "Label4", "Label7"});
    t.push_back(panel(names::Panel5, {24, 336, 241, 121}, Colour::PaleGreen, 5, "Label6"));
    addLogicalOperations(t);
    t.push_back(panel(names::Panel6, {272, 336, 241, 121}, Colour::PaleCyan, 6, "Label16"));
    addShiftOperations(t);
    //: Button: ends the program. At most 130 pixels of 13-pixel bold.
    const QString end = inReadingDirection(Window::tr("Ende"));
    t.push_back(button(names::Ende, {528, 380, 137, 33}, end, Face::F13, 7, true, Role::Close));
    //: The end of the header over the columns 7 … 0: each column's bit position p. Keep the p; it starts
    //: where the place value's text above starts, and must end before the header does.
    const QString position = Window::tr("Position p");
    t.push_back(header(
        "Panel7", {24, 64, 641, 41}, 8,
        QStringLiteral("                    7        6        5       4        3       2        1        0        ") +
            position));
    //: Beside a check box that shows or hides register %1's row (%1: A, B or C). At most 70 pixels of
    //: 13-pixel bold.
    const QString visible = inReadingDirection(Window::tr("%1 sichtbar"));
    //: What the switch for A shows and hides, said by a screen reader with "eingeblendet" or "ausgeblendet".
    const QString rowA = ScreenReader::tr("Zeile A");
    //: What the switch for C shows and hides, said by a screen reader with "eingeblendet" or "ausgeblendet".
    const QString rowC = ScreenReader::tr("Zeile C und die logischen Verknüpfungen");
    //: What the switch for B shows and hides, said by a screen reader with "eingeblendet" or "ausgeblendet".
    const QString rowB = ScreenReader::tr("Zeile B und die Shift-Operationen");
    addSwitch(t, "Panel8", {528, 464, 137, 33}, Colour::Yellow, 9, "Label9", visible.arg(QChar(u'A')), names::ACheck,
              rowA);
    addSwitch(t, "Panel9", {24, 464, 241, 33}, Colour::Lime, 10, "Label10", visible.arg(QChar(u'C')), names::CCheck,
              rowC);
    addSwitch(t, "Panel10", {272, 464, 241, 33}, Colour::Aqua, 11, "Label11", visible.arg(QChar(u'B')), names::BCheck,
              rowB);
    //: Button: opens and closes the note that says how the window works. At most 130 pixels of 13-pixel bold.
    const QString info = inReadingDirection(Window::tr("Info"));
    t.push_back(button(names::Feedback, {528, 424, 137, 33}, info, Face::F13, 12, false, Role::NoteOpener));
    t.push_back({.name = QString::fromUtf16(names::Info),
                 .parent = "Form1",
                 .kind = Kind::Memo,
                 .geometry = {176, 184, 337, 121},
                 .colour = Colour::Silver,
                 .caption = infoText(),
                 .face = Face::F11,
                 .tab = 13,
                 .shown = false,
                 .role = Role::Note,
                 //: What a screen reader calls the note that "Info" opens.
                 .said = ScreenReader::tr("Notiz")});
    t.push_back({.name = QString::fromUtf16(names::ok),
                 .parent = "Form1",
                 .kind = Kind::Button,
                 .geometry = {312, 272, 57, 25},
                 //: Button under the note: closes it. At most 50 pixels of 11-pixel bold.
                 .caption = inReadingDirection(Window::tr("OK")),
                 .face = Face::F11,
                 .tab = 14,
                 .shown = false,
                 .role = Role::NoteOk});
    return t;
}

} // namespace

// One table for each language, made when the window first speaks it.
const std::vector<ControlEntry> &formLayout()
{
    static std::map<std::string, Table> layouts;
    Table &layout = layouts[currentLanguage().code];
    if (layout.empty())
        layout = build();
    return layout;
}

const ControlEntry &layoutEntry(QStringView name)
{
    if (const ControlEntry *entry = findEntry(name))
        return *entry;
    qFatal("the layout has no control named %s", qPrintable(name.toString()));
}

const ControlEntry *findEntry(QStringView name)
{
    for (const ControlEntry &entry : formLayout())
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::vector<const ControlEntry *> entriesOf(Role role)
{
    std::vector<const ControlEntry *> entries;
    for (const ControlEntry &entry : formLayout())
        if (entry.role == role)
            entries.push_back(&entry);
    return entries;
}

const ControlEntry &onlyEntry(Role role)
{
    const auto entries = entriesOf(role);
    if (entries.size() != 1)
        qFatal("the layout has %zu controls of role %d, not one", entries.size(), int(role));
    return *entries.front();
}

} // namespace quendrix
