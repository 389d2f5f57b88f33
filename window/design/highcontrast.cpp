// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/highcontrast.h"

#include "design/contrast.h"

namespace quendrix {

namespace {

std::optional<ContrastColours> chosen;

// Black on white is 21:1; a scheme made for low vision keeps close to it.
constexpr double kHighContrastRatio = 16;

} // namespace

void setHighContrast(std::optional<ContrastColours> colours)
{
    chosen = colours;
}

const std::optional<ContrastColours> &highContrast()
{
    return chosen;
}

QPalette highContrastPalette(const ContrastColours &colours)
{
    QPalette palette(colours.text, colours.background);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                            QPalette::Light, QPalette::Midlight, QPalette::ToolTipBase, QPalette::HighlightedText})
        palette.setColor(role, colours.background);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText, QPalette::Dark,
          QPalette::Mid, QPalette::Shadow, QPalette::ToolTipText, QPalette::Highlight, QPalette::PlaceholderText})
        palette.setColor(role, colours.text);
    // A disabled control is told apart by its edge and by what it says, not
    // by a grey that would fall below the contrast asked for.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colours.text);
    return palette;
}

bool isHighContrast(const ContrastColours &colours)
{
    return contrastRatio(colours.background, colours.text) >= kHighContrastRatio;
}

} // namespace quendrix
