// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Places and sizes every control from the layout table at a zoom factor: the
// design's numbers are the only source of positions, sizes and font heights,
// and every zoom is drawn from them anew rather than stretched.
#pragma once

#include <QRect>

class QWidget;

namespace quendrix {

struct ControlEntry;

// `design` at `zoom`, with every edge rounded on its own, so neighbours that
// touch in the design still touch.
[[nodiscard]] QRect zoomed(const QRect &design, double zoom);

// Geometry and font of one control, and the column data of a header.
void applyGeometry(const ControlEntry &entry, QWidget *control, double zoom);

} // namespace quendrix
