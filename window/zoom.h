// The window's zoom, for the teacher at the projector: the whole window is
// laid out anew from the design's numbers at 100 % to 300 %. The factor rides
// on the window, so every widget and the style can size what they draw
// themselves (bevels, focus marks, indicators) from it.
#pragma once

#include <array>

class QWidget;

namespace quendrix {

inline constexpr std::array<double, 7> kZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The zoom of the window `widget` is in; 1 for any window without one.
[[nodiscard]] double zoomOf(const QWidget *widget);
void setZoomOf(QWidget *window, double zoom);

// A length of the design, in pixels at `zoom` or at the widget's zoom; at
// least 1 where the design has at least 1, so no line disappears.
[[nodiscard]] int zoomed(int designPixels, double zoom);
[[nodiscard]] int zoomed(int designPixels, const QWidget *widget);

} // namespace quendrix
