// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/zoomfactor.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quendrix {

namespace {

constexpr char kZoomProperty[] = "quendrixZoom";

} // namespace

double zoomOf(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    const QVariant zoom = widget->window()->property(kZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void setZoomOf(QWidget *window, double zoom)
{
    window->setProperty(kZoomProperty, zoom);
}

int zoomed(int designPixels, double zoom)
{
    const int pixels = static_cast<int>(std::lround(designPixels * zoom));
    return designPixels > 0 ? std::max(pixels, 1) : pixels;
}

int zoomed(int designPixels, const QWidget *widget)
{
    return zoomed(designPixels, zoomOf(widget));
}

} // namespace quendrix
