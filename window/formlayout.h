// The window's controls as data: one row per control, in creation order, each
// parent before its children. The form is built from this table in one loop.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace quendrix {

enum class Kind { Panel, Header, Label, Button, Radio, Check, Memo, UpDown };
enum class Colour { None, Gray, Yellow, Aqua, Lime, Silver, PaleGreen, PaleCyan, BtnFace };
// Bold faces by pixel height; Inherit keeps the parent's font.
enum class Face { Inherit, F32, F16, F13, F11 };

struct ControlEntry {
    QString name;
    QString parent; // "Form1" for the window's own children
    Kind kind;
    QRect geometry;
    Colour colour = Colour::None;
    QString caption;
    Face face = Face::Inherit;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    int tab = -1; // position in the parent's tab order; -1: not a tab stop
    bool hand = false;
    bool shown = true;
};

inline constexpr QSize kWindowOuterSize{694, 546};

[[nodiscard]] const std::vector<ControlEntry> &formLayout();

// Left edge of the cell at bit position p within a register row; the headers
// use the same rule to put each column's number over its cell.
[[nodiscard]] constexpr int cellLeft(int p) { return 88 + 48 * (7 - p); }
inline constexpr int kCellSize = 41;

} // namespace quendrix
