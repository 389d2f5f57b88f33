// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's style, adjusted for this window: a keyboard focus mark that
// stays plain to see on every background (the platform's own marks are faint
// on yellow, aqua and lime; the bare radio buttons and check boxes get theirs
// from FocusRing), and every size the style gives, from indicators to frames,
// grown with the window's zoom.
#pragma once

#include <QProxyStyle>

namespace quendrix {

// The focus mark: a frame `width` pixels wide in the text colour, just inside `r`.
void drawFocusMark(QPainter *painter, const QRect &r, const QPalette &palette, int width);

class FormStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Puts the style on the whole application, once.
    static void install();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quendrix
