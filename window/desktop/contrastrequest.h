// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the pupil's desktop asks for high contrast, and in which colours:
// GNOME's accessibility setting, a KDE colour scheme made for it, Windows'
// contrast themes, a browser's forced colours.
#pragma once

#include <QString>
#include <optional>

#include "design/highcontrast.h"

namespace quendrix {

// The desktop's high-contrast colours where it asks for them; nothing where
// it does not, or cannot be asked.
[[nodiscard]] std::optional<ContrastColours> desktopHighContrast();

// A KDE colour scheme's window colours, read from its settings file
// (kdeglobals), where they are a high-contrast scheme's.
[[nodiscard]] std::optional<ContrastColours> kdeHighContrast(const QString &kdeglobals);

} // namespace quendrix
