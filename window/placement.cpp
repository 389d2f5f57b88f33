/*
 * Computes window rectangles: centred in the work area, pushed back inside it, and reduced to the
 * client area by taking off the frame margins.
 */
#include "placement.h"

#include <QWindow>

#ifdef QUENDRIX_HAVE_XCB
#include "x11frame.h"
#endif

namespace quendrix {

QRect placedOuter(const QSize &outer, const QRect &workArea)
{
    QRect placed({0, 0}, outer);
    placed.moveCenter(workArea.center());
    return keptInside(placed, workArea);
}

QRect keptInside(QRect outer, const QRect &workArea)
{
    // Right and bottom first, so that left and top win where it cannot fit.
    if (outer.right() > workArea.right())
        outer.moveRight(workArea.right());
    if (outer.bottom() > workArea.bottom())
        outer.moveBottom(workArea.bottom());
    if (outer.left() < workArea.left())
        outer.moveLeft(workArea.left());
    // An outer height of 800 in a work area of 768 starting at 0 is first moved up to -32, then
    // back to 0, so the top edge stays in reach.
    if (outer.top() < workArea.top())
        outer.moveTop(workArea.top());
    return outer;
}

QMarginsF expectedFrame(QWindow *window)
{
#ifdef QUENDRIX_HAVE_XCB
    if (const auto extents = requestFrameExtents(window))
        return *extents;
#endif
    return window ? QMarginsF(window->frameMargins()) : QMarginsF();
}

QRect clientArea(const QRect &outer, const QMarginsF &frame)
{
    return QRectF(outer).marginsRemoved(frame).toRect();
}

} // namespace quendrix
