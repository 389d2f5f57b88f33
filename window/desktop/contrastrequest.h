// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the pupil's desktop asks for high contrast, and in which colours:
// the settings portal's contrast, GNOME's accessibility setting, a KDE
// colour scheme made for it, Windows' contrast themes, a browser's forced
// colours. Each is read from what the desktop already keeps (a file, a
// system call): nothing is written, and no library is loaded for it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "design/highcontrast.h"

namespace quendrix {

// Where the window's host knows the wish better than the desktop's files and
// calls (a browser's page: its forced colours), how to read it and how to
// hear it change (an empty reaction stops that). Handed over at the start.
struct ContrastSource {
    std::function<std::optional<ContrastColours>()> read;
    std::function<void(std::function<void()>)> onChange;
};
void useContrastSource(ContrastSource source);
[[nodiscard]] const ContrastSource &contrastSource();

// The desktop's high-contrast colours where it asks for them (the host's
// source first, where there is one); nothing where it does not, or cannot be
// asked. Where the settings portal has answered (`portal`: whether it asks
// for high contrast), its word stands for GNOME's switch, which it is read
// from; a KDE scheme's colours count either way.
[[nodiscard]] std::optional<ContrastColours> desktopHighContrast(std::optional<bool> portal = std::nullopt);

// Where KDE keeps its colour scheme (Linux).
[[nodiscard]] QString kdeSettingsPath();

// A KDE colour scheme's window colours, read from its settings file
// (kdeglobals), where they are a high-contrast scheme's.
[[nodiscard]] std::optional<ContrastColours> kdeHighContrast(const QString &kdeglobals);

} // namespace quendrix
