// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one entry of the layout table into a widget under its parent: its
// kind, name, caption, colour, cursor, tab stop and start visibility. Where
// and how large it is comes from formgeometry.h.
#pragma once

#include <QWidget>

#include "design/formlayout.h"

namespace quendrix {

[[nodiscard]] QColor colourValue(Colour colour);
QWidget *createControl(const ControlEntry &entry, QWidget *parent);
// The entry's colour on its control, again after high contrast came or went.
void applyColour(QWidget *w, const ControlEntry &entry);

} // namespace quendrix
