// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an action changed, in words, for a pupil who hears the window rather
// than sees it: first what the control now is, then the values it changed.
// Read from the window as it shows itself, before and after the action.
#pragma once

#include <QString>
#include <array>

class QWidget;

namespace quendrix {

// What the window shows that an action can change.
struct Scene {
    std::array<QString, 3> values; // A, B, C in decimal
    QString n;                     // the up-down's position
    bool note = false;             // the info note open
};

[[nodiscard]] Scene sceneOf(const QWidget *form);

// What the visibility switch `box` shows and hides: "Zeile A",
// "Zeile B und die Shift-Operationen", ...
[[nodiscard]] QString rowsSwitchedBy(const QString &box);

// What to say after `control` was used. `focusMoved`: the focus came to the
// control with the action, so the screen reader has just said its name.
// Empty where the screen reader says all there is itself.
[[nodiscard]] QString effectOf(const QWidget *control, const Scene &before, const Scene &after, bool focusMoved);

} // namespace quendrix
