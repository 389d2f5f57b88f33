// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/contrast.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <utility>

namespace quendrix {

namespace {

// The fifth root of 0 < a <= 1 by Newton's method, which from 1 comes down
// to it without overshooting; at compile time, where std::pow is not.
constexpr double fifthRoot(double a)
{
    double r = 1;
    for (int i = 0; i < 100; ++i) {
        const double r4 = r * r * r * r;
        const double next = (4 * r + a / r4) / 5;
        if (next >= r)
            break;
        r = next;
    }
    return r;
}

// sRGB's light from a channel's value, (c + 0.055) / 1.055 raised to 2.4
// above the dark end. Worked out once for all 256 values when the program
// is built: a window asks for hundreds while it starts, and std::pow's
// tables would cost its start more of the C library's pages than the
// reckoning takes.
constexpr std::array<double, 256> kLinear = [] {
    std::array<double, 256> light{};
    for (int channel = 0; channel < 256; ++channel) {
        const double c = channel / 255.0;
        const double x = (c + 0.055) / 1.055, square = x * x;
        light[channel] = c <= 0.04045 ? c / 12.92 : square * fifthRoot(square);
    }
    return light;
}();

double linear(int channel)
{
    return kLinear[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QColor searchEdge(const QColor &surround, double ratio)
{
    // Darker than a light surround, from a mid grey down (the design's own
    // edges are lighter than that); lighter than a dark one, from a mid grey
    // up. White and black stand apart from anything by more than 4.5.
    const bool light = contrastRatio(surround, Qt::black) >= contrastRatio(surround, Qt::white);
    for (int step = 0; step <= 160; ++step) {
        const int level = light ? 160 - step : 95 + step;
        if (contrastRatio(QColor(level, level, level), surround) >= ratio)
            return QColor(level, level, level);
    }
    return light ? Qt::black : Qt::white;
}

} // namespace

// Asked for at every paint of every control, and found by a search of up to
// 160 greys: each surround's answer is kept (a window has a handful).
QColor edgeOn(const QColor &surround, double ratio)
{
    static std::map<std::pair<QRgb, double>, QColor> found;
    const std::pair key(surround.rgba(), ratio);
    if (const auto it = found.find(key); it != found.end())
        return it->second;
    if (found.size() > 256)
        found.clear();
    return found.emplace(key, searchEdge(surround, ratio)).first->second;
}

} // namespace quendrix
