// The platform's style, adjusted for this window: a keyboard focus mark that
// stays plain to see on every background (the platform's own marks are faint
// on yellow, aqua and lime, and bare radio buttons and check boxes, which show
// no text to frame, would have none at all), and every size the style gives,
// from indicators to frames, grown with the window's zoom.
#pragma once

#include <QProxyStyle>

namespace quendrix {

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
