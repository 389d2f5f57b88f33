// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The faults of Qt's Wayland client that the window answers, each named once
// here with the Qt versions that have it and the row of the desktop test
// (tests/desktop_check.sh) that shows it. Qt 6.4 (Debian 12) has them all,
// Qt 6.8 (Debian 13) none, as their sources and the desktop test show; the
// versions between were not tried. The client is loaded as the program runs,
// so the Qt that runs is asked, not the one the program was built with.
// Once Qt 6.4 is no longer supported, the answers go with their faults.
#pragma once

#include <QLibraryInfo>
#include <QVersionNumber>

namespace quendrix {

enum class ClientFault {
    // The compositor's call-back for a picture is heard on a thread of Qt's
    // own, which reads the window without a lock: a window hidden or closed
    // while one is outstanding is freed under that thread's hands, a crash as
    // the program ends on a busy machine. Row: "weston 1024x600 x1 late
    // call-backs".
    CallbackRace,
    // A new size reaches the compositor (the xdg window geometry) only while
    // Qt counts the window as shown, which it does not while the compositor
    // is late with a call-back; nothing tells it later. Rows: GNOME Shell's
    // on Wayland, busy (its call-backs came half a second late).
    SizeToldOnlyWhenShown,
    // Where Qt's own scale factor leaves its frame with half pixels, each
    // configure that leaves the size to the window makes it a pixel larger.
    // Row: "mutter-wayland 1920x1080 x1 qt2".
    SizeCreepsAtOwnScale,
    // An OpenGL driver (40 MB and more in software) is loaded only to learn
    // whether Qt may draw its own title bar. Rows: every Wayland row, which
    // checks that no driver is loaded.
    DriverLoadedForTitleBar,
    // A scaled output of GNOME's in its physical layout (GNOME up to 46) is
    // taken at twice its size: its logical size told as its mode's (mutter
    // issue 2631). Rows: "mutter-wayland 3840x2160 x2", "... 2048x1200 x2".
    ScaledOutputTwiceItsSize,
};

[[nodiscard]] inline bool qtWaylandHas(ClientFault fault)
{
    static const bool before68 = QLibraryInfo::version() < QVersionNumber(6, 8);
    switch (fault) {
    case ClientFault::CallbackRace:
    case ClientFault::SizeToldOnlyWhenShown:
    case ClientFault::SizeCreepsAtOwnScale:
    case ClientFault::DriverLoadedForTitleBar:
    case ClientFault::ScaledOutputTwiceItsSize:
        return before68;
    }
    return false;
}

} // namespace quendrix
