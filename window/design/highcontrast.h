// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window for a pupil who has asked for high contrast (the desktop's
// setting, or --high-contrast): the system's two colours in place of the
// design's, and every row, cell and choice set apart by edges and weight
// rather than by colour. Without that request the design's colours stand.
#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

namespace quendrix {

// A high-contrast scheme's colours: what things stand on, and what is drawn
// on it (text, edges, marks).
struct ContrastColours {
    QColor background = Qt::white;
    QColor text = Qt::black;
    bool operator==(const ContrastColours &) const = default;
};

// Chosen once, before the window is built; nothing: the design's colours.
void setHighContrast(std::optional<ContrastColours> colours);
[[nodiscard]] const std::optional<ContrastColours> &highContrast();

// The application's palette in those colours.
[[nodiscard]] QPalette highContrastPalette(const ContrastColours &colours);

// Whether two colours are a high-contrast scheme's: text and background
// apart by far more than any ordinary scheme has them (Breeze: 13:1).
[[nodiscard]] bool isHighContrast(const ContrastColours &colours);

} // namespace quendrix
