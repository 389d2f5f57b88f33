// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way frames are drawn here, bevels and focus marks alike: filled
// rectangles rather than lines, so a frame scales with the device pixel
// ratio as crisply as the rest.
#pragma once

class QColor;
class QPainter;
class QRect;

namespace quendrix {

// A frame `width` pixels wide just inside `r`: `topLeft` along the top and
// left edges, `bottomRight` along the others.
void drawFrame(QPainter &painter, const QRect &r, int width, const QColor &topLeft, const QColor &bottomRight);

} // namespace quendrix
