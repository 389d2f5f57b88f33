#include "bevelpanel.h"

#include <QPainter>

#include "zoom.h"

namespace quendrix {

namespace {

// A frame `w` pixels wide: `topLeft` along the top and left edges,
// `bottomRight` along the others. Filled rectangles rather than lines, so the
// frame scales with the device pixel ratio as crisply as the rest.
void drawFrame(QPainter &painter, const QRect &r, int w, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - w, r.width(), w), bottomRight);
    painter.fillRect(QRect(r.right() + 1 - w, r.top(), w, r.height()), bottomRight);
}

} // namespace

BevelPanel::BevelPanel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int BevelPanel::bevelWidth() const
{
    return 2 * zoomed(1, this);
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
    const int line = zoomed(1, this);
    drawFrame(painter, outer, line, light, shadow);                                // raised
    drawFrame(painter, outer.adjusted(line, line, -line, -line), line, shadow, light); // lowered
    painter.setPen(palette().color(QPalette::WindowText));
    const int bevels = bevelWidth();
    paintCaption(painter, outer.adjusted(bevels, bevels, -bevels, -bevels));
}

void BevelPanel::paintCaption(QPainter &painter, const QRect &inside)
{
    if (!m_caption.isEmpty())
        painter.drawText(inside, Qt::AlignCenter, m_caption);
}

} // namespace quendrix
