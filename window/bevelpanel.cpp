#include "bevelpanel.h"

#include <QPainter>

namespace quendrix {

namespace {

// One-pixel frame: `topLeft` along the top and left edges, `bottomRight` along
// the others. Filled rectangles rather than lines, so the frame scales with the
// device pixel ratio as crisply as the rest of the window.
void drawFrame(QPainter &painter, const QRect &r, const QColor &topLeft,
               const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

BevelPanel::BevelPanel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Text is aligned in the widget's direction, not the application's.
    painter.setLayoutDirection(layoutDirection());
    const QRect outer = rect();
    painter.fillRect(outer, palette().color(QPalette::Window));
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    drawFrame(painter, outer, light, shadow);                       // raised
    drawFrame(painter, outer.adjusted(1, 1, -1, -1), shadow, light); // lowered
    painter.setPen(palette().color(QPalette::WindowText));
    paintCaption(painter, outer.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth));
}

void BevelPanel::paintCaption(QPainter &painter, const QRect &inside)
{
    if (!m_caption.isEmpty())
        painter.drawText(inside, Qt::AlignCenter, m_caption);
}

} // namespace quendrix
