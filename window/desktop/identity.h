// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop knows the program by: its application id, its window
// class and its icon.
#pragma once

#include <QIcon>

namespace quendrix {

// The application id names the desktop entry, the icon and the AppStream
// data; the window class is what X11 docks match against the entry's
// StartupWMClass.
inline constexpr char kAppId[] = "org.example.Quendrix";
inline constexpr char kWindowClass[] = "Quendrix";

// The icon the desktop shows for the window: the installed icon's drawing,
// rendered at the usual sizes when the program was built.
[[nodiscard]] QIcon programIcon();

} // namespace quendrix
