// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the application as a whole needs before its first window, done once:
// by the program, the tests, the snapshot tool and the benchmarks alike.
#pragma once

#include <QIcon>

namespace quendrix {

// The program's names for the desktop: the application id names the desktop
// entry, the icon and the AppStream data; the window class is what X11
// docks match against the entry's StartupWMClass.
inline constexpr char kAppId[] = "org.example.Quendrix";
inline constexpr char kWindowClass[] = "Quendrix";

// Call right after constructing the QApplication.
void initApplication();

// The icon the desktop shows for the window: the installed icon's drawing,
// rendered at the usual sizes when the program was built.
[[nodiscard]] QIcon programIcon();

} // namespace quendrix
