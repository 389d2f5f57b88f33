/*
 * Builds the table of the window's controls once, on the first call of formLayout(), and hands out
 * that same table from then on. build() appends the window's own panels and buttons and, right
 * after a panel that has children, calls the helper that fills it, so a parent precedes its
 * children. The helpers all append to the one list. Child coordinates are relative to the panel,
 * and tab numbers start again at 0 inside it.
 */
#include "formlayout.h"

#include "buildconfig.h"
#include "captions.h"

namespace quendrix {

namespace {

using L = std::vector<ControlEntry>;

// The text of the note; its last line is the contact address chosen at build time.
QString infoText()
{
    // The contact macro must be a string literal, since the compiler joins it to the text.
    // noteText() skips the empty lines when the note is read aloud.
    return QStringLiteral("\nDer Wechseln 0/1 erfolgt durch Mausklick\n"
                          "auf das jeweilige Positions-Feld.\n\n" QUENDRIX_CONTACT);
}
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// Cells are created (and tab) in this order of bit positions, not 0..7.
constexpr int kButtonCellOrder[] = {0, 1, 7, 6, 5, 4, 3, 2};
constexpr int kPanelCellOrder[] = {0, 1, 3, 2, 4, 5, 6, 7};

struct RowNames {
    char reg;
    const char *panel, *equals, *letter;
};

void addRegisterRow(L &l, const RowNames &row)
{
    const QString parent = row.panel;
    const QString reg(QChar::fromLatin1(row.reg));
    l.push_back({row.equals, parent, Kind::Label, {487, 12, 41, 41}, Colour::None, "=", Face::F32, kCentre});
    // sceneOf() finds the row's decimal value by this name, such as ALabel. Right alignment keeps
    // the last digit in place as the number grows.
    l.push_back({reg + "Label", parent, Kind::Label, {543, 12, 66, 41}, Colour::None, "0", Face::F32, kRight});
    l.push_back({row.letter, parent, Kind::Label, {23, 12, 41, 41}, Colour::None, reg + ":", Face::F32, kCentre});

    const bool display = row.reg == 'C';
    const auto &order = display ? kPanelCellOrder : kButtonCellOrder;
    for (int i = 0; i < 8; ++i) {
        // i is the place in creation order, p the bit position: in row A, i = 2 gives p = 7, so
        // the leftmost cell, at x = 88, comes third in the tab order.
        const int p = order[i];
        ControlEntry cell{QString::fromStdString(cellName(row.reg, p)), parent,
                         display ? Kind::Panel : Kind::Button,
                         {cellLeft(p), 8, kCellSize, kCellSize}, display ? Colour::BtnFace : Colour::None,
                         "0", Face::F32, Qt::AlignCenter};
        // Cells of A and B are there to be clicked, so they get a tab place and the hand cursor;
        // those of C only show a result and keep the default tab of -1.
        if (!display) {
            cell.tab = i;
            cell.hand = true;
        }
        l.push_back(cell);
    }
}

void addSwitch(L &l, const char *panel, const char *label, const char *caption, const char *box)
{
    l.push_back({label, panel, Kind::Label, {32, 7, 70, 16}, Colour::None, caption, Face::F13});
    // The box has no caption, since the label above holds the words; fields not named here keep
    // the defaults of ControlEntry.
    l.push_back({.name = box, .parent = panel, .kind = Kind::Check, .geometry = {12, 7, 17, 17}, .caption = {},
                 .tab = 0, .hand = true});
}

void addLogicalOperations(L &l)
{
    const QString p = "Panel5";
    l.push_back({"Label6", p, Kind::Label, {16, 8, 175, 16}, Colour::None, "Logische Verknüpfungen:", Face::F13});
    l.push_back({"Label12", p, Kind::Label, {37, 31, 62, 16}, Colour::None, "C = not A", Face::F13});
    l.push_back({"Label13", p, Kind::Label, {37, 59, 69, 16}, Colour::None, "C = A or B", Face::F13});
    l.push_back({"Label14", p, Kind::Label, {141, 59, 81, 16}, Colour::None, "C = A and B", Face::F13});
    l.push_back({"Label15", p, Kind::Label, {38, 88, 76, 16}, Colour::None, "C = A xor B", Face::F13});
    // One point per operation, in the order of the labels above: Ops2 at (120, 60) stands just
    // left of "C = A and B". effectOf() adds one to the digit in the name, so Ops2 is announced as
    // "3 von 4".
    const QPoint at[] = {{16, 32}, {16, 60}, {120, 60}, {16, 88}};
    for (int i = 0; i < 4; ++i)
        l.push_back({QStringLiteral("Ops%1").arg(i), p, Kind::Radio, {at[i], QSize(17, 17)},
                     Colour::None, {}, Face::F13, Qt::AlignLeft | Qt::AlignTop, i, true});
}

void addShiftOperations(L &l)
{
    const QString p = "Panel6";
    const auto captions = shiftCaptions("n");
    // i picks the caption, tab the place in the focus order. They part after Shift2 because the
    // up-down takes tab 2: Shift3 has caption 2 but tab 3.
    auto button = [&](const char *name, QRect r, int i, int tab) {
        l.push_back({name, p, Kind::Button, r, Colour::None, QString::fromStdString(captions[i]),
                     Face::F13, Qt::AlignCenter, tab, true});
    };
    l.push_back({"Label16", p, Kind::Label, {16, 8, 125, 16}, Colour::None, "Shift-Operationen:", Face::F13});
    l.push_back({"Label17", p, Kind::Label, {208, 40, 13, 16}, Colour::None, "n:", Face::F13});
    button("Shift1", {8, 27, 185, 25}, 0, 0);
    button("Shift2", {8, 57, 185, 25}, 1, 1);
    l.push_back({"Shift", p, Kind::UpDown, {200, 56, 33, 57}, Colour::None, {}, Face::Inherit,
                 Qt::AlignLeft | Qt::AlignTop, 2, true});
    button("Shift3", {8, 88, 89, 25}, 2, 3);
    button("Shift4", {104, 88, 89, 25}, 3, 4);
}

ControlEntry panel(const char *name, QRect r, Colour c, int tab, Face face = Face::Inherit,
                  Kind kind = Kind::Panel, const QString &caption = {})
{
    return {name, "Form1", kind, r, c, caption, face, Qt::AlignLeft | Qt::AlignVCenter, tab};
}

ControlEntry button(const char *name, QRect r, const char *caption, Face face, int tab, bool hand,
                   bool shown = true)
{
    return {name, "Form1", Kind::Button, r, Colour::None, caption, face, Qt::AlignCenter, tab, hand, shown};
}

L build()
{
    L l;
    l.push_back(panel("Panel1", {24, 120, 641, 57}, Colour::Yellow, 0));
    addRegisterRow(l, {'A', "Panel1", "Label1", "Label3"});
    // The first eight words belong to positions 7 down to 0, so their number and order matter: 128
    // stands over position 7. Headers and register rows share the left edge 24, which keeps the
    // columns in line.
    l.push_back(panel("Panel2", {24, 16, 641, 41}, Colour::Silver, 1, Face::F16, Kind::Header,
                      "                  128     64     32      16       8       4        2        1        Stellenwert 2"));
    l.push_back({"Label8", "Panel2", Kind::Label, {598, 5, 10, 16}, Colour::None, "p", Face::F13});
    l.push_back(panel("Panel3", {24, 192, 641, 57}, Colour::Aqua, 2));
    addRegisterRow(l, {'B', "Panel3", "Label2", "Label5"});
    l.push_back(button("resButton", {528, 336, 137, 33}, "Reset", Face::F13, 3, true));
    l.push_back(panel("Panel4", {24, 264, 641, 57}, Colour::Lime, 4));
    addRegisterRow(l, {'C', "Panel4", "Label4", "Label7"});
    l.push_back(panel("Panel5", {24, 336, 241, 121}, Colour::PaleGreen, 5));
    addLogicalOperations(l);
    l.push_back(panel("Panel6", {272, 336, 241, 121}, Colour::PaleCyan, 6));
    addShiftOperations(l);
    l.push_back(button("Ende", {528, 380, 137, 33}, "Ende", Face::F13, 7, true));
    l.push_back(panel("Panel7", {24, 64, 641, 41}, Colour::Silver, 8, Face::F16, Kind::Header,
                      "                    7        6        5       4        3       2        1        0        Position p"));
    l.push_back(panel("Panel8", {528, 464, 137, 33}, Colour::Yellow, 9));
    addSwitch(l, "Panel8", "Label9", "A sichtbar", "ACheck");
    l.push_back(panel("Panel9", {24, 464, 241, 33}, Colour::Lime, 10));
    addSwitch(l, "Panel9", "Label10", "C sichtbar", "CCheck");
    l.push_back(panel("Panel10", {272, 464, 241, 33}, Colour::Aqua, 11));
    addSwitch(l, "Panel10", "Label11", "B sichtbar", "BCheck");
    l.push_back(button("Feedback", {528, 424, 137, 33}, "Info", Face::F13, 12, false));
    // The note overlaps the rows of B and C and starts hidden. Qt stacks later siblings on top, so
    // the note must follow those panels, and ok must follow the note to be seen on it.
    l.push_back({"Info", "Form1", Kind::Memo, {176, 184, 337, 121}, Colour::Silver, infoText(),
                 Face::F11, Qt::AlignHCenter | Qt::AlignTop, 13, false, false});
    l.push_back(button("ok", {312, 272, 57, 25}, "OK", Face::F11, 14, false, false));
    return l;
}

} // namespace

const std::vector<ControlEntry> &formLayout()
{
    static const L layout = build();
    return layout;
}

} // namespace quendrix
