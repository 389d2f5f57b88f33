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

struct ControlEntry {
    QString name{};
    QString parent{}; // "Form1" for the window's own children
    Kind kind{};
    QRect geometry{};
    std::optional<Colour> colour{}; // none: the parent's background shows
    QString caption{};
    std::optional<Face> face{};     // none: the window's 11-pixel regular face
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop; // labels only
    int tab = -1;                  // place in the parent's tab order; -1: no tab stop
    bool hand = false;             // hand-pointer cursor
    bool shown = true;
};

inline constexpr QSize kWindowOuterSize{694, 546};
inline constexpr int kFormFontPixels = 11;

[[nodiscard]] const std::vector<ControlEntry> &formLayout();
// The entry of the control with this name; a name not in the table is fatal.
[[nodiscard]] const ControlEntry &layoutEntry(QStringView name);

// Left edge of the cell at bit position p within a register row; the headers
// put each column's number over the same cells.
[[nodiscard]] constexpr int cellLeft(int p) { return 88 + 48 * (7 - p); }
inline constexpr int kCellSize = 41;
// Centre of the cell column of position p, in a row's (and a header's) coordinates.
[[nodiscard]] constexpr double columnCentre(int p) { return cellLeft(p) + kCellSize / 2.0; }

// The place-value header's closing words end where its exponent label begins.
inline constexpr char kExponentLabel[] = "Label8";

} // namespace quendrix
