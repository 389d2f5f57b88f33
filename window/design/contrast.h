// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How far two colours stand apart for a reader, as WCAG measures it, and the
// edge a control draws so that it stands apart from what it is on.
#pragma once

#include <QColor>

namespace quendrix {

// WCAG 2's relative luminance (sRGB), 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(const QColor &colour);

// WCAG 2's contrast ratio, from 1 (the same) to 21 (black on white).
[[nodiscard]] double contrastRatio(const QColor &a, const QColor &b);

// What a control's edge and state must show against the colour around it
// (WCAG 1.4.11), with a little to spare for antialiased edges.
inline constexpr double kEdgeContrast = 3.3;

// The grey a control's edge is drawn in on `surround`: the one nearest a mid
// grey that stands apart from it by kEdgeContrast (darker on a light
// surround, lighter on a dark one), so that the edge is darker than the
// design's own but no heavier than it must be.
// A curved edge, drawn smooth, is its full colour at few pixels: it asks
// for more (`ratio`), so that those few stand apart as much.
[[nodiscard]] QColor edgeOn(const QColor &surround, double ratio = kEdgeContrast);
inline constexpr double kCurvedEdgeContrast = 4.5;
// In high contrast every edge is as strong as text.
inline constexpr double kHighContrastEdge = 7;

} // namespace quendrix
