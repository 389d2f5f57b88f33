// The platform's style, with a keyboard focus mark that stays plain to see on
// every background of this window: the platform's own marks are faint on
// yellow, aqua and lime, and bare radio buttons and check boxes (which show
// no text to frame) would have none at all.
#pragma once

#include <QProxyStyle>

namespace quendrix {

class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Puts the style on the whole application, once.
    static void install();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quendrix
