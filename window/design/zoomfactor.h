// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom factor and how a length of the design follows it. The
// factor rides on the window, so every widget and the style can size what
// they draw themselves (bevels, focus marks, indicators) from it; the keys
// and steps that change it are desktop/zoom.h's.
#pragma once

#include <array>

class QWidget;

namespace quendrix {

// Below 100 % only for screens the design does not fit on.
inline constexpr std::array<double, 12> kZoomSteps{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
inline constexpr int kDesignStep = 5; // 100 %
static_assert(kZoomSteps[kDesignStep] == 1.0);

// The zoom of the window `widget` is in; 1 for any window without one.
[[nodiscard]] double zoomOf(const QWidget *widget);
void setZoomOf(QWidget *window, double zoom);

// A length of the design, in pixels at `zoom` or at the widget's zoom; at
// least 1 where the design has at least 1, so no line disappears.
[[nodiscard]] int zoomed(int designPixels, double zoom);
[[nodiscard]] int zoomed(int designPixels, const QWidget *widget);

} // namespace quendrix
